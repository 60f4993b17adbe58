// The AI battle character chooser: the button's 300 ms guard, one
// "room_ainpc" per pick, the box's side and its clamp to the screen.
#include <gtest/gtest.h>

#include "net/net.h"
#include "panels_fixture.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "input/input.h"
#include "common/common.h"

namespace {

using zt::argbOf;

class NpcChooser : public zt::PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    // Red for the left box and blue for the right one, so a single pixel tells which was drawn.
    loadSheets({{"V/Prepare/AlBattle_BtSelecCharDown", 40, 18, {{9, 9, 9, 255}}},
                {"V/Prepare/AIBattleSeason2_DlgSelecChar_L", 312, 226, {{200, 0, 0, 255}}},
                {"V/Prepare/AIBattleSeason2_DlgSelecChar_R", 312, 226, {{0, 0, 200, 255}}}});
    players = json::parse(R"([{"id":"p1","name":"Chủ"},{"id":"b2","name":"[Máy] 2","bot":true,"cid":"N03"}])");
    // The frame keeps a pointer, so the list is a member that lives as long as the frame.
    f.players = &players;
    f.isAIB = true;
    f.mode = "AIB";
  }
  // A press of the character button under the slot at (x, y).
  void press(int x, int y) {
    nextFrame();
    // The button starts at (x - 2, y + 118); the press lands 5 px inside it, at (103, 323) for a
    // slot at (100, 200).
    mouse(x - 2 + 5, y + 118 + 5, true);
    npcCharButton(f, players[1], x, y);
  }
  void chooser(int x, int y, bool click) {
    nextFrame();
    mouse(x, y, click);
    // Wipes the previous frame, so a pixel checked afterwards comes from this draw.
    clear();
    drawNpcChooser(f);
  }
  json players;
  RoomFrame f;
};

TEST_F(NpcChooser, ASecondPressWithin300msKeepsItOpen) {
  press(100, 200);
  EXPECT_EQ(npcPickFor, "b2");
  EXPECT_EQ(npcPickX, 95);
  EXPECT_EQ(npcPickY, 295);
  EXPECT_FALSE(in.click);
  // Exactly 300 ms after opening still counts as too soon; at 301 ms the press closes the box.
  platform::setTestTicks(100300);
  press(100, 200);
  EXPECT_EQ(npcPickFor, "b2");
  platform::setTestTicks(100301);
  press(100, 200);
  EXPECT_TRUE(npcPickFor.empty());
}

TEST_F(NpcChooser, APickSendsOneMessageAndCloses) {
  press(100, 200);
  int px = 95, py = 295;
  // Row 1, column 2: "N11".
  chooser(px + 20 + 68 * 2 + 10, py + 55 + 56 + 10, true);
  EXPECT_TRUE(npcPickFor.empty());
  ASSERT_EQ(sent("room_ainpc").size(), 1u);
  EXPECT_EQ(sent("room_ainpc")[0], json({{"t", "room_ainpc"}, {"pid", "b2"}, {"npc", "N11"}}));
  // This would hit the first cell, but the box is closed, so no second message goes out.
  chooser(px + 30, py + 70, true);
  EXPECT_EQ(sent("room_ainpc").size(), 1u);
}

TEST_F(NpcChooser, AClickOutsideClosesOnlyAfterTheGuard) {
  press(100, 200);
  // Still at the tick of the opening press, so the click outside is ignored.
  chooser(700, 50, true);
  EXPECT_EQ(npcPickFor, "b2");
  platform::setTestTicks(100301);
  chooser(95 + 150, 295 + 20, true);  // inside, on no cell
  EXPECT_EQ(npcPickFor, "b2");
  chooser(700, 50, true);
  EXPECT_TRUE(npcPickFor.empty());
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(NpcChooser, TheBoxFacesItsSlotAndStaysOnScreen) {
  press(100, 200);
  chooser(0, 0, false);
  EXPECT_EQ(pixel(95 + 5, 295 + 5), argbOf(200, 0, 0));
  // Too far right and down for a 312 x 226 box. It is moved to x = 800 - 312 - 4 = 484 and y = 600
  // - 226 - 4 = 370, which leaves 4 px to the edges.
  npcPickX = 600;
  npcPickY = 500;
  chooser(0, 0, false);
  EXPECT_EQ(npcChooserBox().x, 484);
  EXPECT_EQ(npcChooserBox().y, 370);
  EXPECT_EQ(pixel(484 + 5, 370 + 5), argbOf(0, 0, 200));
  // The last pixel of the box, as 484 + 312 = 796 and 370 + 226 = 596 are exclusive.
  EXPECT_EQ(pixel(795, 595), argbOf(0, 0, 200));
  // Another mode, or the bot gone: nothing drawn, still marked open.
  f.isAIB = false;
  chooser(0, 0, false);
  EXPECT_EQ(pixel(489, 375), argbOf(0, 0, 0));
  EXPECT_EQ(npcPickFor, "b2");
}

}  // namespace
