// What the item icon, the bomb list's built-in images and the slot preview
// put on the canvas, read back pixel by pixel.
#include <gtest/gtest.h>

#include "match/figure_fixture.h"
#include "mkpack/mkpack.h"
#include "platform/platform.h"
#include "records/records.h"
#include "input/input.h"
#include "ui/ui.h"
#include "shop/shop.h"

namespace {

const SDL_Color kPetBlue{30, 60, 220, 255}, kPictureGreen{40, 200, 60, 255}, kDecoRed{220, 40, 40, 255},
    kIconGold{230, 190, 40, 255};

// A w x h PNG of one colour.
std::string solidPng(int w, int h, SDL_Color c) {
  SDL_Surface* s = mkpack::newSurface(w, h);
  mkpack::fill(s, 0, 0, w, h, c.r, c.g, c.b);
  std::string bytes = mkpack::png(s);
  SDL_FreeSurface(s);
  return bytes;
}

class ShopPictures : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    // Character C07: a 10 x 20 walk-down frame standing on its pivot.
    loadSheets({{"Pet/P01_Blink", 20, 20, {kPetBlue}},
                {"V/Item/Sword_01", 20, 20, {kIconGold}},
                {"Character/C07-WalkDownLayerAdjust", 10, 20, {kDecoRed}, json::object(), 5, 20}},
               json::object(),
               {{"itemimg/p01.png", solidPng(20, 20, kPictureGreen)}, {"deco/icon/h01.png", solidPng(20, 20, kDecoRed)}});
    clear();
  }
  // Whether any pixel of the box differs from the cleared canvas.
  bool boxDrawn(SDL_Rect b) {
    const uint32_t bg = pixel(0, 0);
    for (int y = b.y; y < b.y + b.h; ++y)
      for (int x = b.x; x < b.x + b.w; ++x)
        if (pixel(x, y) != bg) return true;
    return false;
  }
  const SDL_Rect box{100, 100, 40, 40};
  int cx() const { return box.x + box.w / 2; }
  int cy() const { return box.y + box.h / 2; }
};

TEST_F(ShopPictures, IconSourcesInTheirOrder) {
  const std::string picture = itemImageHost() + "item/p01.png";
  struct Case {
    json item;
    SDL_Color want;
  };
  const Case cases[] = {
      {{{"pet", "P01"}}, kPetBlue},
      // A pet with a picture is drawn from the picture.
      {{{"pet", "P01"}, {"img", picture}}, kPictureGreen},
      // A decoration tries its own icon before the picture ...
      {{{"deco", "h01"}, {"img", picture}}, kDecoRed},
      // ... and the picture when its icon is missing.
      {{{"deco", "h99"}, {"img", picture}}, kPictureGreen},
      {{{"rpgsn", 4}, {"icon", "V/Item/Sword_01"}, {"pet", "P01"}}, kIconGold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.dump());
    clear();
    drawItemIcon(c.item, box);
    EXPECT_TRUE(is(cx(), cy(), c.want));
  }
}

// A character's thumbnail stands on the box's bottom edge.
TEST_F(ShopPictures, ACharacterStandsOnTheBoxsBottomEdge) {
  const SDL_Rect tall{100, 100, 40, 80};
  drawItemIcon({{"id", "char:C07"}, {"playable", true}}, tall);
  EXPECT_TRUE(boxDrawn({tall.x, tall.y + tall.h - 2, tall.w, 2})) << "its feet on the bottom row";
  EXPECT_FALSE(boxDrawn({tall.x, tall.y, tall.w, tall.h / 2})) << "the upper half stays empty";
}

TEST_F(ShopPictures, IconsFadeWithTheGlobalAlpha) {
  const std::string picture = itemImageHost() + "item/p01.png";
  // A sprite icon and a picture icon, over the cleared canvas at alpha 150.
  for (const json& item : {json{{"pet", "P01"}}, json{{"img", picture}}}) {
    SCOPED_TRACE(item.dump());
    const SDL_Color full = item.contains("img") ? kPictureGreen : kPetBlue;
    clear();
    const uint32_t bg = pixel(cx(), cy());
    gfx.globalAlpha = 150;
    drawItemIcon(item, box);
    gfx.globalAlpha = 255;
    const uint32_t p = pixel(cx(), cy());
    const int bgG = (bg >> 8) & 0xFF, g = (p >> 8) & 0xFF;
    const int want = bgG + (full.g - bgG) * 150 / 255;
    EXPECT_NEAR(g, want, 3);
    // At full alpha again the icon is drawn whole.
    drawItemIcon(item, box);
    EXPECT_TRUE(is(cx(), cy(), full));
  }
}

// A picture shrunk into a small box is drawn smooth, and the picture keeps
// the filter it had for whoever draws it next, smooth or sharp.
TEST_F(ShopPictures, AShrunkPictureKeepsItsOwnFilter) {
  SDL_Texture* tex = gfx.image("itemimg/p01.png", false);
  ASSERT_NE(tex, nullptr);
  for (const SDL_ScaleMode own : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
    SDL_SetTextureScaleMode(tex, own);
    ASSERT_TRUE(drawTextureFit(tex, {100, 100, 8, 8}));
    EXPECT_TRUE(is(104, 104, kPictureGreen));
    SDL_ScaleMode after;
    SDL_GetTextureScaleMode(tex, &after);
    EXPECT_EQ(after, own);
  }
}

TEST_F(ShopPictures, MissingIconsDrawNothingOrTheQuestionMark) {
  // An adventure item without its icon draws nothing at all.
  drawItemIcon({{"rpgsn", 4}, {"icon", "V/Item/Missing"}}, box);
  EXPECT_FALSE(boxDrawn(box));
  // A level effect without its level icon is neither a ladder frame nor a
  // name plate: it ends with the question mark.
  drawItemIcon({{"slotdeco", "Slot/slvl001"}, {"slot", "slvl"}}, box);
  EXPECT_TRUE(boxDrawn(box));
  // A picture off the image host, or with a name that leaves its folder, is not read.
  for (const std::string& img : {std::string("https://elsewhere.example/item/p01.png"), itemImageHost() + "x/..",
                                 itemImageHost() + "a b.png"}) {
    EXPECT_EQ(itemImageLocal(img), "") << img;
  }
  EXPECT_EQ(itemImageLocal(itemImageHost() + "deep/p01.png"), "itemimg/p01.png");
}

TEST_F(ShopPictures, BombListImagesClampTheirFrames) {
  // "left" holds four frames of 21 rows; frame 7 is the last, frame -1 the first.
  blImage("left", 10, 10, 7, 21, 255);
  blImage("left", 60, 10, 3, 21, 255);
  blImage("left", 110, 10, -1, 21, 255);
  blImage("left", 160, 10, 0, 21, 255);
  for (int y = 10; y < 31; ++y)
    for (int x = 0; x < 29; ++x) {
      ASSERT_EQ(pixel(10 + x, y), pixel(60 + x, y));
      ASSERT_EQ(pixel(110 + x, y), pixel(160 + x, y));
    }
  EXPECT_TRUE(boxDrawn({10, 10, 29, 21}));
  EXPECT_FALSE(boxDrawn({10, 31, 29, 10}));  // one frame, not the whole strip
  blImage("nothing", 300, 300, 0, 0, 255);
  blImage("nothing", 300, 300, 0, 0, 255);
  EXPECT_FALSE(boxDrawn({300, 300, 50, 50}));
  // The bomb-slot card's icon is the built-in card, centred.
  clear();
  EXPECT_TRUE(drawBombCardIcon({{"use", "bombslot"}}, 100, 100, 40, 40));
  EXPECT_TRUE(boxDrawn({106, 103, 28, 33}));
  EXPECT_FALSE(boxDrawn({100, 100, 6, 40}));
  EXPECT_FALSE(drawBombCardIcon({{"prem", "exp50"}}, 200, 200, 40, 40));
  clear();
  drawItemIcon({{"prem", "bombslot"}, {"pet", "P01"}}, box);
  EXPECT_FALSE(is(cx(), cy(), kPetBlue));
  EXPECT_TRUE(boxDrawn(box));
}

TEST_F(ShopPictures, FanfarePlaysOncePerChange) {
  loadSheets({{"Slot/sfan01", 30, 30, zt::ramp(3), json::object(), 1, 1}});
  const json slot = {{"sfan", "Slot/sfan01"}};
  // 94 px wide: scale 1, anchor 3 px up and left of the slot.
  auto fanfareShows = [&] {
    clear();
    drawSlotPreview(slot, "C00", {}, 103, 103, 94, true, "");
    return is(110, 110, zt::ramp(3)[0]) || is(110, 110, zt::ramp(3)[1]) || is(110, 110, zt::ramp(3)[2]);
  };
  EXPECT_TRUE(fanfareShows());
  platform::advanceTestTicks(3 * 90);  // three frames of 90 ms: over
  EXPECT_FALSE(fanfareShows());
  platform::advanceTestTicks(1000);
  EXPECT_FALSE(fanfareShows());
  // Seen without a fanfare in between, the same one plays again.
  clear();
  drawSlotPreview(json::object(), "C00", {}, 103, 103, 94, true, "");
  EXPECT_TRUE(fanfareShows());
}

}  // namespace

namespace {

// Sheets whose every frame has its own colour, pivots at the top-left, so
// the frame a piece picks shows in the pixels.
class ShopCounters : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loadSheets({{"V/Shop/S_ScrNum", 6, 6, zt::ramp(21)},
                {"V/Shop/S_BtScrLeft", 20, 20, zt::ramp(4)},
                {"V/Shop/S_BtScrRight", 20, 20, zt::ramp(4)},
                {"V/Shop/S_MoneyCount", 6, 6, zt::ramp(22)}});
    clear();
    in = InputSnapshot();
  }
  // The frame of a ramp sheet drawn at (x, y), or -1.
  int frameAt(int x, int y, int n) {
    for (int f = 0; f < n; ++f)
      if (is(x, y, zt::ramp(n)[static_cast<size_t>(f)])) return f;
    return -1;
  }
};

TEST_F(ShopCounters, PagerShowsItsGroupAndClampsThePage) {
  int page = 0;
  EXPECT_FALSE(drawPager(1, 100, 100, page, 0, 5, false));
  EXPECT_EQ(frameAt(101, 101, 4), 3);  // no earlier group
  EXPECT_EQ(frameAt(100 + 34 * 5 + 47 + 1, 101, 4), 3);
  // "01", the current page: digits 11 + 0 and 11 + 1.
  const int x0 = 152 - (11 * 2 - 1) / 2;
  EXPECT_EQ(frameAt(x0 + 1, 106, 21), 11);
  EXPECT_EQ(frameAt(x0 + 12, 106, 21), 12);
  page = 12;
  EXPECT_FALSE(drawPager(1, 100, 100, page, 3, 5, false));
  EXPECT_EQ(page, 2);
  // Page 7 of 13 in groups of 5 shows "06" to "10".
  clear();
  page = 7;
  drawPager(1, 100, 100, page, 13, 5, false);
  EXPECT_EQ(frameAt(x0 + 1, 106, 21), 0);
  EXPECT_EQ(frameAt(x0 + 12, 106, 21), 6);
  EXPECT_EQ(frameAt(x0 + 34 * 2 + 12, 106, 21), 11 + 8);  // the current "08"
  EXPECT_EQ(frameAt(x0 + 34 * 4 + 1, 106, 21), 1);        // "10"
  in.x = 105, in.y = 105, in.click = true;
  EXPECT_TRUE(drawPager(1, 100, 100, page, 13, 5, false));
  EXPECT_EQ(page, 0);
  page = 7;
  in.x = 100 + 34 * 5 + 47 + 5;
  EXPECT_TRUE(drawPager(1, 100, 100, page, 13, 5, false));
  EXPECT_EQ(page, 10);
  EXPECT_TRUE(clickTaken);
}

TEST_F(ShopCounters, MoneyCounterCapsItsDigits) {
  drawMoneyCounter(1'000'000'000'000, false, 300);  // more than eleven digits: all nines
  EXPECT_EQ(frameAt(628 + 14 + 1, 301, 22), 11 + 9);
  EXPECT_EQ(frameAt(740 + 14 + 1, 301, 22), 11 + 9);
  EXPECT_EQ(frameAt(662 + 1, 301, 22), 21);
  clear();
  drawMoneyCounter(123'456'789, true, 300);  // Xu: seven digits at most
  EXPECT_EQ(frameAt(628 + 14 + 1, 301, 22), 9);
  EXPECT_EQ(frameAt(736 + 14 + 1, 301, 22), 9);
  clear();
  drawMoneyCounter(-5, true, 300);
  EXPECT_EQ(frameAt(736 + 14 + 1, 301, 22), 0);
  EXPECT_EQ(frameAt(720 + 14 + 1, 301, 22), -1);
}

TEST(ShopWords, TablesGoldCapAndWrap) {
  EXPECT_EQ(subTabsOf("rpg"), subTabsOf(""));
  EXPECT_EQ(subTabsOf("special").size(), 2u);
  EXPECT_EQ(subTabsOf("slot")[9], (std::pair<std::string, std::string>{"slot:sfan", "Pháo mừng"}));
  EXPECT_EQ(slotLabelOf("unknown"), "unknown");
  EXPECT_EQ(slotLabelOf("ring"), "Nhẫn đôi");
  PROF = nullptr;
  EXPECT_EQ(goldCapText(),
            "Vàng tối đa 30.000.000 (mặc định) · mỗi thẻ Tăng giới hạn vàng +10.000.000, tối đa 80.000.000");
  goldCap = 40000000;
  EXPECT_EQ(goldCapText(), "Vàng tối đa 40.000.000");
  goldCapN = 2;
  EXPECT_EQ(goldCapText(), "Vàng tối đa 40.000.000 (2/5 thẻ Tăng giới hạn vàng)");
  PROF = {{"gcap", 50000000}};
  EXPECT_EQ(goldCapText(), "Vàng tối đa 50.000.000 (2/5 thẻ Tăng giới hạn vàng)");
  EXPECT_TRUE(splitLines("", 100, 11, false, 7).empty());
  EXPECT_TRUE(splitLines("   ", 100, 11, false, 7).empty());
}

// The cards' wrap, on an ordinary description, gives the lines the cards
// always showed; a description of 1 MB is walked no further than its lines.
TEST_F(ShopPictures, CardLinesAreTheOrdinaryOnesAndCostWhatTheyShow) {
  const int w = gfx.textW("Chiếc mũ rơm đỏ", 12, false);
  EXPECT_EQ(splitLines("Chiếc mũ  rơm đỏ của Sóc Nâu, đội vào là mát", w, 12, false, 7),
            (std::vector<std::string>{"Chiếc mũ rơm đỏ", "của Sóc Nâu, đội", "vào là mát"}));
  EXPECT_EQ(splitLines("Chiếc mũ rơm đỏ của Sóc Nâu, đội vào là mát", w, 12, false, 2),
            (std::vector<std::string>{"Chiếc mũ rơm đỏ", "của Sóc Nâu, đội"}));
  std::string desc;
  while (desc.size() < 1000000) desc += "Chiếc mũ rơm đỏ ";
  const uint64_t before = gfx.measuredBytes;
  EXPECT_EQ(splitLines(desc, 202, 12, false, 7).size(), 7u);
  EXPECT_EQ(splitLines(desc, 330, 11, false, 2).size(), 2u);
  EXPECT_LT(gfx.measuredBytes - before, 64000u);
}

}  // namespace
