// Text: fonts, cached widths and cuts, the texture cache and its bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gfx_fixture.h"
#include "platform/platform.h"

namespace {

const std::string kVi = "Xin chào Việt Nam";

class TextTest : public zt::GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    ASSERT_TRUE(initWith(json::object()));
    platform::setTestTicks(1000);
    ASSERT_TRUE(gfx.font(13, false, false)) << "no system font found";
  }
  void TearDown() override {
    platform::clearTestClock();
    GfxTest::TearDown();
  }
  // Pixels of the rendered surface whose red channel is above `min`.
  int brightPixels(int min = 128) {
    int n = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) n += zt::redOf(pixel(x, y)) > min;
    return n;
  }
};

TEST_F(TextTest, VietnameseTextIsDrawnAndMeasured) {
  clear();
  EXPECT_GT(gfx.textW(kVi, 13, false), 60);
  gfx.text(kVi, 4, 4, 13, Color{255, 255, 255, 255});
  EXPECT_GT(brightPixels(), 20);
  gfx.text("", 4, 40, 13, Color{255, 255, 255, 255});  // nothing, and nothing cached
  EXPECT_EQ(gfx.textCache.size(), 1u);
}

TEST_F(TextTest, AlphaSharesATextureColourDoesNot) {
  gfx.text("abc", 0, 0, 13, Color{255, 255, 255, 255});
  gfx.text("abc", 0, 0, 13, Color{255, 255, 255, 40});
  EXPECT_EQ(gfx.textCache.size(), 1u);
  gfx.text("abc", 0, 0, 13, Color{255, 0, 0, 255});
  EXPECT_EQ(gfx.textCache.size(), 2u);
  EXPECT_TRUE(gfx.textCache.count("13|0|ff0000|abc"));
  gfx.text("abc", 0, 0, 13, Color{1, 2, 3, 255}, true, 0, 0, true);  // bold, shadowed
  EXPECT_TRUE(gfx.textCache.count("13|1|000000|abc"));
  EXPECT_TRUE(gfx.textCache.count("13|1|010203|abc"));
}

TEST_F(TextTest, ShadowLiesOnePixelRightAndDown) {
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_RenderClear(renderer);
  gfx.text("I", 50, 50, 20, Color{255, 255, 255, 255}, false, 0, 0, true);
  // A white glyph over white: only the shadow shows, at alpha 150.
  int darkest = 255;
  for (int y = 45; y < 80; ++y)
    for (int x = 45; x < 70; ++x) darkest = std::min<int>(darkest, zt::redOf(pixel(x, y)));
  EXPECT_NEAR(darkest, 105, 3);
}

TEST_F(TextTest, CutsWithAnEllipsisUntilItFitsWhenItKeepsItsSize) {
  const std::string t = "Người chơi rất dài tên";
  int full = gfx.textWRaw(t, 13, false);
  gfx.text(t, 0, 0, 13, Color{}, false, 0, full + 5, false, TextFit::Keep);
  EXPECT_EQ(gfx.cutCache["13|0|" + std::to_string(full + 5) + "|" + t], t);
  gfx.text(t, 0, 0, 13, Color{}, false, 0, 60, false, TextFit::Keep);
  std::string cut = gfx.cutCache["13|0|60|" + t];
  ASSERT_GE(cut.size(), 3u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6");
  EXPECT_LE(gfx.textWRaw(cut, 13, false), 60);
  EXPECT_EQ(t.compare(0, cut.size() - 3, cut, 0, cut.size() - 3), 0);
  // Too narrow even for one letter: a single character stays, with the ellipsis.
  gfx.text("Wide", 0, 0, 13, Color{}, false, 0, 2, false, TextFit::Keep);
  EXPECT_EQ(gfx.cutCache["13|0|2|Wide"], "W\xE2\x80\xA6");
  for (const std::string first : {"Đ", "ắ"}) {
    gfx.text(first + "ăng", 0, 0, 13, Color{}, false, 0, 2, false, TextFit::Keep);
    EXPECT_EQ(gfx.cutCache["13|0|2|" + first + "ăng"], first + "\xE2\x80\xA6");
  }
}

TEST_F(TextTest, ALabelShrinksUpToTwoSizesBeforeItIsCut) {
  const Color white{255, 255, 255, 255};
  const std::string label = "Danh hiệu";
  const int at13 = gfx.textW(label, 13, false), at12 = gfx.textW(label, 12, false), at11 = gfx.textW(label, 11, false);
  ASSERT_GT(at13, at12);
  ASSERT_GT(at12, at11);
  struct Case {
    int maxW;
    int size;  // drawn at
    bool whole;
  } cases[] = {{at13, 13, true}, {at13 - 1, 12, true}, {at12 - 1, 11, true}, {at11 - 1, 11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxW);
    gfx.textCache.clear();
    gfx.text(label, 0, 0, 13, white, false, 0, c.maxW);
    ASSERT_EQ(gfx.textCache.size(), 1u);
    const std::string key = gfx.textCache.begin()->first;
    const std::string head = std::to_string(c.size) + "|0|ffffff|";
    ASSERT_EQ(key.compare(0, head.size(), head), 0) << key;
    const std::string shown = key.substr(head.size());
    EXPECT_EQ(shown == label, c.whole) << shown;
    EXPECT_LE(gfx.textW(shown, c.size, false), c.maxW);
  }
  // A text that must keep its size is cut at it.
  gfx.textCache.clear();
  gfx.text(label, 0, 0, 13, white, false, 0, at13 - 1, false, TextFit::Keep);
  ASSERT_EQ(gfx.textCache.size(), 1u);
  EXPECT_EQ(gfx.textCache.begin()->first.rfind("13|0|ffffff|Danh", 0), 0u);
}

// A player's name of 20,000 letters costs what its line shows: only the
// first characters a line can hold are measured and kept.
TEST_F(TextTest, ALongTextIsCutFromWhatItsLineCanShow) {
  std::string longName;
  for (int i = 0; i < 2000; ++i) longName += "Người dàiữ";
  const std::string start = longName.substr(0, 17 * 40);  // 400 letters
  for (const int maxW : {60, 125}) {
    SCOPED_TRACE(maxW);
    gfx.cutCache.clear();
    gfx.text(longName, 0, 0, 13, Color{}, false, 0, maxW, false, TextFit::Keep);
    ASSERT_EQ(gfx.cutCache.size(), 1u);
    const auto& [key, cut] = *gfx.cutCache.begin();
    EXPECT_LT(key.size(), 4 * lineHold(maxW) + 20);
    EXPECT_EQ(cut, cutText(start, 13, false, maxW));
    EXPECT_LE(gfx.textWRaw(cut, 13, false), maxW);
    EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6");
  }
}

// A text drawn or measured without a width is held to what the canvas's
// widest line can show: one of no more characters than that line holds is
// left as it is, a longer one is cut to the canvas, before it is measured,
// rendered or cached.
TEST_F(TextTest, ATextWithoutAWidthIsHeldToWhatTheCanvasCanShow) {
  const size_t most = lineHold(800);
  const std::string full(most, 'a');
  ASSERT_GT(gfx.textWRaw(full, 11, false), 800);
  EXPECT_LE(gfx.textW(full, 11, false), 800) << "as many characters as a line holds, but wider than the canvas";
  std::string longName;
  for (int i = 0; i < 2000; ++i) longName += "Người dàiữ";
  for (const std::string& t : {full + "a", longName}) {
    const int w = gfx.textW(t, 11, false);
    EXPECT_LE(w, 800);
    EXPECT_GT(w, 700);
  }
  gfx.textCache.clear();
  gfx.text(longName, 400, 0, 11, Color{255, 255, 255, 255}, false, 1);
  ASSERT_EQ(gfx.textCache.size(), 1u);
  const auto& [key, tex] = *gfx.textCache.begin();
  EXPECT_LT(key.size(), 4 * most + 20);
  EXPECT_LE(tex.w, 800);
  EXPECT_EQ(key.substr(key.size() - 3), "\xE2\x80\xA6");
  for (const auto& [k, w] : gfx.widthCache) EXPECT_LT(k.size(), 4 * most + 20);
  for (const auto& [k, cut] : gfx.cutCache) {
    EXPECT_LT(k.size(), 4 * most + 20);
    EXPECT_LT(cut.size(), 4 * most);
  }
  // What a player sees of a short text does not change.
  EXPECT_EQ(gfx.textW(kVi, 11, false), gfx.textWRaw(kVi, 11, false));
}

// A text of few characters but wide ones is cut to the canvas too, measured
// once: no texture is wider than the canvas, which the renderer could not
// keep past its largest texture and would render anew every frame.
TEST_F(TextTest, AWideTextIsCutToTheCanvasByItsWidth) {
  std::string marks;
  for (int i = 0; i < 1600; ++i) marks += "\xE1\xBA\xA8";  // "Ẩ", three bytes
  for (const std::string& t : {std::string(1600, 'W'), std::string(700, 'W'), marks}) {
    ASSERT_GT(gfx.textWRaw(t, 13, false), 800);
    gfx.textCache.clear();
    gfx.text(t, 0, 0, 13, Color{255, 255, 255, 255});
    gfx.text(t, 0, 0, 13, Color{255, 255, 255, 255}, false, 0, 0, true);
    ASSERT_EQ(gfx.textCache.size(), 2u);
    for (const auto& [key, tex] : gfx.textCache) {
      EXPECT_LE(tex.w, 800) << t.size();
      EXPECT_EQ(key.substr(key.size() - 3), "\xE2\x80\xA6");
    }
    EXPECT_LE(gfx.textW(t, 13, false), 800);
    EXPECT_FALSE(fitsCanvas(t, 13, false));
  }
  EXPECT_TRUE(fitsCanvas(kVi, 13, false));
  EXPECT_EQ(gfx.textW(kVi, 13, false), gfx.textWRaw(kVi, 13, false));
}

// A line held at one scale is not found again at another whose pixel size
// is the same: its cut was made for the old scale's logical width.
TEST_F(TextTest, AScaleChangeForgetsTheHeldLines) {
  const std::string t(2000, 'W');
  EXPECT_GT(gfx.textW(t, 12, false), 700);  // 12 px at scale 1
  gfx.setK(1.5f);
  EXPECT_GT(gfx.textW(t, 8, false), 700);  // 12 px again, the canvas 1,200 px wide
  gfx.setK(1.0f);
}

// A held line is found again by the bytes that decide its cut, and only by
// them: each text, measured among others that share its start, measures as
// it does alone.
TEST_F(TextTest, AHeldLineIsReusedOnlyForTheBytesThatDecideItsCut) {
  const size_t most = lineHold(800);
  const std::string start(most - 1, 'w');
  const std::vector<std::string> texts = {
      start + "\xE1\xBA" + std::string(50, 'i'),      // the last character is two bytes long
      start + "\xE1\xBA\xA0" + std::string(50, 'i'),  // ... three
      start + "\xE1\xBA\xA0" + std::string(60, 'm'),  // the same kept characters, another tail
      start + "ab",
  };
  std::vector<int> fresh;
  for (const std::string& t : texts) {
    gfx.heldLines = {};
    gfx.cutCache.clear();
    gfx.widthCache.clear();
    fresh.push_back(gfx.textW(t, 11, false));
  }
  gfx.heldLines = {};
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(gfx.textW(texts[i], 11, false), fresh[i]) << i;
  // A framed title copies only what its line can show, and draws the same.
  std::string title;
  for (int i = 0; i < 2000; ++i) title += "Người dàiữ";
  const std::string framed = "[" + std::string(lineHead(title)) + "]";
  EXPECT_LT(framed.size(), 4 * most + 8);
  EXPECT_EQ(gfx.textW(framed, 11, false), gfx.textW("[" + title + "]", 11, false));
  gfx.textCache.clear();
  gfx.text(framed, 400, 0, 11, Color{0, 255, 0, 255}, false, 1, 0, true);
  gfx.text("[" + title + "]", 400, 0, 11, Color{0, 255, 0, 255}, false, 1, 0, true);
  EXPECT_EQ(gfx.textCache.size(), 2u) << "the shadow and the label, once each";
}

// Stray continuation bytes are drawn one glyph each, so each counts as a
// character of the cut.
TEST_F(TextTest, StrayBytesAreCutAsTheGlyphsTheyDraw) {
  const std::string stray(400, '\x80');
  ASSERT_GT(gfx.textWRaw(stray, 13, false), 200);
  const std::string cut = cutText(stray, 13, false, 200);
  EXPECT_LE(gfx.textWRaw(cut, 13, false), 200);
  EXPECT_LT(cut.size(), stray.size());
  EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6");
  // A lead byte cut short is one character with the bytes it has.
  EXPECT_EQ(cutText("\xE1\xBA" + std::string(300, 'w'), 13, false, 1), "\xE1\xBA\xE2\x80\xA6");
}

TEST_F(TextTest, ScaledFontsMeasureInLogicalPixels) {
  gfx.uiScale = 1.5f;
  int w = gfx.textW(kVi, 12, false);
  ASSERT_TRUE(gfx.fontCache.count("18"));
  int px = 0;
  TTF_SizeUTF8(gfx.fontCache["18"], kVi.c_str(), &px, nullptr);
  EXPECT_EQ(w, (int)std::ceil(px / 1.5f));
  EXPECT_TRUE(gfx.widthCache.count("18|0|" + kVi));
  gfx.uiScale = 0.01f;  // the pixel size never drops below 1
  gfx.textW("a", 12, false);
  EXPECT_TRUE(gfx.fontCache.count("1"));
}

TEST_F(TextTest, HangulOpensTheKoreanVariantAndEmojiSplitIntoRuns) {
  gfx.textW("이름", 13, false);
  EXPECT_TRUE(gfx.fontCache.count("13k"));
  gfx.textW("Tên", 13, true);
  EXPECT_TRUE(gfx.fontCache.count("13b"));
  // No symbol font exists here: the emoji falls back to the main font's box,
  // and still measures and draws.
  EXPECT_GT(gfx.textW("a😀b", 13, false), gfx.textW("ab", 13, false));
  gfx.text("a😀b", 0, 0, 13, Color{255, 255, 255, 255});
  EXPECT_EQ(gfx.textCache.size(), 1u);
}

TEST_F(TextTest, CachesStayWithinTheirBounds) {
  for (int i = 0; i <= 8000; ++i) gfx.widthCache["w" + std::to_string(i)] = i;
  gfx.textW("x", 13, false);
  EXPECT_EQ(gfx.widthCache.size(), 1u);
  for (int i = 0; i <= 4000; ++i) gfx.cutCache["c" + std::to_string(i)] = "";
  gfx.text("x", 0, 0, 13, Color{}, false, 0, 100);
  EXPECT_EQ(gfx.cutCache.size(), 1u);
  // 1500 old entries: the 600 least recently used go at once.
  gfx.textCache.clear();
  for (int i = 0; i < 1500; ++i) gfx.textCache["t" + std::to_string(i)] = TextTex{nullptr, 10, 10, uint32_t(i)};
  gfx.textBytes = 1500 * 400;
  gfx.text("new", 0, 0, 13, Color{});
  EXPECT_EQ(gfx.textCache.size(), 901u);
  EXPECT_FALSE(gfx.textCache.count("t599"));
  EXPECT_TRUE(gfx.textCache.count("t600"));
  const TextTex& t = gfx.textCache["13|0|000000|new"];
  EXPECT_EQ(gfx.textBytes, 900u * 400 + uint64_t(t.w) * t.h * 4);
}

TEST_F(TextTest, StackedMarksRiseAboveTheLineWithoutMovingItsBaseline) {
  // The first and last rows with ink between columns x0 and x1.
  auto inkRows = [&](int x0, int x1, int& top, int& bottom) {
    top = bottom = -1;
    for (int y = 0; y < 200; ++y)
      for (int x = x0; x < x1; ++x)
        if (zt::redOf(pixel(x, y)) > 0) {
          if (top < 0) top = y;
          bottom = y;
          break;
        }
  };
  for (int size : {11, 14, 18, 24}) {
    for (bool bold : {false, true}) {
      clear();
      gfx.text("Ax", 10, 60, size, Color{255, 255, 255, 255}, bold);
      gfx.text("\xE1\xBA\xA8x", 110, 60, size, Color{255, 255, 255, 255}, bold);  // "Ẩx"
      int plainTop, plainBottom, marksTop, marksBottom;
      inkRows(0, 100, plainTop, plainBottom);
      inkRows(100, 200, marksTop, marksBottom);
      EXPECT_EQ(marksBottom, plainBottom) << size << (bold ? " bold" : "");
      // The hook over the circumflex is whole, however far above the line.
      EXPECT_LE(marksTop, plainTop - size / 4) << size << (bold ? " bold" : "");
      EXPECT_GE(marksTop, 60 - size / 2) << size << (bold ? " bold" : "");
    }
  }
}

TEST_F(TextTest, CapMidIsAboveTheBaseline) {
  float m = gfx.capMid(20, false);
  EXPECT_GT(m, 5.0f);
  EXPECT_LT(m, 20.0f);
}

}  // namespace
