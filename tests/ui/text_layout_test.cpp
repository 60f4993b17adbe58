// Wrapping by pixel width with the real text layer (DejaVu under test).
#include <algorithm>

#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "support/fixture.h"
#include "support/ui_fixture.h"

namespace {

const Color kInk{240, 240, 240, 255};
const std::string kEllipsis = "\xE2\x80\xA6";

class LayoutTest : public zt::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    loadSheets({});
  }
  std::vector<std::string> texts(const std::vector<PlacedLine>& lines) {
    std::vector<std::string> out;
    for (const PlacedLine& l : lines) out.push_back(l.text);
    return out;
  }
};

TEST_F(LayoutTest, WrappedTextWithALineLimitPutsTheRestOnTheLastLineCut) {
  const std::string text = "Phần thưởng sẽ được gửi vào hòm thư của bạn trong vòng một giờ tới nhé";
  const int maxW = gfx.textW("Phần thưởng sẽ được", 12, false);
  auto all = wrappedTextLayout(text, 10, 20, maxW, 12, kInk, 15, 0);
  ASSERT_GE(all.size(), 4u);
  EXPECT_EQ(all[0].text, "Phần thưởng sẽ được");
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].y, 20 + 15 * static_cast<int>(i));

  auto two = wrappedTextLayout(text, 10, 20, maxW, 12, kInk, 15, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].text, all[0].text);
  EXPECT_EQ(two[1].text, text.substr(all[0].text.size() + 1));  // every remaining word
  EXPECT_EQ(two[1].y, 35);
  // Drawn, the last line ends in "…" within maxW.
  drawWrappedText(text, 10, 20, maxW, 12, kInk, 15, 2);
  std::vector<std::string> shown = drawnTexts(12, kInk);
  ASSERT_EQ(shown.size(), 2u);
  for (const std::string& s : shown) {
    if (s == all[0].text) continue;
    EXPECT_EQ(s.substr(s.size() - kEllipsis.size()), kEllipsis);
    EXPECT_LE(gfx.textW(s, 12, false), maxW);
  }
}

// A letter of 20,000 letters: the lines hold only what they can show, so
// neither the work nor the cut cache grows with the text.
TEST_F(LayoutTest, ALongTextWrapsAsFarAsItsLinesShow) {
  std::string letter;
  for (int i = 0; i < 2000; ++i) letter += "Người dàiữ";
  std::string oneWord;
  for (int i = 0; i < 4000; ++i) oneWord += "Chữữữ";
  for (const std::string& text : {letter, oneWord, "Chào " + oneWord}) {
    gfx.cutCache.clear();
    drawWrappedText(text, 0, 0, 352, 11, kInk, 15, 3);
    EXPECT_FALSE(gfx.cutCache.empty());
    for (const auto& [key, cut] : gfx.cutCache) EXPECT_LT(key.size(), 4 * (lineHold(352) + 1) + 40);
    int cut = 0;
    for (const std::string& s : drawnTexts(11, kInk))
      cut += s.size() >= kEllipsis.size() && s.compare(s.size() - kEllipsis.size(), kEllipsis.size(), kEllipsis) == 0;
    EXPECT_EQ(cut, 1);
    gfx.textCache.clear();
    gfx.cutCache.clear();
    drawTextWrapped(text, 0, 0, 200, 2, kInk, 11);
    for (const auto& [key, cut] : gfx.cutCache) EXPECT_LT(key.size(), 4 * (lineHold(200) + 1) + 40);
    gfx.textCache.clear();
  }
  // The lines the text fills stay the same: the first of a short text's.
  const std::string text = "Phần thưởng sẽ được gửi vào hòm thư " + letter;
  const auto lines = wrappedTextLayout(text, 0, 0, 200, 12, kInk, 15, 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, wrappedTextLayout("Phần thưởng sẽ được gửi vào hòm thư", 0, 0, 200, 12, kInk, 15, 3)[0].text);
}

TEST_F(LayoutTest, WrappedTextIgnoresSpaceRunsAndNeverBreaksAWord) {
  auto lines = wrappedTextLayout("  một   hai  ", 0, 0, 1000, 12, kInk, 15, 0);
  EXPECT_EQ(texts(lines), std::vector<std::string>{"một hai"});
  const std::string longWord = "Siêuuuuuuuuuuuuuuuuuuuudài";
  lines = wrappedTextLayout(longWord + " a", 0, 0, 40, 12, kInk, 15, 0);
  EXPECT_EQ(texts(lines), (std::vector<std::string>{longWord, "a"}));
  EXPECT_TRUE(wrappedTextLayout("", 0, 0, 40, 12, kInk, 15, 0).empty());
}

TEST_F(LayoutTest, WrapTextHonoursNewlinesAndMeasuresBold) {
  struct Case {
    const char* what;
    std::string text;
    int maxW;
    std::vector<std::string> lines;
  } cases[] = {
      {"two newlines", "Xin\n\nchào", 500, {"Xin", "", "chào"}},
      {"trailing newline", "Xin\n", 500, {"Xin", ""}},
      {"empty text", "", 500, {""}},
      {"one wide word", "Tiếngggggggggggggggg", 20, {"Tiếngggggggggggggggg"}},
      {"leading spaces go, inner runs stay", "  a  b", 500, {"a  b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapText(c.text, 12, c.maxW), c.lines) << c.what;
  // The break uses the bold width: a line that fits plain but not bold wraps.
  const std::string pair = "Đăng nhập";
  int plain = gfx.textW(pair, 12, false), bold = gfx.textW(pair, 12, true);
  ASSERT_LT(plain, bold);
  EXPECT_EQ(wrapText(pair, 12, plain), (std::vector<std::string>{"Đăng", "nhập"}));
  EXPECT_EQ(wrapText(pair, 12, bold), std::vector<std::string>{pair});
}

TEST_F(LayoutTest, TextWrappedDrawsAtMostMaxLines) {
  drawTextWrapped("Một dòng rất dài không vừa khung chút nào cả\nDòng hai", 10, 10, 60, 1, kInk, 12);
  std::vector<std::string> shown = drawnTexts(12, kInk);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("Một", 0), 0u);
}

TEST_F(LayoutTest, NoticeLinesAreCentredInTheSevenLineArea) {
  const Color kTitle{255, 225, 138, 255};
  struct Case {
    std::vector<NoticeLine> lines;
    std::vector<int> ys;
  } cases[] = {
      {{{"Bạn chắc chứ?", kInk}}, {297}},
      {{{"Mua vật phẩm", kTitle}, {"Bạn chắc chứ?", kInk}}, {281, 297}},
      {{{"1\n2\n3\n4\n5\n6\n7\n8\n9", kInk}}, {249, 265, 281, 297, 313, 329, 345}},
  };
  for (const Case& c : cases) {
    auto placed = noticeLinesLayout(c.lines.data(), c.lines.data() + c.lines.size());
    std::vector<int> ys;
    for (const PlacedLine& p : placed) {
      ys.push_back(p.y);
      EXPECT_EQ(p.x, 387);
    }
    EXPECT_EQ(ys, c.ys);
  }
  // Each wrapped line keeps its paragraph's colour.
  std::vector<NoticeLine> two = {{"Mua vật phẩm", kTitle}, {"Bạn chắc chứ?", kInk}};
  buildNoticeLines(two.data(), two.data() + two.size());
  EXPECT_TRUE(drawn("Mua vật phẩm", 12, kTitle, true));
  EXPECT_TRUE(drawn("Bạn chắc chứ?", 12, kInk, true));
}

// A notice of 1 MB is wrapped as far as the area's seven lines reach, no
// further: what it costs is what the dialog shows.
TEST_F(LayoutTest, ANoticeOf1MbIsWrappedNoFurtherThanItsSevenLines) {
  std::string text;
  for (int i = 0; text.size() < 1000000; ++i) text += "Thông báo số " + std::to_string(i) + " ";
  const std::vector<NoticeLine> lines = {{"Thông báo", kInk}, {text, kInk}};
  // Widths measured before stay: a text wrapped whole measures thousands of
  // lines and clears the width cache on the way.
  gfx.widthCache.clear();
  for (int i = 0; i < 7000; ++i) gfx.widthCache["measured before " + std::to_string(i)] = i;
  auto placed = noticeLinesLayout(lines.data(), lines.data() + lines.size());
  ASSERT_EQ(placed.size(), 7u);
  EXPECT_EQ(placed[0].text, "Thông báo");
  EXPECT_EQ(placed[0].y, 249);
  EXPECT_TRUE(text.starts_with(placed[1].text + " "));
  EXPECT_TRUE(gfx.widthCache.count("measured before 0")) << "every word of the text was measured";
}

// Each screen's rule, on ordinary texts: the lines are the ones the screen
// always showed, written out.
TEST_F(LayoutTest, EachWrapRuleBreaksOrdinaryTextsAsItsScreenDoes) {
  WrapRule words;  // single spaces, newlines inside words (the shop's cards)
  words.maxW = gfx.textW("Mũ rơm đỏ", 12, false);
  words.maxLines = 7;
  WrapRule board = words;  // newlines end lines (the quest board, the balloon)
  board.newlines = true;
  WrapRule runs = words;  // runs of spaces stay (the season-2 stage message)
  runs.keepSpaces = true;
  WrapRule paragraphs;  // one line a paragraph, no width (the pet question)
  paragraphs.maxW = 0;
  paragraphs.maxLines = 7;
  paragraphs.newlines = paragraphs.keepSpaces = paragraphs.emptyLast = true;
  struct Case {
    const char* what;
    const WrapRule& rule;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"greedy, runs of spaces dropped", words, "  Mũ   rơm đỏ của bạn ", {"Mũ rơm đỏ", "của bạn"}},
      {"a newline belongs to its word", words, "Mũ\nrơm", {"Mũ\nrơm"}},
      {"a wide word stands alone", words, "Mũrơmđỏcủabạn nhé", {"Mũrơmđỏcủabạn", "nhé"}},
      {"only spaces give no line", words, "   ", {}},
      {"newlines end lines, empty ones too", board, "Mũ\n\nrơm\n", {"Mũ", "", "rơm"}},
      {"inner runs stay, leading ones go", runs, "  Mũ  rơm ", {"Mũ  rơm "}},
      {"runs that overflow break like words", runs, "Mũ rơm đỏ của", {"Mũ rơm đỏ", "của"}},
      {"paragraphs, the last empty one kept", paragraphs, "Nâng cấp?\nCần  3 đá\n", {"Nâng cấp?", "Cần  3 đá", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapLines(c.text, c.rule), c.lines) << c.what;
  // The most lines: the rest is dropped, or carried by the last line.
  WrapRule two = words;
  two.maxLines = 2;
  EXPECT_EQ(wrapLines("Mũ rơm đỏ của bạn rất đẹp", two), (std::vector<std::string>{"Mũ rơm đỏ", "của bạn"}));
  two.restOnLast = true;
  EXPECT_EQ(wrapLines("Mũ rơm đỏ của bạn  rất đẹp", two), (std::vector<std::string>{"Mũ rơm đỏ", "của bạn rất đẹp"}));
  // wrapText and the one-line paragraph wrap keep theirs.
  EXPECT_EQ(wrapText("Mũ rơm đỏ của\nbạn", 12, gfx.textW("Mũ rơm đỏ", 12, true)),
            (std::vector<std::string>{"Mũ rơm đỏ", "của", "bạn"}));
}

// A text of 1 MB from a server, in words, in one word and in spaces: every
// rule walks only what its lines show, so the text measured stays within a
// few of its lines, and the lines are those of the text's start.
TEST_F(LayoutTest, A1MbTextCostsWhatItsLinesShow) {
  std::string words, word, spaced = "Mũ";
  while (words.size() < 1000000) words += "Mũ rơm đỏ của bạn ";
  while (word.size() < 1000000) word += "Mũrơmđỏ";
  spaced += std::string(1000000, ' ') + "rơm";
  WrapRule plain;
  plain.size = 11;
  plain.maxW = 150;
  plain.maxLines = 7;
  WrapRule broken = plain;
  broken.breakWords = broken.newlines = true;
  broken.maxLines = canvasLines(13);
  WrapRule rest = plain;
  rest.restOnLast = true;
  rest.maxLines = 2;
  WrapRule paragraphs;
  paragraphs.maxW = 0;
  paragraphs.maxLines = 7;
  paragraphs.newlines = paragraphs.keepSpaces = paragraphs.emptyLast = true;
  const std::vector<std::string> start = wrapLines("Mũ rơm đỏ của bạn Mũ rơm đỏ của bạn Mũ rơm đỏ của bạn", plain);
  for (const WrapRule* rule : {&plain, &broken, &rest, &paragraphs})
    for (const std::string* text : {&words, &word, &spaced}) {
      const uint64_t before = gfx.measuredBytes;
      const std::vector<std::string> lines = wrapLines(*text, *rule);
      EXPECT_LT(gfx.measuredBytes - before, 64000u) << rule->maxLines << " lines, " << text->substr(0, 20);
      EXPECT_LE(lines.size(), rule->maxLines);
      size_t bytes = 0;
      for (const std::string& l : lines) bytes += l.size();
      EXPECT_LT(bytes, 64000u);
    }
  EXPECT_EQ(wrapLines(words, plain)[0], start[0]);
  // The wrappers of the text layer, the notice's too.
  for (const std::string* text : {&words, &word}) {
    const uint64_t before = gfx.measuredBytes;
    EXPECT_LE(wrapText(*text, 12, 236).size(), canvasLines(12));
    drawTextWrapped(*text, 0, 0, 200, 1, kInk, 11);
    const NoticeLine notice{*text, kInk};
    EXPECT_EQ(noticeLinesLayout(&notice, &notice + 1).size(), text == &words ? 7u : 1u);
    EXPECT_LT(gfx.measuredBytes - before, 3 * 64000u);
  }
}

// What no measure shows: a wrap of one line, and the notice's paragraphs,
// split no more of a text than they show. A text of 1 MB of spaces, or of
// newlines, split whole, is a million pieces; the fastest of three frames
// costs the thread less than a frame's time (its processor time, so a
// loaded machine does not count).
TEST_F(LayoutTest, AOneLineWrapSplitsNoMoreThanItsLine) {
  const std::string spaces(1000000, ' '), newlines(1000000, '\n');
  const NoticeLine notice{newlines, kInk};
  double fastest = 1e9;
  for (int round = 0; round < 3; ++round) {
    const double start = zt::threadCpuMs();
    drawTextWrapped("Mũ" + spaces + "rơm", 0, 0, 200, 1, kInk, 11);
    noticeLinesLayout(&notice, &notice + 1);
    fastest = std::min(fastest, zt::threadCpuMs() - start);
  }
  EXPECT_LT(fastest, 16.0);
}

// Bytes that start no character are each one, as a decoder reads them: a
// text of them wraps to the lines it asks for, like any other word.
TEST_F(LayoutTest, StrayContinuationBytesWrapToLines) {
  const std::string stray(20000, '\x80');
  WrapRule rule;
  rule.maxW = 200;
  rule.maxLines = 3;
  rule.breakWords = true;
  const std::vector<std::string> lines = wrapLines(stray, rule);
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& l : lines) EXPECT_FALSE(l.empty());
  rule.breakWords = false;
  EXPECT_EQ(wrapLines(stray, rule).size(), 1u) << "one word that stands alone on its line";
  EXPECT_FALSE(wrapLines(stray, rule)[0].empty());
}

}  // namespace
