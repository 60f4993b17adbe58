// The quest panel over small colour sheets: pages of eleven quests, the new
// marks and the file that remembers them, the plain quest's details, and
// closing the panel.
#include <gtest/gtest.h>

#include <filesystem>

#include "community/community.h"
#include "community/quests/quests.h"
#include "match/figure_fixture.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Both frames of the new-mark sheet are filled with this colour, so newMark() finds it whichever
// frame is drawn.
constexpr SDL_Color kNewInk{240, 40, 200, 255};
constexpr Color kCyan{162, 247, 255, 255}, kLabelInk{207, 228, 255, 255};

// Id and name carry the same number, counted from 0: entry i is "q" + i, and the twelfth quest is
// "Nhiệm vụ 11".
json dailyOf(int n) {
  json daily = json::array();
  for (int i = 0; i < n; ++i)
    daily.push_back({{"id", "q" + std::to_string(i)}, {"name", "Nhiệm vụ " + std::to_string(i)}});
  return daily;
}

// Tests fill quests.data by hand and call frame(), which draws the panel and handles the click in
// one pass. Results are read in three ways: sheet colours at fixed pixels, strings left in the
// text cache, and the content of quest_seen.txt. The quest state and the seen set are globals, so
// SetUp and TearDown both reset them to keep tests independent.
class QuestPanel : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loadSheets({{"V/MyInfo/QuestSelImg_000", 200, 30, zt::ramp(4)},
                {"V/MyInfo/MP_Icon_New", 10, 10, {kNewInk, kNewInk}},
                {"V/MyInfo/MP_BtEventLeft", 20, 20, zt::ramp(4)},
                {"V/MyInfo/MP_BtEventRight", 20, 20, zt::ramp(4)},
                {"V/MyInfo/MP_BtExit", 40, 20, zt::ramp(4)}});
    std::filesystem::create_directories(settingsDir());
    // The seen file is placed beside the session file, so this path sends it to the test's own
    // settings folder.
    sessionPath = (settingsDir() / "session.txt").string();
    myName = "An";
    loggedIn = true;
    openPanel(Panel::Quests);
    // Reset after openPanel(), so that nothing the opening set or requested reaches the test.
    quests = QuestsState();
    questSeen.clear();
    questSeenKey.clear();
    pendingCalls.clear();
    gfx.textCache.clear();
  }
  void TearDown() override {
    quests = QuestsState();
    questSeen.clear();
    questSeenKey.clear();
    closePanel();
    sessionPath.clear();
    FigureTest::TearDown();
  }
  // A click lasts one frame because the snapshot is rebuilt on each call. clickTaken is lowered
  // too, or a click used up in one frame would still count as taken in the next.
  void frame(int x = 0, int y = 0, bool click = false) {
    clear();
    in = InputSnapshot();
    in.x = x, in.y = y, in.click = click;
    clickTaken = false;
    questDraw();
  }
  // Marks lie 34 px apart and the 2 px step inside the 10 px icon. Row 3 is probed at (514, 227),
  // as 123 + 102 + 2 = 227.
  bool newMark(int row) { return is(512 + 2, 123 + 34 * row + 2, kNewInk); }
  // The arrow sheet has four colours, and the third is the one drawn when no further page exists.
  bool rightOff() { return is(592 + 2, 510 + 2, zt::ramp(4)[2]); }
  std::string seenFile() { return zt::readText(settingsDir() / "quest_seen.txt"); }
};

TEST_F(QuestPanel, ElevenQuestsFillOnePageAndTheTwelfthStartsASecond) {
  quests.data = {{"daily", dailyOf(11)}, {"day", "d1"}};
  frame();
  EXPECT_TRUE(rightOff());
  EXPECT_TRUE(zt::textCached("Nhiệm vụ 10", 11, kWhite, true));

  quests.data["daily"] = dailyOf(12);
  quests.selected = 4;
  // The cache keeps strings of earlier frames, so it must be emptied before a frame whose missing
  // text is checked.
  gfx.textCache.clear();
  frame();
  EXPECT_FALSE(rightOff());
  EXPECT_FALSE(zt::textCached("Nhiệm vụ 11", 11, kWhite, true));
  frame(592 + 2, 510 + 2, true);
  EXPECT_EQ(quests.page, 1);
  gfx.textCache.clear();
  frame();
  EXPECT_TRUE(zt::textCached("Nhiệm vụ 11", 11, kWhite, true));
  EXPECT_FALSE(zt::textCached("Nhiệm vụ 0", 11, kWhite, true));
  EXPECT_TRUE(rightOff());
  EXPECT_EQ(quests.selected, 4) << "turning the page keeps the selection";

  // Twelve quests at eleven a page make pages 0 and 1, so 9 becomes 1.
  quests.page = 9;
  frame();
  EXPECT_EQ(quests.page, 1) << "a page past the end is pulled back";
}

TEST_F(QuestPanel, SelectingAQuestDropsItsNewMarkAndANewDayBringsThemBack) {
  quests.data = {{"daily", dailyOf(5)}, {"day", "d1"}};
  frame();
  EXPECT_FALSE(newMark(0)) << "the first quest is selected and so seen";
  EXPECT_TRUE(newMark(3));
  // The file holds the user and day on its first line, then each seen id followed by a comma.
  EXPECT_EQ(seenFile(), "An|d1\nq0,");

  // The click lands in row 3 at y = 108 + 102 + 31 = 241.
  frame(531 + 20, 108 + 34 * 3 + 21 + 10, true);
  EXPECT_EQ(quests.selected, 3);
  EXPECT_FALSE(newMark(3)) << "gone in the frame of the click";
  EXPECT_TRUE(newMark(2));
  EXPECT_EQ(seenFile(), "An|d1\nq0,q3,");

  // A new day changes the key to "An|d2" and empties the set. The selection stays at index 3, so
  // only q3 is marked seen and written again.
  quests.data["day"] = "d2";
  frame();
  EXPECT_TRUE(newMark(0));
  EXPECT_FALSE(newMark(3)) << "the selected quest is seen again at once";
  EXPECT_TRUE(newMark(2));
  EXPECT_EQ(seenFile(), "An|d2\nq3,");
}

// Commas and line breaks separate ids in the file, so "a,b" would be read back as two ids. The
// first frame selects the first quest, the click selects the second, and neither id may reach the
// set or the file.
TEST_F(QuestPanel, AnIdThatWouldBreakTheFileIsNotStored) {
  quests.data = {{"daily", json::array({{{"id", "a,b"}}, {{"id", "c\nd"}}})}, {"day", "d1"}};
  frame();
  frame(531 + 20, 108 + 34 + 21 + 10, true);
  frame();
  EXPECT_TRUE(questSeen.empty());
  EXPECT_FALSE(std::filesystem::exists(settingsDir() / "quest_seen.txt"));
  // A day holding a line break would write the header's rest as seen ids.
  quests.data = {{"daily", json::array({{{"id", "q0"}}})}, {"day", "d1\nq9,q8"}};
  frame();
  EXPECT_FALSE(std::filesystem::exists(settingsDir() / "quest_seen.txt"));
}

TEST_F(QuestPanel, APlainQuestShowsItsProgressRequirementsAndReward) {
  struct Case {
    const char* what;
    json quest;
    std::string text;
    int size;
    Color ink;
    bool bold;
  };
  // Each case gives only the fields it is about, so the others also exercise the defaults. With
  // have 7 and n 5 the count is capped to "5 / 5"; with n 0 the need is raised to 1, giving "1 /
  // 1".
  const Case cases[] = {
      {"target 0 is raised to 1 and the progress capped", {{"target", 0}, {"prog", 5}}, "1 / 1 ", 12, kWhite, true},
      {"done progress with a unit", {{"target", 3}, {"prog", 3}, {"done", true}, {"unit", "trận"}}, "3 / 3 trận", 12,
       kCyan, true},
      {"more than needed is shown as enough",
       {{"need", json::array({{{"name", "Kim"}, {"have", 7}, {"n", 5}}})}}, "Kim: 5 / 5", 12, kCyan, true},
      {"a nameless requirement shows its id",
       {{"need", json::array({{{"id", "item:9"}, {"have", 1}, {"n", 0}}})}}, "item:9: 1 / 1", 12, kCyan, true},
      {"missing consume means handed in", {{"need", json::array({{{"name", "Kim"}}})}},
       "Cần nộp (bị thu khi nhận):", 12, kLabelInk, false},
      {"kept requirements", {{"need", json::array({{{"name", "Kim"}}})}, {"consume", false}}, "Cần có:", 12,
       kLabelInk, false},
      {"no reward at all", json::object(), "—", 12, kWhite, false},
      {"title and more", {{"title", "Gió"}, {"owned", true}, {"rtext", "50 vàng"}},
       "Danh hiệu «Gió» (đã có) · 50 vàng", 12, kWhite, false},
      {"claimed once", {{"claimed", true}, {"once", true}}, "Đã nhận thưởng (nhận 1 lần).", 12, kLabelInk, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json q = c.quest;
    q["id"] = "plain";
    q["name"] = "Luyện tập";
    quests.data = {{"daily", json::array({q})}, {"day", "d1"}, {"resetIn", 60}};
    // Without this, a string drawn for an earlier case could satisfy the check of this one.
    gfx.textCache.clear();
    frame();
    EXPECT_TRUE(zt::textCached(c.text, c.size, c.ink, c.bold));
    EXPECT_TRUE(zt::textCached("Luyện tập", 14, kCyan, true));
  }
}

TEST_F(QuestPanel, LoadingUntilDataAndEscapeCloses) {
  frame();
  EXPECT_TRUE(zt::textCached("Đang tải…", 11, kWhite, true));
  in = InputSnapshot();
  // Escape is set by hand because frame() would replace the snapshot and lose it.
  in.escape = true;
  questDraw();
  EXPECT_EQ(panel, Panel::None);
}

}  // namespace
