// The treasure-island board inside Dialog::EventGame: the roll's phases and the walk
// round the ring, the counters that hide a roll's winnings, the reward boxes,
// the no-popup setting, the cell names and when the board may close.
#include <gtest/gtest.h>

#include <functional>

#include "event_fixture.h"
#include "events/events.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/calls.h"

namespace {

// The tests measure their phase times as offsets from this tick.
constexpr uint32_t kMarbleT0 = 100000;
constexpr int kMarbleRollX = 600, kMarbleRollY = 340;

class MarbleBoard : public zt::EventDialogTest {
 protected:
  void SetUp() override {
    EventDialogTest::SetUp();
    openDialog(Dialog::EventGame);
    // The value 3 selects the marble board within the shared event dialog.
    eventGame = 3;
    // Dice in hand and rounds below rmax are both needed, or the roll button refuses before
    // sending anything.
    marble.state = {{"dice", 3}, {"chests", 2}, {"rounds", 0}, {"rmax", 10}};
  }
  // Rolls at kMarbleT0 and answers with `m` at kMarbleT0 + 100.
  void rollAnswered(const json& m) {
    atMouse(kMarbleT0, kMarbleRollX, kMarbleRollY, true);
    // Phase 1 starts with the press, so the later phases are timed from kMarbleT0 and not from the
    // answer 100 ms after it.
    ASSERT_EQ(marble.phase, 1);
    platform::setTestTicks(kMarbleT0 + 100);
    zt::answerNewestCall({{"ok", true}, {"marble", m}});
  }
  // The mask drops the top byte, which leaves red, green and blue in the layout that rgb() builds.
  uint32_t px(int x, int y) { return canvas.pixel(x, y) & 0xFFFFFF; }
  static uint32_t rgb(int r, int g, int b) { return static_cast<uint32_t>(r << 16 | g << 8 | b); }
  // The digit a counter shows at (x, y): its frame's red is 20 digit, under
  // a dimming of `dim` (the die's 51, the popup's 85).
  int digitAt(int x, int y, int dim = 0) {
    const int red = static_cast<int>(px(x + 1, y + 1) >> 16);
    // This undoes the dimming and rounds to the nearest digit. A 2 has red 40, which a dimming of
    // 51 turns into 32; 32 * 255 / 204 = 40, and (40 + 10) / 20 = 2.
    return (red * 255 / (255 - dim) + 10) / 20;
  }
};

TEST_F(MarbleBoard, ARollOfThreeFromTwentyOneWalksRoundTheRing) {
  // With a single die, the counter has to fall to 0 as soon as the roll begins.
  marble.state["dice"] = 1;
  at(kMarbleT0 - 10);
  EXPECT_EQ(digitAt(657, 290), 1);
  atMouse(kMarbleT0, kMarbleRollX, kMarbleRollY, true);
  EXPECT_EQ(lastBody("/api/gacha"), json({{"game", "marble"}, {"op", "roll"}}));
  ASSERT_EQ(marble.phase, 1);
  EXPECT_TRUE(marble.busy);
  at(kMarbleT0 + 50);
  EXPECT_EQ(digitAt(657, 290, 51), 0) << "the die in play is not shown";
  platform::setTestTicks(kMarbleT0 + 100);
  zt::answerNewestCall(
      {{"ok", true},
       {"marble", {{"dice", 1}, {"chests", 3}, {"rounds", 1},
                   {"roll", {{"face", 3}, {"from", 21}, {"to", 2}, {"gain", {{"dice", 1}, {"chest", 1}}},
                             {"cell", "Bến gió"}}}}}});
  EXPECT_FALSE(marble.busy);
  // The reply's counts already include the winnings, so the gain is taken off until the popup:
  // dice 1 - 1 = 0 and chests 3 - 1 = 2.
  at(kMarbleT0 + 999);
  EXPECT_EQ(marble.phase, 1);
  EXPECT_EQ(digitAt(657, 290, 51), 0) << "the die won stays hidden";
  EXPECT_EQ(digitAt(291, 301, 51), 2);
  // Phase 1 lasts at least 1000 ms even though the answer came at 100. Phase 2 then shows the face
  // until 2500, when the walk begins.
  at(kMarbleT0 + 1000);
  ASSERT_EQ(marble.phase, 2);
  EXPECT_EQ(marble.face, 3);
  at(kMarbleT0 + 2500);
  ASSERT_EQ(marble.phase, 3);
  EXPECT_EQ(marble.pos, 21);
  at(kMarbleT0 + 2700);
  // Half of the 400 ms step has passed but the horse is 65% along, so it does not move at an even
  // speed.
  EXPECT_EQ(mbHorsePoint(kMarbleT0 + 2700), std::make_pair(40, 206)) << "65% of the way to cell 22";
  escape();
  EXPECT_EQ(modal, Dialog::EventGame) << "Escape does nothing mid-walk";
  const struct {
    uint32_t t;
    int pos, steps;
  } walk[] = {{2900, 22, 1}, {3300, 1, 2}};
  // Each cell takes 400 ms, and cell 22 is followed by cell 1. The walk is 21, 22, 1, 2, and it
  // ends at 2500 + 3 * 400 = 3700.
  for (const auto& w : walk) {
    at(kMarbleT0 + w.t);
    EXPECT_EQ(marble.pos, w.pos) << w.t;
    EXPECT_EQ(marble.steps, w.steps) << w.t;
    EXPECT_EQ(marble.phase, 3);
  }
  at(kMarbleT0 + 3700);
  ASSERT_EQ(marble.phase, 4);
  EXPECT_EQ(marble.pos, 2);
  EXPECT_EQ(marble.msg, "Xúc xắc +1!") << "the dice text wins";
  // The reply named no rewards, yet the popup holds an empty list. Null is kept for the time after
  // the popup has closed, as checked below.
  EXPECT_EQ(marble.gotList, json::array());
  at(kMarbleT0 + 3710);
  EXPECT_EQ(digitAt(657, 290, 85), 1) << "the popup shows the server's count";
  // Escape does not dismiss the popup either; Enter does. Only then is the board idle, and Escape
  // can close the dialog.
  escape();
  EXPECT_EQ(marble.phase, 4);
  EXPECT_EQ(modal, Dialog::EventGame);
  nextFrame();
  in.enter = true;
  frame();
  EXPECT_EQ(marble.phase, 0);
  EXPECT_EQ(marble.idleSince, kMarbleT0 + 3710);
  EXPECT_TRUE(marble.gotList.is_null());
  escape();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(eventGame, 0);
}

TEST_F(MarbleBoard, FacesAndCellsAreKeptOnTheBoard) {
  const struct {
    json face, from;
    int shown, startPos;
  } cases[] = {{0, 3, 1, 3}, {9, 40, 6, 22}, {nullptr, -5, 1, 0}, {2, 21, 2, 21}};
  // Faces are held to 1 to 6 and start cells to 0 to 22, so 9 from 40 plays as 6 from 22. A
  // missing face plays as 1.
  for (const auto& c : cases) {
    marble = MarbleState{};
    marble.state = {{"dice", 3}};
    json roll = {{"from", c.from}, {"to", 12}};
    // A null in the table means that the reply leaves the key out altogether.
    if (!c.face.is_null()) roll["face"] = c.face;
    rollAnswered({{"dice", 2}, {"roll", roll}});
    at(kMarbleT0 + 1000);
    EXPECT_EQ(marble.face, c.shown) << c.face.dump();
    at(kMarbleT0 + 2500);
    EXPECT_EQ(marble.stepsTotal, c.shown);
    EXPECT_EQ(marble.pos, c.startPos) << c.from.dump();
    EXPECT_EQ(mbHorsePoint(kMarbleT0 + 2500), mbCellPoint(c.startPos));
    // This is one 400 ms step into the walk. A face of 1 has finished by now, while the longer
    // walks have only reached their next cell.
    at(kMarbleT0 + 2900);
    if (c.shown == 1) {
      EXPECT_EQ(marble.phase, 4);
      EXPECT_EQ(marble.pos, 12) << "landed where \"to\" says";
    } else {
      // Cell 22 leads to 1, not to 0; a start at 21 leads to 22.
      EXPECT_EQ(marble.pos, c.startPos == 22 ? 1 : c.startPos + 1);
    }
  }
  // A "to" off the ring lands on its last cell.
  EXPECT_EQ(mbCellPoint(40), mbCellPoint(22));
  // A negative cell is not pulled onto the ring as a large one is; it gets a point off the canvas.
  EXPECT_EQ(mbCellPoint(-3), std::make_pair(-100, -100));
}

TEST_F(MarbleBoard, AFailedRollReturnsToIdleOnceAnswered) {
  atMouse(kMarbleT0, kMarbleRollX, kMarbleRollY, true);
  // The 1000 ms minimum has passed, but without an answer the roll may not move on.
  at(kMarbleT0 + 1500);
  EXPECT_EQ(marble.phase, 1) << "still waiting for the answer";
  zt::answerNewestCall({{"ok", false}, {"error", "MARBLE_OFF"}});
  EXPECT_EQ(toastText, mgErrText("MARBLE_OFF"));
  at(kMarbleT0 + 1510);
  EXPECT_EQ(marble.phase, 0);
  // The die in play was only hidden from the counter and never taken from the stored state, so a
  // failure has nothing to put back.
  EXPECT_EQ(marble.state["dice"], 3) << "the board stays as it was";
}

TEST_F(MarbleBoard, TheRollButtonRefusesLocally) {
  const struct {
    json state;
    const char* code;
  } cases[] = {{{{"dice", 0}}, "MARBLE_NO_DICE"}, {{{"dice", 2}, {"rounds", 10}, {"rmax", 10}}, "MARBLE_ROUND_MAX"}};
  uint32_t t = kMarbleT0;
  for (const auto& c : cases) {
    // The second row has dice left, so only its rounds, 10 of 10, can cause the refusal.
    marble.state = c.state;
    atMouse(t += 100, kMarbleRollX, kMarbleRollY, true);
    EXPECT_EQ(toastText, mgErrText(c.code));
    EXPECT_EQ(toastUntil, t + 3200);
    EXPECT_EQ(marble.phase, 0);
  }
  // Both refusals were decided on the client, without any request.
  EXPECT_TRUE(zt::requestsTo("/api/gacha").empty());
}

TEST_F(MarbleBoard, RewardBoxesReadShortListsAsAbsent) {
  // Each list covers only some of the boxes: slots ends after box 1 and can after box 2. An entry
  // past the end reads as not claimed or not claimable.
  marble.state["slots"] = {1};
  marble.state["can"] = {false, true};
  marble.state["need"] = {3};
  at(kMarbleT0);
  EXPECT_EQ(px(140, 345), rgb(200, 0, 0)) << "box 1 claimed: stamped";
  EXPECT_EQ(px(197 + 40, 381), rgb(250, 200, 40)) << "box 2 can be claimed";
  EXPECT_EQ(px(258 + 40, 381), rgb(40, 40, 40)) << "box 3: no entries, off";
  // A press on the box that is off sends nothing, so the request checked next comes from box 2
  // alone. The idx sent counts from 0.
  atMouse(kMarbleT0 + 10, 258 + 20, 360, true);
  EXPECT_TRUE(zt::requestsTo("/api/gacha").empty());
  atMouse(kMarbleT0 + 20, 197 + 20, 360, true);
  EXPECT_EQ(lastBody("/api/gacha"), json({{"game", "marble"}, {"op", "slot"}, {"idx", 1}}));
  EXPECT_TRUE(marble.busy);
  const json gift = {{"kind", "item"}, {"name", "Ô giấy"}, {"qty", 2}};
  zt::answerNewestCall(
      {{"ok", true}, {"marble", {{"dice", 3}, {"slots", {1, 1}}, {"gotList", json::array({gift})}}}});
  EXPECT_FALSE(marble.busy);
  // Claiming a box goes straight to the popup phase, with no roll or walk before it.
  EXPECT_EQ(marble.phase, 4);
  EXPECT_EQ(marble.msg, "Hòm thưởng!");
  EXPECT_EQ(marble.gotList.size(), 1u);
}

TEST_F(MarbleBoard, TheNoPopupBoxSendsTheOtherValue) {
  const struct {
    bool nopop;
    int frame, idx;
  } cases[] = {{true, 4, 0}, {false, 0, 1}};
  uint32_t t = kMarbleT0;
  for (const auto& c : cases) {
    marble.state["nopop"] = c.nopop;
    atMouse(t += 100, 0, 0, false);
    // The box's frame is read from its red value, 20 per frame, while the pointer is away at the
    // corner. Frame 4 is the ticked box and frame 0 the empty one.
    EXPECT_EQ(static_cast<int>(px(722, 560) >> 16) / 20, c.frame);
    atMouse(t += 10, 725, 565, true);
    // The idx is the setting wanted next: 0 when nopop is on now, 1 when it is off.
    EXPECT_EQ(lastBody("/api/gacha"), json({{"game", "marble"}, {"op", "nopop"}, {"idx", c.idx}}));
    zt::answerNewestCall({{"ok", true}, {"marble", {{"dice", 3}, {"nopop", !c.nopop}}}});
    EXPECT_FALSE(marble.busy);
    EXPECT_EQ(marble.state["nopop"], !c.nopop);
  }
}

TEST_F(MarbleBoard, CellNamesOnlyForTheirStrings) {
  // The third entry is not text and the fourth cell has no entry, so neither may show a tip.
  marble.state["names"] = {"Bến gió", "Đồi mây", 7};
  const uint32_t back = rgb(20, 60, 90);
  const struct {
    int cellX, cellY;
    bool tip;
  } cases[] = {{109, 129, true}, {189, 117, true}, {266, 124, false}, {351, 133, false}};
  uint32_t t = kMarbleT0;
  for (const auto& c : cases) {
    atMouse(t += 10, c.cellX + 11, c.cellY + 11, false);
    // The pixel 17 right of and 16 above the pointer lies inside the tip when there is one;
    // otherwise it keeps the board's background colour.
    EXPECT_EQ(px(c.cellX + 11 + 17, c.cellY + 11 - 16) != back, c.tip) << c.cellX;
  }
}

TEST_F(MarbleBoard, CountersOfAnySizeDuringARollStayOnTheirTwoDigits) {
  struct Case {
    json dice, chests, roll;
    int diceShown, chestsShown;
  } cases[] = {
      {-1e300, 2, nullptr, 0, 2},  // the die in play taken off the lowest count
      {-1e300, 1e300, {{"gain", {{"dice", 1e300}, {"chest", -1e300}}}}, 0, 99},
      {1e300, -1e300, {{"gain", {{"dice", -1e300}, {"chest", 1e300}}}}, 99, 0},
      {json(uint64_t{1} << 63), 5, {{"gain", {{"dice", json(-9223372036854775807LL - 1)}}}}, 99, 5},
  };
  // The gain is subtracted and the result held to 0 to 99. In the third row a dice gain of -1e300
  // raises the count, so it shows 99, while the chests fall to 0. The last row uses the limits of
  // the 64-bit integers, and its chests, with no gain named, stay 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dice.dump() + " " + c.roll.dump());
    marble.state["dice"] = c.dice;
    marble.state["chests"] = c.chests;
    marble.roll = c.roll;
    // The phase is set by hand, so the counters are drawn mid-roll without a request or a reply.
    marble.phase = 1;
    marble.phaseStart = kMarbleT0;
    at(kMarbleT0 + 50);
    EXPECT_EQ(digitAt(635, 290, 51), c.diceShown / 10);
    EXPECT_EQ(digitAt(657, 290, 51), c.diceShown % 10);
    EXPECT_EQ(digitAt(269, 301, 51), c.chestsShown / 10);
    EXPECT_EQ(digitAt(291, 301, 51), c.chestsShown % 10);
  }
  marble.phase = 0;
}

TEST_F(MarbleBoard, ClosesOutsideTheLobbyOnlyWhenIdle) {
  scene = Scene::Room;
  marble.phase = 3;
  // The walk has only just begun at the frame below, so the dialog must stay although the scene is
  // no longer the lobby.
  marble.phaseStart = kMarbleT0;
  at(kMarbleT0 + 10);
  EXPECT_EQ(modal, Dialog::EventGame);
  marble.phase = 0;
  at(kMarbleT0 + 20);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(eventGame, 0);
}

// A board whose lists run far past the ring and its three boxes is kept
// with the first of each, whichever reply brought it; the cells still name
// what was sent for them.
TEST_F(MarbleBoard, LongListsAreKeptToTheirFirstEntries) {
  json names = json::array(), need = json::array();
  // The lists are four times the limit, and their values tell the positions apart: need[2] is 2 +
  // 3 = 5.
  for (size_t i = 0; i < kMarbleRowsKept * 4; ++i) {
    names.push_back("Ô " + std::to_string(i + 1));
    need.push_back(static_cast<int>(i + 3));
  }
  const json board = {{"dice", 2}, {"names", names}, {"need", need}, {"gotList", names}};
  // The three ways in which a board record arrives. The opening clears busy first because mbLoad
  // sends nothing while a call is waiting.
  const struct {
    const char* name;
    std::function<void()> answer;
  } replies[] = {
      {"open", [&] { marble.busy = false; mbLoad(false); zt::answerNewestCall({{"ok", true}, {"marble", board}}); }},
      {"slot", [&] { mbSlotReply(board); }},
      {"nopop", [&] { mbNopopReply(board); }},
  };
  for (const auto& r : replies) {
    // Clearing the state makes each reply build it anew, so a row cannot pass on what the one
    // before it left.
    marble.state = nullptr;
    r.answer();
    ASSERT_EQ(marble.state["names"].size(), kMarbleRowsKept) << r.name;
    EXPECT_EQ(marble.state["names"][0], "Ô 1") << r.name;
    EXPECT_EQ(marble.state["need"][2], 5) << r.name;
    EXPECT_EQ(marble.state["dice"], 2) << r.name;
  }
  // The nopop reply came last and carried the same list, but this one was already set by the slot
  // reply.
  EXPECT_EQ(marble.gotList.size(), kMarbleRowsKept) << "the slot's rewards";
}

}  // namespace
