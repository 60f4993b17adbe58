// The room information panel: its rows by room kind, the team size, the
// ticked play style, the invite copied to the clipboard, and closing.
#include <gtest/gtest.h>

#include "net/net.h"
#include "panels_fixture.h"
#include "screens/room/room.h"
#include "input/input.h"
#include "common/common.h"

namespace {

using zt::argbOf;


// Each test starts with roomInfoShown true and reads that same flag afterwards to learn whether
// the panel closed itself.
class RoomInfoPanel : public zt::PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    // Check box frame 0 blue, frame 3 green.
    loadSheets({{"V/Etc/BtCheckBox", 16, 16, {{0, 0, 250, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {0, 250, 0, 255}}}});
    roomInfoShown = true;
  }
  // The text cache is matched on text, size, colour and bold together, so a false result rules out
  // that one style only.
  bool shown(const std::string& text, int size = 11, Color c = kWhite) { return zt::textCached(text, size, c, true); }
  // The mouse is set after nextFrame and before the draw, so a click belongs to the one frame
  // being drawn.
  void frame(const json& rec, bool teamUi, int cap, int x = 0, int y = 0, bool click = false) {
    nextFrame();
    mouse(x, y, click);
    clear();
    drawRoomInfoPanel(rec, teamUi, cap);
  }
};

TEST_F(RoomInfoPanel, MonsterRoomHasNoPlayStyleRowAndHuntsMonsters) {
  frame({{"mode", "BOSS"}, {"name", "Săn trùm"}, {"code", "12"}}, false, 4);
  EXPECT_FALSE(shown("Cách chơi"));
  EXPECT_TRUE(shown("Phòng 12 · Đánh quái"));
  EXPECT_TRUE(shown("Săn trùm", 12, {10, 45, 87, 255}));
  // The team flag outranks the mode here: the record still says BOSS, yet the line reads as a team
  // match, and a cap of 4 gives 2vs2.
  frame({{"mode", "BOSS"}, {"code", "13"}}, true, 4);
  EXPECT_TRUE(shown("Phòng 13 · Đấu đội 2vs2"));
}

TEST_F(RoomInfoPanel, ModeLinesByRoom) {
  struct Case {
    json rec;
    bool team;
    int cap;
    const char* line;
  };
  // The side size is half the cap rounded down, so 8 gives 4vs4 and 5 gives 2vs2. SF keeps its own
  // line even with the team flag set. An empty record falls back to the free-for-all line with
  // nothing where the code would be, hence the two spaces.
  const Case cases[] = {
      {{{"mode", "TEAM"}, {"code", "5"}}, true, 8, "Phòng 5 · Đấu đội 4vs4"},
      {{{"mode", "TEAM"}, {"code", "6"}}, true, 5, "Phòng 6 · Đấu đội 2vs2"},
      {{{"mode", "SF"}, {"code", "7"}}, true, 8, "Phòng 7 · Vozuv Uvovara"},
      {{{"mode", "FFA"}, {"code", "8"}}, false, 8, "Phòng 8 · Đại chiến"},
      {json::object(), false, 4, "Phòng  · Đại chiến"},
  };
  for (const Case& c : cases) {
    frame(c.rec, c.team, c.cap);
    EXPECT_TRUE(shown(c.line)) << c.line;
  }
}

TEST_F(RoomInfoPanel, PlayStyleAndPasswordBoxes) {
  // Samples are taken 8 pixels into a 16-pixel box, at its middle. The password box is read at y =
  // 71 + 125 + 30 + 8 = 234. Green is frame 3, the ticked look, and blue is frame 0.
  const int Y = 71, o = 125;
  frame({{"mode", "FFA"}, {"way", 2}, {"locked", true}, {"password", "bimat123"}}, false, 8);
  EXPECT_EQ(pixel(313 + 8, Y + 101 + 8), argbOf(0, 0, 250));  // "Lịch sự"
  EXPECT_EQ(pixel(476 + 8, Y + 101 + 8), argbOf(0, 250, 0));  // "Tự do"
  EXPECT_EQ(pixel(476 + 8, Y + o + 30 + 8), argbOf(0, 250, 0));
  EXPECT_TRUE(shown("Có mật khẩu"));
  // The password must not appear in either the small white style or the larger dark blue one, and
  // each style needs its own lookup.
  EXPECT_FALSE(shown("bimat123", 11) || shown("bimat123", 12, {10, 45, 87, 255}));
  frame({{"mode", "FFA"}, {"way", 0}}, false, 8);
  EXPECT_EQ(pixel(313 + 8, Y + 101 + 8), argbOf(0, 250, 0));
  EXPECT_EQ(pixel(476 + 8, Y + o + 30 + 8), argbOf(0, 0, 250));
  EXPECT_TRUE(shown("Không mật khẩu"));
}

TEST_F(RoomInfoPanel, InviteCopiesTheCodeAndCloses) {
  const int B = 71 + 457;
  frame({{"mode", "FFA"}, {"code", "4821"}}, false, 8, 300, B - 30, true);
  EXPECT_FALSE(roomInfoShown);
  EXPECT_FALSE(in.click);
  EXPECT_TRUE(clickTaken);
  // SDL hands over a copy of the clipboard text that the caller has to release with SDL_free.
  char* clip = SDL_GetClipboardText();
  EXPECT_STREQ(clip, "Vào chơi Zindra với mình nhé! Mở app Zindra Zedire -> Vào bằng mã -> 4821");
  SDL_free(clip);
  EXPECT_EQ(toastText, "Đã sao chép lời mời (mã 4821)");
}

TEST_F(RoomInfoPanel, AClickOutsideClosesAClickInsideStays) {
  frame({{"mode", "FFA"}}, false, 8, 400, 300, true);
  EXPECT_TRUE(roomInfoShown);
  EXPECT_FALSE(in.click);  // nothing under the panel sees it
  frame({{"mode", "FFA"}}, false, 8, 100, 300, true);
  EXPECT_FALSE(roomInfoShown);
  // The outside click has just closed the panel, so it is reopened by hand before Escape is tried.
  roomInfoShown = true;
  nextFrame();
  in.escape = true;
  drawRoomInfoPanel({{"mode", "FFA"}}, false, 8);
  EXPECT_FALSE(roomInfoShown);
  EXPECT_FALSE(in.escape);
  // The boss panel is shorter: just under it is outside.
  roomInfoShown = true;
  // The click lands at y = 515, still above the 528 from which the invite test measures its button
  // in the taller panel.
  frame({{"mode", "BOSS"}}, false, 4, 400, 85 + 430, true);
  EXPECT_FALSE(roomInfoShown);
}

}  // namespace
