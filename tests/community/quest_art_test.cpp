// The illustrated cards over small colour sheets: the mission card's stamps,
// the fruit board's fruits, and the attendance board's cells, button,
// remaining minutes and bottom line.
#include <gtest/gtest.h>

#include "community/community.h"
#include "community/quests/quests.h"
#include "match/figure_fixture.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "support/calls.h"
#include "support/fixture.h"
#include "support/clicks.h"

namespace {

// Corner at which each test draws the card; probe positions are written as offsets from it.
constexpr int kCardX = 163, kCardY = 143;
// Each ink fills whole frames of its sheets, so one pixel is enough to tell which kind of picture
// was drawn there.
constexpr SDL_Color kStampInk{250, 30, 30, 255}, kGlowInk{30, 250, 250, 255}, kTakenInk{250, 250, 30, 255};
constexpr Color kLineInk{223, 63, 0, 255};
// Frame d of the digit sheet is filled with colour d, which lets digitAt turn a pixel back into a
// number.
const std::vector<SDL_Color> kDigits = zt::ramp(10);

// Draws single cards straight through drawQuestArt and checks them by pixel, by cached text and by
// logged request, with no panel around them.
class QuestArtCards : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loadSheets({{"V/QuestArt/Quest_2009_06_18_Tamo_icon", 6, 6, {kStampInk}},
                {"V/QuestArt/Quest_2018_04_05_Img01", 6, 6, {kStampInk, kStampInk, kStampInk, kStampInk, kStampInk}},
                {"V/QuestArt/Quest_2019_07_18_Img01", 6, 6, {kGlowInk, kGlowInk, kGlowInk, kGlowInk}},
                {"V/QuestArt/Quest_2019_07_18_Img02", 10, 10, {kTakenInk}},
                {"V/QuestArt/Quest_2019_07_18_Count03", 6, 6, kDigits},
                {"V/QuestArt/Quest_2019_07_18_Bt_vi", 119, 24, zt::ramp(4)}});
    loggedIn = true;
    pendingCalls.clear();
    netRequestLog.clear();
    quests = QuestsState();
    gfx.textCache.clear();
  }
  void TearDown() override {
    pendingCalls.clear();
    quests = QuestsState();
    FigureTest::TearDown();
  }
  // One frame of the card with the mouse at (mx, my), pressed there when
  // `press` (the attendance button acts on the press).
  void draw(const json& q, int mx = 0, int my = 0, bool press = false) {
    // The order matters: the canvas, input and click flag are reset before the press is set, and
    // the text cache is emptied last, so that textCached finds only strings from this draw. The
    // quest's id must have art, since the result of questArtOf is dereferenced at once.
    clear();
    in = InputSnapshot();
    in.x = mx, in.y = my;
    if (press) zt::pressInput(mx, my);
    clickTaken = false;
    gfx.textCache.clear();
    drawQuestArt(q, *questArtOf(jsonnum::str(q, "id", "")), kCardX, kCardY);
  }
  // Cell i's box corner.
  static int cellX(int i) { return kCardX + 9 + 62 * ((i - 1) % 5); }
  // Cells count from 1, five to a row. Cell 7 has column (7 - 1) % 5 = 1 and row (7 - 1) / 5 = 1,
  // so its corner is at x = 163 + 9 + 62 = 234 and y = 143 + 41 + 57 = 241.
  static int cellY(int i) { return kCardY + 41 + 57 * ((i - 1) / 5); }
  // The glow reaches past the cell's box, so it is probed two pixels outside the corner, while the
  // taken mark is probed inside the box.
  bool glows(int i) { return is(cellX(i) - 2, cellY(i) - 2, kGlowInk); }
  bool taken(int i) { return is(cellX(i) + 8, cellY(i) + 8, kTakenInk); }
  bool buttonFrame(int f) { return is(kCardX + 176 + 100, kCardY + 276 + 20, zt::ramp(4)[static_cast<size_t>(f)]); }
  // Reads the digit drawn `dx` pixels right of the card's corner, or -1 when the pixel has none of
  // the ten colours. The minutes have their tens at 98 and their ones at 112.
  int digitAt(int dx) {
    for (int d = 0; d < 10; ++d)
      if (is(kCardX + dx + 1, kCardY + 281 + 1, kDigits[static_cast<size_t>(d)])) return d;
    return -1;
  }
  // The bottom line reads `line`, whole.
  static bool bottomLine(const std::string& line) {
    // The size is worked out with the same fitting as the card's 309-pixel line, because the
    // lookup must match size, colour and weight as well as the text.
    return zt::textCached(line, fitTextSize(line, 11, true, 309), kLineInk, true);
  }
  // Wraps a stamp as the attendance quest. The stamp is passed on as it is, so a test can also
  // hand over something that is not an object.
  static json login(const json& stamp) { return {{"id", "d_login"}, {"stamp", stamp}}; }
};

TEST_F(QuestArtCards, StampsFollowTheProgress) {
  struct Case {
    json quest;
    std::vector<bool> shown;  // slots at 232, 251, 270
  };
  // Slots fill in proportion to the progress: 2 of 3 lights two. A missing target and a target of
  // 0 both act like 1, so a progress of 1 then lights all three.
  const Case cases[] = {
      {{{"prog", 2}, {"target", 3}}, {true, true, false}},
      {{{"prog", 3}, {"target", 3}}, {true, true, true}},
      {{{"prog", 1}}, {true, true, true}},
      {{{"prog", 1}, {"target", 0}}, {true, true, true}},
      {{{"prog", 0}, {"target", 3}}, {false, false, false}},
  };
  for (const Case& c : cases) {
    json q = c.quest;
    q["id"] = "d_play3";
    draw(q);
    const int xs[3] = {232, 251, 270};
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(is(kCardX + xs[k] + 2, kCardY + 162 + 2, kStampInk), c.shown[static_cast<size_t>(k)])
          << q.dump() << " slot " << k;
  }
}

// A mission described and rewarded at 1 MB each: its two description lines
// carry the rest only as far as they show, and the reward joins only its
// third line to the second.
TEST_F(QuestArtCards, AMissionOf1MbCostsItsTwoLines) {
  std::string words;
  while (words.size() < 1000000) words += "Thắng ba trận liền ";
  const json q = {{"id", "d_win3"}, {"prog", 1}, {"target", 3}, {"desc", words}, {"rtext", words}, {"status", words}};
  for (int frame = 0; frame < 2; ++frame) {
    // measuredBytes keeps growing, so the difference is the cost of one frame. Since draw()
    // empties the text cache, the second frame has to meet the limit without help from the first.
    // The three texts together exceed 3,000,000 bytes, far above the 128000 allowed.
    const uint64_t before = gfx.measuredBytes;
    draw(q);
    EXPECT_LT(gfx.measuredBytes - before, 128000u);
  }
}

TEST_F(QuestArtCards, FruitsFollowTheProgress) {
  // A progress of 7 out of 15 shows the first two fruits and not yet the third.
  draw({{"id", "d_item15"}, {"prog", 7}, {"target", 15}});
  EXPECT_TRUE(is(kCardX + 20 + 2, kCardY + 144 + 2, kStampInk));
  EXPECT_TRUE(is(kCardX + 87 + 2, kCardY + 148 + 2, kStampInk));
  EXPECT_FALSE(is(kCardX + 154 + 2, kCardY + 144 + 2, kStampInk));
}

TEST_F(QuestArtCards, TheBottomLineTellsWhatTheBoardWaitsFor) {
  struct Case {
    json stamp;
    std::string line;
  };
  // The wait is `need` less `mins`, with `need` defaulting to 60: 10 minutes leave 50, or 20 when
  // `need` is 30. A bonus adds the following cell to the line. Once `today` is set, `step` is the
  // cell already taken and the line names the one after it, so 19 leads to 20 even with a bonus. A
  // stamp that is not an object reads as step 1 with no minutes.
  const Case cases[] = {
      {{{"step", 1}, {"mins", 10}}, "Zedire thêm 50 phút nữa để điểm danh nhận quà ô 1."},
      {{{"step", 3}, {"mins", 10}, {"need", 30}, {"bonus", true}}, "Zedire thêm 20 phút nữa để điểm danh nhận quà ô 3 + 4."},
      {{{"step", 5}, {"mins", 75}, {"need", 60}, {"bonus", true}},
       "Đủ 60 phút rồi! Bấm Điểm danh nhận quà ô 5 + 6 (Chủ nhật)."},
      {{{"step", 5}, {"mins", 75}}, "Đủ 60 phút rồi! Bấm Điểm danh nhận quà ô 5."},
      {{{"step", 5}, {"today", true}}, "Đã điểm danh hôm nay. Mai quay lại nhận quà ô 6 nhé!"},
      {{{"step", 19}, {"today", true}, {"bonus", true}}, "Đã điểm danh hôm nay. Mai quay lại nhận quà ô 20 nhé!"},
      {{{"step", 20}, {"today", true}, {"all", true}}, "Đã hoàn thành cả 20 ô! Ngày mai bắt đầu vòng mới."},
      {"not an object", "Zedire thêm 60 phút nữa để điểm danh nhận quà ô 1."},
  };
  for (const Case& c : cases) {
    draw(login(c.stamp));
    EXPECT_TRUE(bottomLine(c.line)) << c.stamp.dump();
  }
}

TEST_F(QuestArtCards, CellsButtonAndMinutesOfAFreshDay) {
  draw(login({{"step", 1}, {"mins", 10}, {"need", 60}}));
  EXPECT_TRUE(glows(1));
  EXPECT_FALSE(glows(2));
  EXPECT_FALSE(taken(1));
  // Frame 2 is the disabled look, here because 10 of 60 minutes have passed. The digits then show
  // the remaining 50.
  EXPECT_TRUE(buttonFrame(2)) << "not enough minutes";
  EXPECT_TRUE(zt::textCached("Điểm danh", questFitSize("Điểm danh", 13, 110), {200, 200, 200, 255}, true));
  EXPECT_EQ(digitAt(98), 5);
  EXPECT_EQ(digitAt(112), 0);
  // The press lands inside the 119 by 24 button, so the missing request comes from the disabled
  // state and not from a miss.
  draw(login({{"step", 1}, {"mins", 10}}), kCardX + 200, kCardY + 285, true);
  EXPECT_TRUE(zt::requestsTo("/api/quests/claim").empty());
}

TEST_F(QuestArtCards, ASundayPressTakesTwoCells) {
  const json q = login({{"step", 5}, {"mins", 75}, {"need", 60}, {"bonus", true}});
  draw(q);
  // Before the claim, cells below `step` count as taken and `step` itself is still open. The bonus
  // makes cell 6 glow along with cell 5.
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(taken(i)) << i;
  EXPECT_FALSE(taken(5));
  EXPECT_TRUE(glows(5));
  EXPECT_TRUE(glows(6));
  EXPECT_FALSE(glows(7));
  EXPECT_TRUE(buttonFrame(0));
  // With 75 of 60 minutes the remainder stops at 00 instead of going negative.
  EXPECT_EQ(digitAt(98), 0);
  EXPECT_EQ(digitAt(112), 0);
  draw(q, kCardX + 200, kCardY + 285, true);
  // Both cells are claimed by one request that carries just the quest's id; the client does not
  // name the cells.
  ASSERT_EQ(zt::requestsTo("/api/quests/claim").size(), 1u);
  EXPECT_EQ(zt::requestsTo("/api/quests/claim")[0]["body"], json({{"id", "d_login"}}));
  EXPECT_TRUE(clickTaken);

  // The same step 5 now includes cell 5 among the taken ones, because `today` is set.
  draw(login({{"step", 5}, {"today", true}}));
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(taken(i)) << i;
  EXPECT_TRUE(buttonFrame(2));
  EXPECT_TRUE(zt::textCached("Đã điểm danh", questFitSize("Đã điểm danh", 13, 110), {200, 200, 200, 255}, true));
}

// The claim button of a quest takes the press; a release alone claims
// nothing.
TEST_F(QuestArtCards, TheClaimButtonActsOnThePress) {
  loadSheets({{"V/Lobby/Dlg_LB-PresentReceive_BtDown01", 87, 26, zt::ramp(4)}});
  const json q = {{"id", "q7"}, {"done", true}};
  const auto pass = [&q] { questClaimButton(q, 100, 100); };
  // The release comes first, at the point the press uses next, so an implementation that claims on
  // release would already fail here. The pointer is inside the 87 by 26 button drawn at (100,
  // 100).
  zt::releaseFrame(140, 110, pass);
  EXPECT_TRUE(zt::requestsTo("/api/quests/claim").empty());
  zt::pressFrame(140, 110, pass);
  ASSERT_EQ(zt::requestsTo("/api/quests/claim").size(), 1u);
  EXPECT_EQ(zt::requestsTo("/api/quests/claim")[0]["body"], json({{"id", "q7"}}));
  EXPECT_TRUE(clickTaken);
  // The input state is global; the held button is let go so that it does not reach a later test.
  in.leftHeld = false;
}

TEST_F(QuestArtCards, HoveringACellNamesItsReward) {
  json rewards = json::array();
  for (int i = 1; i <= 20; ++i) rewards.push_back({{"id", "x"}, {"name", "Quà " + std::to_string(i)}});
  // The array counts from 0 and the cells from 1, so entry 6 belongs to cell 7. It has a quantity
  // and shows "x3", while cell 8 has none and shows its bare name.
  rewards[6] = {{"name", "Kim"}, {"qty", 3}, {"show", true}};
  const json q = login({{"step", 2}, {"rewards", rewards}});
  draw(q, cellX(7) + 30, cellY(7) + 30);
  EXPECT_TRUE(bottomLine("Ô 7: Kim x3"));
  draw(q, cellX(8) + 30, cellY(8) + 30);
  EXPECT_TRUE(bottomLine("Ô 8: Quà 8"));
}

}  // namespace
