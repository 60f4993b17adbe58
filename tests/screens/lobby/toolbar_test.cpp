// The lobby toolbar: quick join's pick and its notice, which page the create
// dialog opens on, the free-slot create, the filters and the game-type menu.
#include <gtest/gtest.h>

#include <set>

#include "records/records.h"
#include "support/lobby_fixture.h"
#include "modals/modals.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "input/input.h"
#include "common/common.h"
#include "screens/maps/maps.h"

namespace {

// Clicks the lobby toolbar by drawing it with the pointer set, then checks the dialog, filters,
// notices and messages that result. SetUp plants stale create-dialog values, clickAt runs one
// frame, and expectDialog tells whether those values were replaced. Quick join and the free-slot
// create are also called directly, since they must follow the same channel and login rules as the
// buttons. Input has to be in place before the draw call, because the toolbar handles clicks while
// it draws.
const SDL_Color kToolGrey{90, 90, 90, 255};
const std::string kNone = "Chưa có phòng nào vào được — hãy tạo phòng mới.";

// Builds a button sheet with four equal frames, so the picture is the same whichever of them is
// drawn.
zt::LobbySheet toolButton(const std::string& name, int w = 40, int h = 20) {
  return {name, w, h, {kToolGrey, kToolGrey, kToolGrey, kToolGrey}};
}

class Toolbar : public zt::LobbyTest {
 protected:
  // None of these leftovers matches what expectDialog wants: mode "X", page 0 and the two 9s must
  // all be overwritten when the dialog opens. The field texts show whether a path empties or keeps
  // them.
  void SetUp() override {
    LobbyTest::SetUp();
    createMode = "X";
    createDlgKind = 0;
    createKind = createVillage = 9;
    roomNameField.text = "tên cũ";
    roomPwField.text = "mk";
  }
  // The text fields are globals that outlive the test, so they are emptied by hand.
  void TearDown() override {
    roomNameField.text.clear();
    roomPwField.text.clear();
    LobbyTest::TearDown();
  }
  // One toolbar frame with a completed click at (x, y).
  void clickAt(int x, int y) {
    nextFrame();
    mouse(x, y);
    in.click = true;
    drawLobbyToolbar();
  }
  void expectDialog(const char* mode, int kind) {
    EXPECT_EQ(modal, Dialog::RoomCreate);
    EXPECT_EQ(createMode, mode);
    EXPECT_EQ(createDlgKind, kind);
    EXPECT_EQ(createKind, 0);
    EXPECT_EQ(createVillage, 0);
  }
};

TEST_F(Toolbar, QuickJoinPicksOnlyOpenWaitingVisibleRooms) {
  json locked = zt::roomRow("R101", "FFA");
  locked["locked"] = true;
  // Every row but two fails one condition: R101 is locked, R102 is full at 4 of 4, R103 is
  // playing, R104 has a mode outside the filter, and the plain string is no room object. R105 and
  // R106 remain, in list order.
  roomList = json::array({locked, zt::roomRow("R102", "FFA", 4, 4), zt::roomRow("R103", "FFA", 1, 4, "PLAYING"),
                          zt::roomRow("R104", "BOSS"), zt::roomRow("R105", "TEAM"), "not a room",
                          zt::roomRow("R106", "FFA", 1, 8)});
  roomModeFilter = 2;  // "Cơ bản": FFA and TEAM only
  EXPECT_EQ(quickJoinCandidates(), (std::vector<std::string>{"R105", "R106"}));

  std::set<std::string> joined;
  // The pick varies from call to call. With an even random choice between two rooms, the chance
  // that one of them never comes up in 40 tries is 2 × 0.5^40, about 1 in 550 billion.
  for (int i = 0; i < 40; ++i) quickJoin();
  for (const json& m : sent("room_join")) joined.insert(m["code"].get<std::string>());
  EXPECT_EQ(joined, (std::set<std::string>{"R105", "R106"}));
  EXPECT_TRUE(toastText.empty());
}

TEST_F(Toolbar, QuickJoinWithNothingOpenShowsTheNoticeAndSendsNothing) {
  json locked = zt::roomRow("R101", "FFA");
  locked["locked"] = true;
  roomList = json::array({locked, zt::roomRow("R102", "FFA", 4, 4), zt::roomRow("R103", "FFA", 1, 4, "PLAYING")});
  quickJoin();
  EXPECT_EQ(toastText, kNone);
  EXPECT_TRUE(sent("room_join").empty());
  roomList = nullptr;  // no list at all
  toastText.clear();
  quickJoin();
  EXPECT_EQ(toastText, kNone);
}

TEST_F(Toolbar, CreateOpensTheMonsterPageUnderTheMonsterFilterAndEmptiesTheFields) {
  loadSheets({toolButton("V/Lobby/LB_Bt_T_CreateRenew")});
  clickAt(220, 50);
  expectDialog("FFA", 1);
  EXPECT_TRUE(roomNameField.text.empty());
  EXPECT_TRUE(roomPwField.text.empty());

  closeDialog();
  // Filter 3 changes the dialog page from 1 to 2, while the mode stays "FFA".
  roomModeFilter = 3;  // "Đấu quái"
  clickAt(220, 50);
  expectDialog("FFA", 2);
}

TEST_F(Toolbar, FreeSlotAlwaysOpensTheOrdinaryPageAndKeepsTheFields) {
  // The same filter sends the toolbar's create button to page 2; the free slot must ignore it and
  // open page 1.
  roomModeFilter = 3;
  freeSlotCreate();
  expectDialog("FFA", 1);
  EXPECT_EQ(roomNameField.text, "tên cũ");
  EXPECT_EQ(roomPwField.text, "mk");
}

TEST_F(Toolbar, PictureGameChannelOnlyShowsTheNotice) {
  loadSheets({toolButton("V/Lobby/LB_Bt_T_CreateRenew"), toolButton("V/Lobby/LB_Bt_T_QuickJoinRenew")});
  channel = {{"id", "hc1"}, {"tab", "hc"}, {"name", "Tìm điểm"}};
  // This room could be joined in an ordinary channel, so the missing room_join comes from the
  // channel and not from an empty list.
  roomList = json::array({zt::roomRow("R101", "FFA")});
  clickAt(220, 50);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(toastText, errText("HC_ROOM_LATER"));
  toastText.clear();
  clickAt(361, 50);
  EXPECT_TRUE(sent("room_join").empty());
  EXPECT_EQ(toastText, errText("HC_ROOM_LATER"));
}

TEST_F(Toolbar, AdventureChannelWithoutDialogArtSendsTheRoomAtOnceButNotForGuests) {
  // The sheet "V/Lobby/Dlg_LB-NMCreate" is left out, which makes the create button send
  // room_create itself instead of opening the dialog.
  loadSheets({toolButton("V/RPG/RPG_LB_Bt_Create"), toolButton("V/RPG/RPG_LB_Bt_QuickJoin")});
  rpgChannel = true;
  modeMenuOpen = true;
  clickAt(220, 50);  // a guest: nothing
  EXPECT_TRUE(sent("room_create").empty());
  EXPECT_FALSE(modeMenuOpen);  // the game-type menu cannot stay open here
  freeSlotCreate();
  EXPECT_TRUE(sent("room_create").empty());
  EXPECT_EQ(modal, Dialog::None);

  loggedIn = true;
  // One room comes from the button and one from the free slot; both must build the identical
  // message.
  clickAt(220, 50);
  freeSlotCreate();
  auto made = sent("room_create");
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0], (json{{"t", "room_create"}, {"name", "Phiêu lưu của Taffo"}, {"mode", "BOSS"}, {"cap", 4},
                           {"map", "village"}, {"password", ""}, {"vmap", "RPG01@0"}}));
  EXPECT_EQ(made[1], made[0]);
  EXPECT_EQ(modal, Dialog::None);

  loggedIn = false;  // the queue takes guests too
  clickAt(385, 50);
  EXPECT_EQ(sent("queue_join").size(), 1u);
}

TEST_F(Toolbar, AdventureCreateOpensTheDialogOnItsMonsterPageWhenTheArtExists) {
  loadSheets({toolButton("V/RPG/RPG_LB_Bt_Create"), toolButton("V/RPG/RPG_LB_Bt_QuickJoin"),
              toolButton("V/Lobby/Dlg_LB-NMCreate")});
  rpgChannel = loggedIn = true;
  clickAt(220, 50);
  expectDialog("BOSS", 2);
  EXPECT_TRUE(sent("room_create").empty());
  EXPECT_TRUE(roomNameField.text.empty());
}

TEST_F(Toolbar, WaitingFilterResetsThePageAndAsksForAFreshList) {
  loadSheets({toolButton("V/Lobby/LB_Bt_T_WaitRoomRenew"), toolButton("V/Lobby/LB_Bt_T_ShowAllRenew")});
  // A page other than 0 is set before both clicks, so the reset is visible when the filter goes on
  // and again when it goes off.
  roomListPage = 2;
  clickAt(580, 60);
  EXPECT_TRUE(waitingOnly);
  EXPECT_EQ(roomListPage, 0);
  EXPECT_EQ(sent("room_list").size(), 1u);
  roomListPage = 1;
  clickAt(580, 60);
  EXPECT_FALSE(waitingOnly);
  EXPECT_EQ(roomListPage, 0);
  EXPECT_EQ(sent("room_list").size(), 2u);
}

TEST_F(Toolbar, GameTypeMenuRowPicksTheFilterWithoutAskingAndAPressElsewhereCloses) {
  loadSheets({toolButton("V/Lobby/LB_Bt_T_GameTypeRenew")});
  clickAt(530, 65);
  EXPECT_TRUE(modeMenuOpen);
  // The icon area toggles on a press.
  nextFrame();
  mouse(500, 70, true);
  drawLobbyToolbar();
  EXPECT_FALSE(modeMenuOpen);
  // The press above closed the menu, so it is opened by hand for the row test.
  modeMenuOpen = true;

  roomListPage = 3;
  // Row 3 "Đấu quái" begins at 99 + 39 + 35 + 35.
  nextFrame();
  // The row starts at 208, and 5 pixels more put the press inside it at y 213.
  mouse(500, 99 + 39 + 35 + 35 + 5, true);
  // The toolbar and the room list see the press before the menu does, so this also covers that
  // neither of them takes it away from the open menu.
  drawLobbyToolbar();
  drawRoomList();
  drawModeMenu();
  EXPECT_FALSE(modeMenuOpen);
  EXPECT_EQ(roomModeFilter, 3);
  EXPECT_EQ(roomListPage, 0);
  EXPECT_TRUE(sent("room_list").empty());

  modeMenuOpen = true;
  nextFrame();
  // A press far from the menu closes it, and filter 3 from the step before must survive.
  mouse(300, 500, true);
  drawLobbyToolbar();
  drawRoomList();
  drawModeMenu();
  EXPECT_FALSE(modeMenuOpen);
  EXPECT_EQ(roomModeFilter, 3);
}

}  // namespace
