// The adventure quest board drawn headless: grouping, hiding and order of
// the list, its scrolling, the status lines, the reward slots and their
// tooltips, and the accept, claim and close actions.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "adventure_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "records/records.h"
#include "ui/ui.h"
#include "support/calls.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace {

// drawn() looks a text up with its size, colour and weight, so these must equal the colours the
// board draws with. With a wrong colour a check that a text is absent would pass for no reason.
constexpr Color kHeader{162, 247, 255, 255};
constexpr Color kWarm{255, 236, 150, 255};
constexpr Color kTipTitle{255, 230, 120, 255};

// Draws the quest board on a headless canvas and reads back which texts it drew. A test puts the
// quests into rqHero.rpgq and the chosen id into rqHero.boardSel, sets the pointer, click or wheel
// in the global input, and runs frame(). Results are read from the text cache, from the hero and
// adventure state, and from the requests sent. That state carries over from step to step within a
// test, so the steps cannot be reordered freely.
class QuestBoard : public zt::AdventureCanvasTest {
 protected:
  void SetUp() override {
    AdventureCanvasTest::SetUp();
    const std::vector<SDL_Color> four{{40, 150, 70, 255}, {20, 90, 40, 255}, {90, 90, 90, 255}, {60, 200, 90, 255}};
    ASSERT_TRUE(openSheets({{"V/RPG/RPG_BtQuest-Accept", 88, 28, four},
                            {"V/RPG/RPG_BtQuest-OK", 88, 28, four},
                            {"V/RPG/RPG_BtQuest-Reward", 88, 28, four},
                            {"V/RPG/RPG_BtClose_Quest", 100, 30, four}}));
    rqHero.boardOpen = true;
  }
  // One frame of the board; the frame's input is used up afterwards.
  void frame() {
    canvas.clear();
    rqqDraw();
    // Clicks, Escape and the wheel last one frame, or the next frame would scroll or press again.
    // The pointer's x and y stay, so a later frame() still hovers over the same spot.
    in.click = in.escape = false;
    in.wheel = 0;
  }
  // Leaves the pointer at x, y after the frame; a test that goes on to check hovering or the wheel
  // has to move it itself.
  void clickAt(int x, int y) {
    in.x = x;
    in.y = y;
    in.click = true;
    frame();
  }
  // The extra keys are merged last, so they win over the defaults. The name is made from the id
  // ("Việc 7" for 7), which lets a test find one quest by its text.
  static json quest(int id, int st, json extra = json::object()) {
    json q = {{"id", id}, {"st", st}, {"name", "Việc " + std::to_string(id)}};
    q.update(extra);
    return q;
  }
  static bool drawn(const std::string& text, int size, Color c, bool bold) { return zt::textCached(text, size, c, bold); }
};

TEST_F(QuestBoard, ListGroupsHidesOrdersAndScrolls) {
  // Quests 1 to 3 make the "[3]" of the first group and 201 to 211 the "[11]" of the second; the
  // locked quests 4 and 6 are listed but not counted. With two headers that is 1 + 5 + 1 + 11 = 18
  // rows, one more than the 17 that fit, so the list can scroll by exactly one.
  json list = json::array({quest(1, 1), quest(2, 2), quest(3, 3),
                           quest(4, 0, {{"prev", 201}, {"why", "Làm xong Việc 201"}}),  // shown: its prev is finished
                           quest(5, 0, {{"why", "Làm xong Việc 2"}}),                   // hidden
                           quest(6, 0, {{"why", "Cần anh hùng cấp 10"}}),               // shown
                           quest(7, 0, {{"prev", 2}}),                                  // hidden: prev in progress
                           quest(8, 9)});                                               // unknown status
  for (int id = 201; id <= 211; ++id) list.push_back(quest(id, 4));
  rqHero.rpgq = {{"list", list}};
  frame();
  EXPECT_TRUE(drawn("Đang làm [3]", 11, kHeader, true));
  EXPECT_TRUE(drawn("Đã xong [11]", 11, kHeader, true));
  EXPECT_TRUE(drawn("1-17/18 · lăn chuột", 9, {159, 196, 240, 255}, false));
  EXPECT_TRUE(drawn("Việc 4", 11, {170, 190, 215, 255}, false));
  EXPECT_TRUE(drawn("Việc 6", 11, {170, 190, 215, 255}, false));
  // Looked for in the grey of the locked quests and in white, so that a hidden quest drawn in the
  // other of the two colours is noticed as well.
  for (const char* hidden : {"Việc 5", "Việc 7", "Việc 8"}) {
    EXPECT_FALSE(drawn(hidden, 11, {170, 190, 215, 255}, false)) << hidden;
    EXPECT_FALSE(drawn(hidden, 11, kWhite, false)) << hidden;
  }
  // Rows: header, five quests, header, then the last finished quest first.
  clickAt(560, 145 + 20 * 7 - 10);
  EXPECT_EQ(rqHero.boardSel, 211);
  clickAt(560, 145 + 20 * 1 - 10);
  EXPECT_EQ(rqHero.boardSel, 1);
  // The wheel moves by its steps, never past the last full page.
  in.x = 560;
  in.y = 300;
  // Five steps down are cut to 18 - 17 = 1, and three steps up further below are cut to 0. The
  // range text is read after a second frame, which has no wheel input left and must keep the
  // scroll.
  in.wheel = -5;
  frame();
  EXPECT_EQ(rqHero.boardScroll, 1);
  frame();
  EXPECT_TRUE(drawn("2-18/18 · lăn chuột", 9, {159, 196, 240, 255}, false));
  in.wheel = 3;
  frame();
  EXPECT_EQ(rqHero.boardScroll, 0);
  // Outside the list the wheel does nothing.
  in.x = 300;
  in.wheel = -1;
  frame();
  EXPECT_EQ(rqHero.boardScroll, 0);
}

TEST_F(QuestBoard, StatusLines) {
  // The cases fix how progress is written: "have" shows the real count (7 / 5), while "kill" is
  // capped at the need (5 / 5). A progress that is a string counts as 0, a missing need as 1, and
  // a hero level of 0 is left out. The "time" quest compares progress with need to tell whether
  // the clearing was in time.
  struct Case {
    json quest;
    std::string line;
    Color colour;
  };
  const std::vector<Case> cases{
      {quest(1, 3, {{"type", "have"}, {"prog", 5}, {"need", 5}}), "Đang có: 5 / 5 (trừ khi nhận thưởng)", {150, 255, 150, 255}},
      {quest(1, 2, {{"type", "have"}, {"prog", 7}, {"need", 5}}), "Đang có: 7 / 5", kWarm},
      {quest(1, 2, {{"type", "kill"}, {"prog", 7}, {"need", 5}}), "Tiến độ: 5 / 5", kWarm},
      {quest(1, 2, {{"prog", "7"}}), "Tiến độ: 0 / 1", kWarm},
      {quest(1, 1, {{"need", 3}, {"lv", 4}}), "Yêu cầu: 3 · anh hùng cấp 4", kWarm},
      {quest(1, 1, {{"need", 3}, {"lv", 0}}), "Yêu cầu: 3", kWarm},
      {quest(1, 0, {{"why", "Cần cấp 10"}}), "Chưa mở: Cần cấp 10", {255, 190, 160, 255}},
      {quest(1, 4, {{"type", "time"}, {"prog", 0}, {"need", 1}}), "Chưa dọn kịp giờ.", kWarm},
      {quest(1, 3, {{"type", "time"}, {"prog", 1}, {"need", 1}}), "Đã dọn kịp giờ.", {150, 255, 150, 255}},
      {quest(1, 3, {{"type", "enter"}}), "Đã vào phòng Phiêu lưu.", {150, 255, 150, 255}},
  };
  // The cases share id 1, so the status line drawn is that of the chosen quest.
  rqHero.boardSel = 1;
  for (const Case& c : cases) {
    rqHero.rpgq = {{"list", json::array({c.quest})}};
    frame();
    EXPECT_TRUE(drawn(c.line, 11, c.colour, true)) << c.line;
  }
}

TEST_F(QuestBoard, RewardSlotsAndTooltips) {
  // The catalogue names 300003 and nothing else, so the tooltip of the book 303005 has to find its
  // name elsewhere.
  rqState.cat = {{"items", {{"300003", {{"name", "Bình Nước"}, {"cat", "field"}}}}}};
  const json fourItems = {{"items", {{303005, 1}, {300003, 3}, {300009, "x"}, {302007}, {301000, 1}}},
                          {"exp", 50},
                          {"gold", 70}};
  rqHero.rpgq = {{"list", json::array({quest(1, 1, {{"reward", fourItems}})})}};
  rqHero.boardSel = 1;
  // The pointer rests on the first reward slot, which brings up its tooltip. Slots are 77 apart,
  // so x = 216 + 77 is the second one, holding 300003 with a count of 3: "Bình Nước x3". The first
  // item's count of 1 adds no "x1".
  in.x = 216;
  in.y = 440;
  frame();
  // An unnamed skill book is named by its skill.
  EXPECT_TRUE(drawn("Kỹ năng Tên lửa nước", 11, kTipTitle, true));
  EXPECT_TRUE(drawn("Phép thuật", 10, kWhite, true));
  EXPECT_TRUE(drawn("x3", 10, kWhite, true));
  // Four items fill the row: no experience or gold slot.
  EXPECT_FALSE(drawn("Kinh nghiệm", 10, kWhite, true));
  EXPECT_FALSE(drawn("Vàng", 10, kWhite, true));
  in.x = 216 + 77;
  frame();
  EXPECT_TRUE(drawn("Bình Nước x3", 11, kTipTitle, true));
  // A short reward shows its experience and gold with their tooltips.
  rqHero.rpgq = {{"list", json::array({quest(1, 1, {{"reward", {{"exp", 1500}, {"gold", 20}}}})})}};
  // Back on the first slot: without items the experience moves up into it, and 1500 is written
  // with a dot between the thousands.
  in.x = 216;
  frame();
  EXPECT_TRUE(drawn("Kinh nghiệm", 10, kWhite, true));
  EXPECT_TRUE(drawn("Vàng", 10, kWhite, true));
  EXPECT_TRUE(drawn("1.500 EXP", 11, kTipTitle, true));
}

// One button does a different job for each status: 1 sends "qacc", 3 sends "qok", and 4 closes the
// board without a request. The quests 7, 8 and 9 stand for these three.
TEST_F(QuestBoard, AcceptClaimAndClose) {
  rqHero.rpgq = {{"list", json::array({quest(7, 1), quest(8, 3), quest(9, 4)})}};
  rqHero.boardSel = 7;
  // The button's corner is at 407, 489 and its sheet is 88 by 28, so the offset of 40, 14 lands
  // near its middle. The close button further down, 100 by 30 at 507, 487, is hit in the same way.
  clickAt(407 + 40, 489 + 14);
  // While the request is out the button is dead.
  clickAt(407 + 40, 489 + 14);
  auto sent = zt::requestsTo("/api/rpgeq");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["body"], (json{{"op", "qacc"}, {"sn", 7}}));
  // The reply carries the new list, in which quest 7 has gone from 1 to 2; the board must draw
  // from it, hence the "in progress" text in the next frame.
  zt::answerNewestCall({{"ok", true}, {"rpgq", {{"list", json::array({quest(7, 2), quest(8, 3), quest(9, 4)})}}}});
  EXPECT_EQ(rqState.msg, "Đã nhận nhiệm vụ.");
  frame();
  EXPECT_TRUE(drawn("Đã nhận nhiệm vụ.", 11, kWarm, true));
  EXPECT_TRUE(drawn("Nhiệm vụ đang tiến hành.", 11, kWhite, true));

  rqHero.boardSel = 8;
  clickAt(407 + 40, 489 + 14);
  sent = zt::requestsTo("/api/rpgeq");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]["body"], (json{{"op", "qok"}, {"sn", 8}}));
  // This reply brings no list, so the one from the first reply stays and quest 9 can still be
  // chosen below.
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(rqState.msg, "Đã nhận thưởng nhiệm vụ.");
  // The message line lasts four seconds.
  platform::advanceTestTicks(4000);
  frame();
  EXPECT_TRUE(rqHero.boardOpen);

  // A finished quest's OK closes the board; so do the close button and Escape.
  rqHero.boardSel = 9;
  clickAt(407 + 40, 489 + 14);
  EXPECT_FALSE(rqHero.boardOpen);
  rqHero.boardOpen = true;
  clickAt(507 + 50, 487 + 15);
  EXPECT_FALSE(rqHero.boardOpen);
  rqHero.boardOpen = true;
  in.escape = true;
  // Drawn directly, not through frame(), which clears Escape itself and would hide whether the
  // board used up the key.
  rqqDraw();
  EXPECT_FALSE(rqHero.boardOpen);
  EXPECT_FALSE(in.escape);
  // A match closes it.
  rqHero.boardOpen = true;
  // The scene is changed behind the board's back; the next draw has to notice it and close.
  scene = Scene::Match;
  frame();
  EXPECT_FALSE(rqHero.boardOpen);
}

TEST_F(QuestBoard, TextsWithoutAChosenQuest) {
  struct Case {
    json rpgq;
    bool busy;
    const char* text;
  };
  const std::vector<Case> cases{
      {{{"list", json::array({quest(3, 1)})}}, false, "Chọn nhiệm vụ ở danh sách bên phải."},
      {json::object(), true, "Đang tải nhiệm vụ…"},
      {{{"list", json::array()}}, false, "Chưa có nhiệm vụ Phiêu lưu."},
  };
  // No list holds a quest 99, so the board has nothing chosen and must fall back to one of three
  // texts: choose one, loading (no list yet and a request out), or no quests at all.
  rqHero.boardSel = 99;
  for (const Case& c : cases) {
    rqHero.rpgq = c.rpgq;
    rqState.busy = c.busy;
    frame();
    EXPECT_TRUE(drawn(c.text, 12, kWhite, true)) << c.text;
  }
  // An empty group keeps its header, with a count of 0.
  EXPECT_TRUE(drawn("Đang làm [0]", 11, kHeader, true));
}

// The widths come from measuring the same text in the same font, so the expected breaks do not
// depend on pixel numbers. Runs of spaces collapse and spaces at the ends vanish, an empty line
// between two line ends is kept, and a word wider than the limit stands whole on its own line. The
// optional third argument cuts the result to that many lines.
TEST(QuestWrap, BreaksAtWordsAndLineEnds) {
  zt::Canvas canvas;
  ASSERT_TRUE(canvas.open());
  const int one = gfx.textW("aaa", 11, false);
  const int two = gfx.textW("aaa aaa", 11, false);
  EXPECT_EQ(rqqWrap("aaa aaa aaa", two), (std::vector<std::string>{"aaa aaa", "aaa"}));
  EXPECT_EQ(rqqWrap("  aaa   aaa  ", one), (std::vector<std::string>{"aaa", "aaa"}));
  EXPECT_EQ(rqqWrap("aaa\n\naaa", two * 3), (std::vector<std::string>{"aaa", "", "aaa"}));
  EXPECT_EQ(rqqWrap("aaaaaaaaaaaa aaa", one), (std::vector<std::string>{"aaaaaaaaaaaa", "aaa"}));
  EXPECT_TRUE(rqqWrap("", 100).empty());
  EXPECT_EQ(rqqWrap("aaa aaa aaa", one, 2), (std::vector<std::string>{"aaa", "aaa"}));
  // A story of 1 MB is walked no further than the board's eleven lines.
  std::string story;
  while (story.size() < 1000000) story += "aaa aaa\n";
  // The counter grows with the text measured, so its difference shows the work done. Eleven lines
  // of this story are under 100 bytes; wrapping the whole text first and cutting afterwards would
  // go far past the limit of 64000.
  const uint64_t before = gfx.measuredBytes;
  EXPECT_EQ(rqqWrap(story, 172, 11).size(), 11u);
  EXPECT_LT(gfx.measuredBytes - before, 64000u);
  canvas.close();
}

}  // namespace
