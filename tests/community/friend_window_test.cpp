// The friend window and its popup menu: the pointer the window takes from
// the scene, its scroll range, the menu's placement and the rule for "Mời".
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "support/overlay_fixture.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"

namespace {

json pal(const std::string& name, bool online, const std::string& ch = "f1", const std::string& status = "") {
  return {{"name", name}, {"zedire", online}, {"channel", ch}, {"status", status}};
}

json pals(int n) {
  json list = json::array();
  for (int i = 0; i < n; ++i) list.push_back(pal("Bạn " + std::to_string(i), i % 2 == 0));
  return list;
}

class FriendWindowTest : public zt::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    scene = Scene::Lobby;
    loggedIn = true;
    myName = "Tôi";
    channel = {{"id", "f1"}, {"tab", "free"}, {"name", "Tự do 1"}};
    friendDlg.open = true;
    friendsState.friendList = pals(4);
  }
};

// A list of 20,000 friends, one named with 20,000 letters: the rows shown
// are read where the list stands and the long name is cut from what its row
// shows, so each frame costs what it draws, in the window and in the
// lobby's friend tab alike.
TEST_F(FriendWindowTest, ALongListAndALongNameCostWhatTheRowsShow) {
  json list = pals(20000);
  std::string longName;
  for (int i = 0; i < 2000; ++i) longName += "Người dàiữ";
  list[1]["name"] = longName;
  friendsState.friendList = std::move(list);
  sideTab = 1;
  friendDlg.scroll = 0;
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_TRUE(zt::textCached("Tôi · 10000/20000 bạn online", 10, {255, 255, 255, 255}, false));
  EXPECT_TRUE(zt::textCached("Bạn 7", 11, {150, 175, 210, 255}, false));
  for (const auto& [key, cut] : gfx.cutCache) EXPECT_LT(key.size(), 4000u);
  for (const auto& [key, tex] : gfx.textCache) EXPECT_LT(key.size(), 4000u);
  friendDlg.scroll = 19995;
  frame();
  EXPECT_EQ(friendDlg.scroll, 19992);
  EXPECT_TRUE(zt::textCached("Bạn 19999", 11, {150, 175, 210, 255}, false));
}

TEST_F(FriendWindowTest, EightRowsShowAndTheScrollRangeCoversTheRest) {
  struct Case {
    int friends, asked, kept;
  };
  const Case cases[] = {{9, 5, 1}, {8, 5, 0}, {20, 99, 12}, {20, -3, 0}, {0, 2, 0}};
  for (const Case& c : cases) {
    friendsState.friendList = pals(c.friends);
    friendDlg.scroll = c.asked;
    frame();
    EXPECT_EQ(friendDlg.scroll, c.kept) << c.friends << " friends, asked " << c.asked;
  }
  // The wheel scrolls only over the window.
  friendsState.friendList = pals(12);
  friendDlg.scroll = 0;
  in.x = 600, in.y = 400, in.wheel = -2;
  frame();
  EXPECT_EQ(friendDlg.scroll, 2);
  in.x = 100, in.y = 400, in.wheel = -2;
  frame();
  EXPECT_EQ(friendDlg.scroll, 2);
}

TEST_F(FriendWindowTest, ThePointerOnTheWindowIsTheWindowsAndBesideItTheScenes) {
  in.x = 600, in.y = 400;
  EXPECT_EQ(inputOwner(InputAspect::Pointer), LayerId::FriendWindow);
  in.x = 100;
  EXPECT_EQ(inputOwner(InputAspect::Pointer), LayerId::Scene) << "beside the window the scene has it";
  // While a menu is up every click is the menu's, wherever it falls.
  friendDlg.menuName = "Bạn 0";
  EXPECT_EQ(inputOwner(InputAspect::Pointer), LayerId::FriendMenu);
}

TEST_F(FriendWindowTest, ALowRowOpensItsMenuAboveTheMouseAndTheMenuStays) {
  friendsState.friendList = pals(8);
  clickAt(600, 313 + 70 + 21 * 7 + 5);  // the last row, y 535
  frame();
  ASSERT_EQ(friendDlg.menuName, "Bạn 7");
  EXPECT_EQ(friendDlg.menuY, 535);
  frame();
  EXPECT_EQ(friendDlg.menuName, "Bạn 7") << "the opening click does not close it";
  // Its second item lies 92 px higher: 535 - 92 + 4 + 21.
  clickAt(620, 535 - 92 + 25 + 8);
  frame();
  EXPECT_TRUE(friendDlg.menuName.empty());
  EXPECT_FALSE(friendDlg.open);
  EXPECT_EQ(panel, Panel::Profile);
  EXPECT_EQ(userView.name, "Bạn 7");
}

TEST_F(FriendWindowTest, InviteIsOfferedOnlyInTheRoomForOnlineFriendsOfTheSameChannel) {
  struct Case {
    Scene scene;
    bool online;
    const char* theirs;
    json mine;
    bool sent;
  };
  const Case cases[] = {
      {Scene::Room, true, "f1", "f1", true},   {Scene::Lobby, true, "f1", "f1", false},
      {Scene::Room, false, "f1", "f1", false}, {Scene::Room, true, "f2", "f1", false},
      {Scene::Room, true, "", "", false},      {Scene::Room, true, "f1", nullptr, false},
  };
  for (const Case& c : cases) {
    netSentLog.clear();
    friendDlg = FriendDlg{};
    scene = c.scene;
    channel = c.mine.is_null() ? json() : json{{"id", c.mine}};
    friendMenuOpen(pal("Lan", c.online, c.theirs), 200, 200);
    clickAt(220, 200 + 4 + 42 + 8);
    frame();
    EXPECT_EQ(sent("invite").size(), c.sent ? 1u : 0u) << static_cast<int>(c.scene) << c.online << c.theirs;
    EXPECT_EQ(friendDlg.inviteSentTo, c.sent ? "Lan" : "");
    EXPECT_EQ(friendDlg.menuName.empty(), c.sent) << "a disabled item keeps the menu";
  }
}

TEST_F(FriendWindowTest, WhisperGoesOnlyToOnlineFriends) {
  friendMenuOpen(pal("Hoa", false), 200, 200);
  clickAt(220, 212);
  frame();
  EXPECT_EQ(toastText, "Hoa đang offline — không thì thầm được.");
  EXPECT_TRUE(friendDlg.open);
  EXPECT_TRUE(pmTo.empty());
  friendMenuOpen(pal("Lan", true), 200, 200);
  clickAt(220, 212);
  frame();
  EXPECT_FALSE(friendDlg.open);
  EXPECT_EQ(pmTo, "Lan");
}

TEST_F(FriendWindowTest, MenuPlacementStaysOnTheCanvas) {
  struct Case {
    int x, y, mx, my;
  };
  const Case cases[] = {{0, 100, 4, 100}, {4, 100, 4, 100}, {5, 100, 5, 100}, {790, 504, 686, 504}, {300, 505, 300, 413}};
  for (const Case& c : cases) {
    friendMenuOpen(pal("Lan", true), c.x, c.y);
    // A click just inside the box's far corner keeps the menu; just outside closes it.
    clickAt(c.mx + 109, c.my + 91);
    frame();
    EXPECT_EQ(friendDlg.menuName, "Lan") << c.x << "," << c.y;
    clickAt(c.mx + 110, c.my + 91);
    frame();
    EXPECT_EQ(friendDlg.menuName, "") << c.x << "," << c.y;
  }
}

TEST_F(FriendWindowTest, AModalClosesTheWindowUnlessAMenuIsUp) {
  friendDlg.menuName = "Lan";
  openDialog(Dialog::Confirm);
  friendWindowUpkeep();
  EXPECT_TRUE(friendDlg.open);
  friendDlg.menuName.clear();
  friendWindowUpkeep();
  EXPECT_FALSE(friendDlg.open);
}

TEST_F(FriendWindowTest, TheMailBadgeCountsUpTo99AndTheMailButtonOpensTheMailbox) {
  const Color white{255, 255, 255, 255};
  notes.unread = 150;
  frame();
  EXPECT_TRUE(zt::textCached("99", 9, white, true));
  EXPECT_FALSE(zt::textCached("150", 9, white, true));
  clickAt(735, 330);
  frame();
  EXPECT_FALSE(friendDlg.open);
  EXPECT_EQ(modal, Dialog::Mail);
  EXPECT_EQ(requested(), std::vector<std::string>{"/api/notes"});
}

TEST_F(FriendWindowTest, TheCloseButtonClosesAndTheHeaderCountsOnlineFriends) {
  friendsState.friendList = json::array({pal("A", true), pal("B", false), pal("C", true)});
  frame();
  EXPECT_TRUE(zt::textCached("Tôi · 2/3 bạn online", 10, {255, 255, 255, 255}, false));
  clickAt(770, 330);
  frame();
  EXPECT_FALSE(friendDlg.open);
  // The window has no place outside the lobby and the room.
  friendDlg.open = true;
  scene = Scene::Shop;
  frame();
  EXPECT_FALSE(friendDlg.open);
}

}  // namespace
