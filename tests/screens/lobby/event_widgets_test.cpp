// The lobby's event widgets: which games are offered, the arrows between
// them, the pet care's rice and countdown digits, its login popup and the
// buttons that open the games.
#include <gtest/gtest.h>

#include "records/records.h"
#include "events/events.h"
#include "support/lobby_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"

namespace {

// Frame i of the digit sheets has colour digitColour(i).
SDL_Color digitColour(int i) { return {static_cast<uint8_t>(20 + 20 * i), 200, static_cast<uint8_t>(10 * i), 255}; }

std::vector<SDL_Color> digitColours(int n) {
  std::vector<SDL_Color> out;
  for (int i = 0; i < n; ++i) out.push_back(digitColour(i));
  return out;
}

// The dog's lobby widget: rice digits, the clock's minutes, colon and seconds.
constexpr int kRiceX = 54, kRiceY = 88, kMinX = 56, kTimeY = 113, kColonX = 71, kSecX = 74;

class EventWidgets : public zt::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    loggedIn = true;
    channel = {{"id", "1"}, {"tab", "free"}};
    // Loads are not under test here: the board counts as loaded.
    marble.loaded = careGame.loaded = true;
    loadSheets({{"V/Lobby/LB_DlgTakeCareOfDog", 190, 140, {{1, 1, 90, 255}, {1, 1, 91, 255}}},
                {"V/Lobby/LB_Bt_TakeCareOfDog", 40, 20, {{5, 5, 5, 255}}},
                {"V/Lobby/LB_Rice_TakeCareOfDog", 9, 12, digitColours(10)},
                {"V/Lobby/LB_Time_TakeCareOfDog", 6, 10, digitColours(11)},
                {"V/Lobby/LB_dlg_TakeCareOfDogPopUp", 10, 10, {{250, 250, 250, 255}}},
                {"V/Lobby/EventPlantTree_LB_Dlg", 190, 140, {{0, 90, 0, 255}}},
                {"V/Lobby/EventPlantTree_LB_Bt", 40, 20, {{0, 120, 0, 255}}},
                {"V/Quest/Marble_main_Back3", 4, 4, {{0, 0, 0, 255}}},
                {"V/GlobalUI/Marble_GlobalBar_Bt_VI", 40, 20, {{90, 0, 0, 255}}},
                {"V/Etc/HScroll_BtLeft", 16, 16, {{77, 77, 77, 255}}},
                {"V/Etc/HScroll_BtRight", 16, 16, {{78, 78, 78, 255}}}});
  }
  void TearDown() override {
    pendingCalls.clear();
    LobbyTest::TearDown();
  }
  // The widget and, as the lobby draws it at the end of its frame, the
  // care login popup.
  void frame() {
    nextFrame();
    clear();
    drawLobbyEventWidget();
    drawLobbyCarePopup();
  }
  void clickAt(int x, int y) {
    nextFrame();
    clear();
    mouse(x, y);
    in.click = true;
    drawLobbyEventWidget();
  }
  uint32_t colourAt(int x, int y) { return pixel(x, y) & 0xFFFFFF; }
  static uint32_t rgb(SDL_Color c) { return zt::argb(c) & 0xFFFFFF; }
  void offer(bool care, bool plant, bool island) {
    careGame.state = {{"on", care}, {"rice", 0}, {"left", -1}};
    marble.state = {{"on", island}, {"plantOn", plant}, {"dice", 3}, {"chests", 2}};
  }
};

TEST_F(EventWidgets, NothingWithoutAGameAndTheFirstAvailableIsShown) {
  frame();
  EXPECT_EQ(colourAt(5, 5), 0u);
  offer(false, true, true);
  eventWidgetSel = 0;
  frame();
  EXPECT_EQ(eventWidgetSel, 1);
  EXPECT_EQ(colourAt(5, 5), 0x005A00u);
  EXPECT_EQ(colourAt(4, 150), 0x4D4D4Du);  // two games: arrows
  // The plant game ends: the island takes over, alone and without arrows.
  marble.state["plantOn"] = false;
  frame();
  EXPECT_EQ(eventWidgetSel, 2);
  EXPECT_EQ(colourAt(4, 150), 0u);
  EXPECT_TRUE(drawn("ĐẢO KHO BÁU", 12, {255, 222, 0, 255}, true));
  EXPECT_TRUE(drawn("x3", 14, {255, 255, 255, 255}, true));
  EXPECT_TRUE(drawn("Hòm báu 2", 10, {255, 240, 150, 255}, true));
}

TEST_F(EventWidgets, PlantNeedsItsArtAndGuestsSeeNothing) {
  loadSheets({{"V/Quest/Marble_main_Back3", 4, 4, {{0, 0, 0, 255}}}});
  offer(false, true, false);
  frame();
  EXPECT_EQ(colourAt(5, 5), 0u);
  // The lobby draws the region only for a logged-in player in a channel:
  // a guest's lobby neither draws it nor asks the games for their state.
  offer(true, false, false);
  careGame.loaded = marble.loaded = false;
  loggedIn = false;
  nextFrame();
  sceneLobby();
  for (const json& r : netRequestLog) EXPECT_NE(r["url"], "/api/gacha");
}

TEST_F(EventWidgets, ArrowsSkipGamesThatAreNotRunning) {
  offer(true, false, true);
  frame();
  EXPECT_EQ(eventWidgetSel, 0);
  clickAt(180, 150);  // right: 1 is not running, so 2
  EXPECT_EQ(eventWidgetSel, 2);
  clickAt(180, 150);  // right from 2: 0
  EXPECT_EQ(eventWidgetSel, 0);
  clickAt(5, 150);  // left from 0: 2 (1 skipped)
  EXPECT_EQ(eventWidgetSel, 2);
  offer(true, true, true);
  clickAt(5, 150);
  EXPECT_EQ(eventWidgetSel, 1);
}

TEST_F(EventWidgets, RiceAndCountdownDigits) {
  struct Case {
    int rice;
    int left;
    uint32_t sinceLoad;
    int tens, units, m1, m0, s1, s0;
  };
  const std::vector<Case> cases{
      {11, 125, 0, 1, 1, 0, 2, 0, 5},
      {10, 125, 6500, 1, 0, 0, 1, 5, 9},  // 6 whole seconds gone
      {7, 7000, 0, -1, 7, 9, 9, 4, 0},    // 116 minutes show as 99
      {0, -1, 0, -1, 0, 0, 0, 0, 0},      // no countdown: 00:00
      {3, 4, 9000, -1, 3, 0, 0, 0, 0},    // run out, not negative
  };
  for (const Case& c : cases) {
    careGame.state = {{"on", true}, {"rice", c.rice}, {"left", c.left}};
    careGame.updatedAt = nowTicks() - c.sinceLoad;
    frame();
    const std::string what = std::to_string(c.rice) + "/" + std::to_string(c.left);
    if (c.tens >= 0) {
      EXPECT_EQ(colourAt(kRiceX + 1, kRiceY + 1), rgb(digitColour(c.tens))) << what;
    } else {
      EXPECT_EQ(colourAt(kRiceX + 1, kRiceY + 1), 0x01015Au) << what;  // the back: no leading digit
    }
    EXPECT_EQ(colourAt(kRiceX + 20, kRiceY + 1), rgb(digitColour(c.units))) << what;
    EXPECT_EQ(colourAt(kMinX + 1, kTimeY + 1), rgb(digitColour(c.m1))) << what;
    EXPECT_EQ(colourAt(kMinX + 8, kTimeY + 1), rgb(digitColour(c.m0))) << what;
    EXPECT_EQ(colourAt(kSecX + 1, kTimeY + 1), rgb(digitColour(c.s1))) << what;
    EXPECT_EQ(colourAt(kSecX + 8, kTimeY + 1), rgb(digitColour(c.s0))) << what;
  }
}

TEST_F(EventWidgets, ColonBlinksWithTheClock) {
  offer(true, false, false);
  platform::setTestTicks(101000);  // odd second
  frame();
  EXPECT_EQ(colourAt(kColonX + 2, kTimeY + 1), rgb(digitColour(10)));
  platform::setTestTicks(102000);
  frame();
  EXPECT_NE(colourAt(kColonX + 2, kTimeY + 1), rgb(digitColour(10)));
}

TEST_F(EventWidgets, PopupFadesInStaysFadesOutAndEnds) {
  struct Case {
    uint32_t t;
    int alpha;
  };
  for (const Case& c : std::vector<Case>{{0, 0}, {29, 0}, {30, 8}, {989, 248}, {990, 255}, {3000, 255},
                                         {3029, 255}, {3030, 247}, {3990, 0}, {4019, 0}})
    EXPECT_EQ(carePopupAlpha(c.t), c.alpha) << c.t;
  offer(true, false, false);
  carePopupAt = nowTicks() - 2000;
  frame();
  EXPECT_EQ(colourAt(241, 141), 0xFAFAFAu);
  EXPECT_NE(carePopupAt, 0u);
  platform::advanceTestTicks(2020);
  frame();
  EXPECT_EQ(carePopupAt, 0u);
  EXPECT_NE(colourAt(241, 141), 0xFAFAFAu);
}

TEST_F(EventWidgets, ButtonsOpenTheirGames) {
  offer(true, true, true);
  carePhase = 0;
  careGame.rewards = json::array();
  clickAt(100, 72);  // the care button
  EXPECT_EQ(modal, Dialog::EventGame);
  EXPECT_EQ(eventGame, 2);
  EXPECT_EQ(carePhase, 1);
  EXPECT_TRUE(careGame.rewards.is_null());
  EXPECT_FALSE(in.click);

  closeDialog();

  eventGame = 0;
  eventWidgetSel = 1;
  clickAt(10, 75);  // plant
  EXPECT_EQ(eventGame, 1);
  ASSERT_FALSE(netRequestLog.empty());
  EXPECT_EQ(netRequestLog.back()["body"]["game"], "plant");

  closeDialog();

  eventGame = 0;
  eventWidgetSel = 2;
  marble.phase = 1;
  const size_t before = netRequestLog.size();
  clickAt(60, 110);  // the island, while a roll plays: no reload
  EXPECT_EQ(eventGame, 3);
  EXPECT_TRUE(marble.gotList.is_null());
  EXPECT_EQ(netRequestLog.size(), before);
  closeDialog();
  eventGame = 0;
  marble.phase = 0;
  clickAt(60, 110);
  EXPECT_EQ(netRequestLog.size(), before + 1);
  EXPECT_EQ(netRequestLog.back()["body"]["game"], "marble");
}

TEST_F(EventWidgets, HoverExplainsTheButtonsPerGameAndPet) {
  const std::string tail = " — 10 phút online được 1 cơm (tối đa 11/ngày). Bấm để cho ăn nhận quà!";
  const Color white{255, 255, 255, 255};
  offer(true, true, false);
  nextFrame();
  mouse(100, 72);
  drawLobbyEventWidget();
  EXPECT_TRUE(eventMsg.empty());  // drawn and cleared by the tooltip
  EXPECT_TRUE(drawn("CHĂM SÓC CÚN YÊU" + tail, 11, white, false));
  eventWidgetSel = 1;
  nextFrame();
  mouse(10, 75);
  drawLobbyEventWidget();
  EXPECT_TRUE(drawn("HÃY TRỒNG CÂY — online để cây kết trái, hái quả nhận quà!", 11, white, false));
  // An open dialog silences the hints.
  overlayOpen = true;
  eventMsg.clear();
  nextFrame();
  mouse(10, 75);
  drawLobbyEventWidget();
  EXPECT_TRUE(eventMsg.empty());
  overlayOpen = false;

  loadSheets({{"V/TakeCareOfEvent/TakeCareOf_Widget_LobbyBg_Cat", 190, 140, {{1, 1, 90, 255}}},
              {"V/TakeCareOfEvent/TakeCareOf_Widget_Lobby_ReciveBtn_Cat", 40, 20, {{5, 5, 5, 255}}}});
  careGame.state = {{"on", true}, {"type", "cat"}};
  eventWidgetSel = 0;
  nextFrame();
  mouse(20, 90);
  drawLobbyEventWidget();
  EXPECT_TRUE(drawn("NUÔI MÈO" + tail, 11, white, false));
}

TEST_F(EventWidgets, TheLoginPopupLiesOverTheRoomList) {
  // The first room slot covers the dog's popup place whole.
  loadSheets({{"V/Lobby/LB_DlgTakeCareOfDog", 190, 140, {{1, 1, 90, 255}}},
              {"V/Lobby/LB_dlg_TakeCareOfDogPopUp", 10, 10, {{250, 250, 250, 255}}},
              {"V/Lobby/LB_Bt_SessionSlot", 272, 82, std::vector<SDL_Color>(4, {10, 200, 10, 255})}});
  offer(true, false, false);
  carePopupAt = nowTicks() - 2000;
  nextFrame();
  clear();
  sceneLobby();
  EXPECT_EQ(colourAt(241, 141), 0xFAFAFAu);
  EXPECT_EQ(colourAt(400, 200), 0x0AC80Au) << "the room list itself is drawn";
}

// Each pet's widget has its own places, and only the dog's back moves.
TEST_F(EventWidgets, EachPetDrawsAtItsOwnPlaces) {
  struct Pet {
    const char* type;
    int backX, backY, buttonX, buttonY, riceX, riceY, minX, timeY, colonX, secX, popupX, popupY;
    bool moves;
  };
  const auto check = [this](const Pet& p) {
    SCOPED_TRACE(p.type);
    careGame.state = {{"on", true}, {"type", p.type}, {"rice", 12}, {"left", 125}};
    marble.state = nullptr;
    platform::setTestTicks(101000);  // an odd second: the colon shows, a moving back has its second frame
    careGame.updatedAt = carePopupAt = 99000;
    frame();
    EXPECT_EQ(colourAt(p.backX + 1, p.backY + 1), p.moves ? 0x01015Bu : 0x01015Au);
    EXPECT_EQ(colourAt(p.riceX + 1, p.riceY + 1), rgb(digitColour(1)));
    EXPECT_EQ(colourAt(p.riceX + 20, p.riceY + 1), rgb(digitColour(2)));
    // 125 s less the 2 gone: 02:03.
    EXPECT_EQ(colourAt(p.minX + 8, p.timeY + 1), rgb(digitColour(2)));
    EXPECT_EQ(colourAt(p.colonX + 2, p.timeY + 1), rgb(digitColour(10)));
    EXPECT_EQ(colourAt(p.secX + 8, p.timeY + 1), rgb(digitColour(3)));
    EXPECT_EQ(colourAt(p.buttonX + 1, p.buttonY + 1), 0x050505u);
    EXPECT_EQ(colourAt(p.popupX + 1, p.popupY + 1), 0xFAFAFAu);
    platform::setTestTicks(102000);
    carePopupAt = 0;
    frame();
    EXPECT_EQ(colourAt(p.backX + 1, p.backY + 1), 0x01015Au);
    EXPECT_NE(colourAt(p.colonX + 2, p.timeY + 1), rgb(digitColour(10)));
    clickAt(p.buttonX + 2, p.buttonY + 2);
    EXPECT_EQ(carePhase, 1);
    closeDialog();
    eventGame = carePhase = 0;
  };
  check({"dog", 26, 0, 97, 68, 54, 88, 56, 113, 71, 74, 239, 139, true});
  // The cat's art in place of the dog's.
  loadSheets({{"V/TakeCareOfEvent/TakeCareOf_Widget_LobbyBg_Cat", 190, 140, {{1, 1, 90, 255}, {1, 1, 91, 255}}},
              {"V/TakeCareOfEvent/TakeCareOf_Widget_Lobby_ReciveBtn_Cat", 40, 20, {{5, 5, 5, 255}}},
              {"V/TakeCareOfEvent/TakeCareOf_RiceCount_Cat", 9, 12, digitColours(10)},
              {"V/TakeCareOfEvent/TakeCareOf_TimeCount_Cat", 6, 10, digitColours(11)},
              {"V/TakeCareOfEvent/TakeCareOf_LoginEventPopup_Cat", 10, 10, {{250, 250, 250, 255}}}});
  check({"cat", 5, 2, 14, 85, 111, 64, 113, 93, 128, 131, 241, 145, false});
}

TEST_F(EventWidgets, IslandIsAskedForAgainFiveSecondsAfterTheLastTry) {
  marble.loaded = false;
  marble.loadedAt = nowTicks();
  careGame.loaded = true;
  frame();
  EXPECT_TRUE(netRequestLog.empty());
  platform::advanceTestTicks(5001);
  frame();
  ASSERT_EQ(netRequestLog.size(), 1u);
  EXPECT_EQ(netRequestLog.back()["body"]["game"], "marble");
  frame();
  EXPECT_EQ(netRequestLog.size(), 1u);  // busy
}

}  // namespace
