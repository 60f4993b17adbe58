// The chapter result with its reward boxes: the loss, which boxes can be
// picked, the countdown and the automatic pick, the letter marks, closing
// and the items received.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "match/match.h"
#include "match/figure_fixture.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "support/calls.h"
#include "support/fixture.h"

namespace zt {
namespace {

// Plays the chapter result dialog frame by frame: a message goes in through handle, rqBoxDraw
// draws and reads the input, and the picks it sends to /api/rpgbox are answered by hand. The
// dialog's times run from its first drawn frame, so a test draws at 0 before it relies on a later
// time. The state between frames is in rqState: boxOpen, boxMine, boxAuto, busy and the message
// itself.
const SDL_Color kLose{200, 30, 30, 255};
// The frames differ in colour so that a pixel tells which one was drawn; a closed box at rest
// shows frame 2.
const std::vector<SDL_Color> kClosed{{10, 10, 10, 255}, {20, 20, 20, 255}, {30, 60, 90, 255}, {40, 40, 40, 255}};
const Color kStatus{255, 236, 150, 255};

class BoxDialogTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loadSheets({{"V/RPG/RPG_Result_Lose", 10, 10, {kLose}},
                {"V/RPG/RPG_Result_Bt_01", 10, 10, kClosed}});
    scene = Scene::Lobby;
    // The entry with this pid is the player's own; the other entries belong to party members.
    myPid = "me";
    rqState.busy = false;
  }
  // Goes through the general message handler, so the dispatch on "t" is exercised too.
  static void boxes(json msg) {
    msg["t"] = "rpg_boxes";
    handle(msg);
  }
  // One frame at `elapsed` ms after the dialog's first frame (ticks 100000).
  static void frameAt(uint32_t elapsed, int clickX = -1, int clickY = -1, bool escape = false) {
    platform::setTestTicks(100000 + elapsed);
    in = InputSnapshot{};
    // A negative x means no click; the fresh snapshot above keeps the last frame's click or Escape
    // from carrying over.
    if (clickX >= 0) in.x = clickX, in.y = clickY, in.click = true;
    in.escape = escape;
    rqBoxDraw();
  }
};

TEST_F(BoxDialogTest, ALostChapterShowsTheLossAndOffersNothing) {
  boxes({{"won", false}, {"boxes", {{{"pid", "me"}, {"name", "Tôi"}}, {{"pid", "p2"}, {"name", "Bạn"}}}}});
  // The click lands on box 0, where it would send a pick in a won chapter.
  frameAt(0, 150, 300);
  EXPECT_TRUE(is(346, 186, kLose));
  EXPECT_TRUE(is(144, 262, kClosed[2])) << "closed boxes stand still";
  EXPECT_TRUE(textCached("Thua chương — không có hộp quà.", 11, kStatus, true));
  EXPECT_TRUE(requestsTo("/api/rpgbox").empty());
  // Past the 8700 ms after which a won chapter picks by itself.
  frameAt(9000);
  EXPECT_TRUE(requestsTo("/api/rpgbox").empty()) << "no automatic pick either";
  frameAt(12000);
  EXPECT_TRUE(rqState.boxOpen);
  // The dialog closes after more than 12000 ms: at exactly 12000 it is still open.
  frameAt(12001);
  EXPECT_FALSE(rqState.boxOpen);
}

TEST_F(BoxDialogTest, OnlyBoxesWithAPlayerArePickable) {
  boxes({{"won", true}, {"boxes", {{{"pid", "me"}, {"name", "Tôi"}}, {{"pid", "p2"}, {"name", "Bạn"}}}}});
  // Box n starts at x = 144 + 128 * n, so this click at 410 is in box 2 and the next at 538 in box
  // 3. Two players are listed, which leaves only boxes 0 and 1 to click.
  frameAt(0, 144 + 256 + 10, 300);
  frameAt(10, 144 + 384 + 10, 300);
  EXPECT_TRUE(requestsTo("/api/rpgbox").empty()) << "boxes 2 and 3 ignore clicks";
  frameAt(20, 144 + 128 + 10, 300);
  auto sent = requestsTo("/api/rpgbox");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["body"], json({{"b", 1}}));
  frameAt(30, 144 + 10, 300);
  EXPECT_EQ(requestsTo("/api/rpgbox").size(), 1u) << "nothing more while the pick is under way";
  answerNewestCall({{"ok", true}});
  EXPECT_FALSE(rqState.busy);
  EXPECT_EQ(rqState.boxMine, 1);
  // Entries are per player, not per box: the accepted pick is written as b into the player's own
  // entry, here the first.
  EXPECT_EQ(rqState.boxMsg["boxes"][0]["b"], 1);
  frameAt(40);
  EXPECT_TRUE(textCached("Quà đã vào túi Phiêu lưu.", 11, kStatus, true));
}

TEST_F(BoxDialogTest, CountdownThenAutomaticPicksOfTheFreeBoxes) {
  // Boxes 0 and 1 are taken by others and the player's entry has no b yet, so the free boxes are 2
  // and 3.
  boxes({{"won", true},
         {"boxes", {{{"pid", "a"}, {"b", 0}}, {{"pid", "b"}, {"b", 1}}, {{"pid", "me"}}}}});
  frameAt(0);
  const struct {
    uint32_t at;
    const char* text;
  } counts[] = {{0, "Chọn 1 trong 4 hộp! (tự lật sau 9 giây)"},
                {8000, "Chọn 1 trong 4 hộp! (tự lật sau 1 giây)"},
                {8700, "Chọn 1 trong 4 hộp! (tự lật sau 1 giây)"}};
  // The texts fit 9000 ms counted down and rounded up: 1000 ms left shows 1, and 300 ms left at
  // 8700 still shows 1.
  for (const auto& c : counts) {
    frameAt(c.at);
    EXPECT_TRUE(textCached(c.text, 11, kStatus, true)) << c.at;
  }
  EXPECT_TRUE(requestsTo("/api/rpgbox").empty());
  // The first tick past 8700 sends the pick, a little before the shown countdown would run out.
  frameAt(8701);
  auto sent = requestsTo("/api/rpgbox");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["body"]["b"], 2);
  frameAt(9000);
  EXPECT_EQ(requestsTo("/api/rpgbox").size(), 1u) << "waits for its answer";
  answerNewestCall({{"ok", false}, {"error", "BOX_TAKEN"}});
  EXPECT_TRUE(toastText.empty()) << "a failed automatic pick says nothing";
  frameAt(9700);
  // The countdown stops at 0 instead of going negative.
  EXPECT_TRUE(textCached("Chọn 1 trong 4 hộp! (tự lật sau 0 giây)", 11, kStatus, true));
  sent = requestsTo("/api/rpgbox");
  ASSERT_EQ(sent.size(), 2u);
  // The refused box 2 is not tried again. Box 3 is asked for although only three players are
  // listed, so the limit on clicks does not hold for the automatic pick.
  EXPECT_EQ(sent[1]["body"]["b"], 3);
  answerNewestCall({{"ok", false}, {"error", "BOX_TAKEN"}});
  frameAt(9800);
  EXPECT_TRUE(rqState.boxAuto) << "nothing left to ask for";
  EXPECT_EQ(requestsTo("/api/rpgbox").size(), 2u);
  frameAt(12000);
  EXPECT_TRUE(rqState.boxOpen);
  frameAt(12001);
  EXPECT_FALSE(rqState.boxOpen);
}

TEST_F(BoxDialogTest, AManualPickThatFailsSaysWhy) {
  boxes({{"won", true}, {"boxes", {{{"pid", "me"}}}}});
  frameAt(0, 150, 300);
  answerNewestCall({{"ok", false}, {"error", "BOX_TAKEN"}});
  EXPECT_FALSE(toastText.empty());
  EXPECT_EQ(toastUntil, 100000u + 3200);
  // -1 stands for no box, and a refusal leaves it so.
  EXPECT_EQ(rqState.boxMine, -1);
  frameAt(10, 150, 300);
  EXPECT_EQ(requestsTo("/api/rpgbox").size(), 2u) << "the boxes can be picked again";
}

// The result's rows shrink before they lose their end, the count included.
TEST_F(BoxDialogTest, TheResultRowsShrinkToStayWhole) {
  boxes({{"won", true}, {"hit", 10}, {"party", 4}, {"boxes", {{{"pid", "me"}, {"name", "Tôi"}}}}});
  frameAt(0);
  EXPECT_TRUE(drawnWholeAt("Bị trúng đòn: 10 lần", {9, 10, 11}));
  EXPECT_TRUE(drawnWholeAt("Đội: 4 người", {9, 10, 11}));
}

TEST_F(BoxDialogTest, LetterMarksOfTheRows) {
  // Traced by row: 3 gives B, 1 gives S, 0 gives SS and 5 gives D. The text "x", the out-of-range
  // 9 and row 6 past the end of the list all give a dash.
  boxes({{"won", true}, {"rk", {3, 1, 0, 5, "x", 9}}});
  const char* expected[] = {"B", "S", "SS", "D", "-", "-", "-"};
  for (int row = 0; row < 7; ++row) EXPECT_EQ(rqRankMark(row), expected[row]) << row;
  boxes({{"won", true}});
  EXPECT_EQ(rqRankMark(0), "-");
}

TEST_F(BoxDialogTest, EscapeAndOutsideClicksCloseOnlyWhenSettled) {
  boxes({{"won", true}, {"boxes", {{{"pid", "me"}}, {{"pid", "p2"}, {"b", 0}}}}});
  frameAt(0);
  frameAt(1500, -1, -1, true);
  EXPECT_TRUE(rqState.boxOpen) << "too early";
  frameAt(1600, -1, -1, true);
  frameAt(1700, 20, 20);
  EXPECT_TRUE(rqState.boxOpen) << "a box is still to be chosen";
  // Set by hand in place of a click and its answer; from here the dialog counts as settled.
  rqState.boxMine = 1;
  frameAt(1800, 300, 300);
  EXPECT_TRUE(rqState.boxOpen) << "a click inside keeps it";
  frameAt(1900, 20, 20);
  EXPECT_FALSE(rqState.boxOpen);
  // A click left set would also reach whatever is handled after the dialog in the same frame.
  EXPECT_FALSE(in.click) << "the click is used up";
}

TEST_F(BoxDialogTest, AtMostEightItemsReceivedAndCounts) {
  json got = json::array();
  for (int sn = 1; sn <= 9; ++sn) got.push_back({{"sn", sn}, {"n", sn}});
  // An entry with number 0 goes in front. It is skipped without using one of the eight places, as
  // items 1 to 8 must still all appear.
  got.insert(got.begin(), json{{"sn", 0}, {"n", 5}});
  boxes({{"won", true},
         {"got", got},
         {"boxes", {{{"pid", "me"}, {"b", 0}, {"sn", 7}, {"n", 3}}, {{"pid", "p2"}, {"b", 1}, {"sn", 8}, {"n", 1}}}}});
  frameAt(0);
  for (int sn = 1; sn <= 8; ++sn)
    EXPECT_TRUE(textCached(rqItemName(sn) + " x" + std::to_string(sn), 10, kWhite, false)) << sn;
  // Item 9 is the ninth real entry and falls off the end.
  EXPECT_FALSE(textCached(rqItemName(9) + " x9", 10, kWhite, false));
  EXPECT_TRUE(textCached(rqItemName(7) + " x3", 10, kWhite, true)) << "an opened box shows its count";
  EXPECT_TRUE(textCached(rqItemName(8), 10, kWhite, true)) << "a single item shows its name alone";
}

}  // namespace
}  // namespace zt
