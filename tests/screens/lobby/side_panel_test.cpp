// The lobby's side panel: tabs and badge, the friend list's order, buttons
// and pages, the guild tab's refresh and scrolling, the users tab with the
// ladder standing.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "support/lobby_fixture.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"

namespace {

// Text colour of the panel's ordinary lines. It differs from the highlight of the player's own
// row, so a colour check also tells which style was used.
const Color kInk{234, 252, 255, 255};
const Color kSoft{159, 196, 240, 255};

// Builds an entry as the friend and request lists hold it. The "zedire" flag is what the "on"
// counts in the friends and guild tabs add up.
json named(const std::string& name, bool online = false) { return {{"name", name}, {"zedire", online}}; }

// Drives the panel with no server behind it: state is written straight into the globals, one frame
// is drawn, and then pixels, text and queued messages are checked. Replies never arrive, so lists
// change only when a test changes them.
class SidePanel : public zt::LobbyTest {
 protected:
  // Logged in by default, because guests get a login hint in place of the friends and guild tabs.
  // The empty profile keeps ladder and guild data out unless a test adds them.
  void SetUp() override {
    LobbyTest::SetUp();
    loggedIn = true;
    myName = "Me";
    PROF = json::object();
  }
  // Draws before nextFrame(), so input set by the caller is still current when the panel reads it.
  // The wheel is zeroed afterwards so that one scroll acts on a single frame.
  void frame() {
    clear();
    drawLobbySidePanel();
    nextFrame();
    in.wheel = 0;
  }
  // A press at (x, y) this frame.
  void press(int x, int y) {
    mouse(x, y, true);
    frame();
  }
  // A completed click (button released) at (x, y) this frame.
  void release(int x, int y) {
    mouse(x, y);
    in.click = true;
    frame();
  }
  // Top of list row k, shared by the friends and users tabs. Rows are 23 pixels apart: row 0
  // starts at 289, row 3 at 289 + 69 = 358.
  static int rowY(int k) { return 289 + 23 * k; }
};

TEST_F(SidePanel, BadgeCountsRequestsAndUnreadWhispersAndGoesAtZero) {
  mouse(600, 10);
  friendsState.friendIncoming = json::array({named("A")});
  // The badge adds requests to unread whispers: 1 + 2 + 0 = 3. An entry with a zero count adds
  // nothing.
  pmUnread = {{"Lan", 2}, {"Bảo", 0}};
  frame();
  const uint32_t red = zt::argb({255, 59, 59, 255});
  EXPECT_EQ(pixel(112, 263), red);
  EXPECT_TRUE(drawn("3", 9, {255, 255, 255, 255}, true));

  friendsState.friendIncoming = json::array();
  pmUnread.clear();
  frame();
  EXPECT_NE(pixel(112, 263), red);
}

TEST_F(SidePanel, TabPressSwitchesAndAsksForItsList) {
  press(100, 270);
  EXPECT_EQ(sideTab, 1);
  EXPECT_EQ(sent("friends").size(), 1u);
  // Pressing the open tab again asks for nothing.
  press(100, 270);
  // sent() accumulates over the whole test, so an unchanged size means that no new message went
  // out.
  EXPECT_EQ(sent("friends").size(), 1u);
  press(150, 270);
  EXPECT_EQ(sideTab, 2);
  EXPECT_EQ(sent("guild").size(), 1u);
  // No tab reacts under an overlay.
  overlayOpen = true;
  press(50, 270);
  EXPECT_EQ(sideTab, 2);
}

TEST_F(SidePanel, GuestsSeeTheLoginHintInFriendsAndGuildTabs) {
  loggedIn = false;
  sideTab = 1;
  frame();
  EXPECT_TRUE(drawn("kết bạn nhé!", 12, kInk, true));
  sideTab = 2;
  frame();
  EXPECT_TRUE(drawn(" vào hội nhé!", 12, kInk, true));
  // Drawing the guild tab normally asks for the guild at once; for a guest it must not.
  EXPECT_TRUE(sent("guild").empty());
}

TEST_F(SidePanel, FriendListShowsRequestsFirstAndOwnRequestsLast) {
  sideTab = 1;
  friendsState.friendIncoming = json::array({named("Tuấn")});
  friendsState.friendList = json::array({named("Lan", true), named("Bảo")});
  friendsState.friendOutgoing = json::array({named("Quỳnh")});
  mouse(600, 10);
  frame();
  EXPECT_TRUE(drawn("chờ", 9, kSoft, false));
  // Requests in either direction are left out of this count: four rows are listed, but two are
  // friends.
  EXPECT_TRUE(drawn("2 bạn · 1 on", 10, kInk, true));

  // Row 0 is the request: a press opens its profile.
  press(60, rowY(0) + 5);
  EXPECT_EQ(panel, Panel::Profile);
  EXPECT_EQ(userView.name, "Tuấn");
  // Row 1 is the first friend: its popup opens at the mouse.
  press(60, rowY(1) + 5);
  EXPECT_EQ(friendDlg.menuName, "Lan");
  EXPECT_EQ(friendDlg.menuX, 60);
  EXPECT_EQ(friendDlg.menuY, rowY(1) + 5);
  // The last row is the player's own request.
  press(60, rowY(3) + 5);
  EXPECT_EQ(userView.name, "Quỳnh");
}

// Buttons act on the completed click while rows act on the press, and both share the same pixels.
// The row therefore has to ignore presses that land on a button, or answering a request would also
// open its profile.
TEST_F(SidePanel, RequestButtonsAnswerAndNeverOpenTheRow) {
  sideTab = 1;
  friendsState.friendIncoming = json::array({named("Tuấn")});
  release(130, rowY(0) + 8);
  ASSERT_EQ(sent("friend").size(), 1u);
  EXPECT_EQ(sent("friend")[0], (json{{"t", "friend"}, {"op", "accept"}, {"name", "Tuấn"}}));
  release(150, rowY(0) + 8);
  // Accepting does not remove the row locally, so the decline button is still there for the second
  // click.
  ASSERT_EQ(sent("friend").size(), 2u);
  EXPECT_EQ(sent("friend")[1]["op"], "decline");

  press(130, rowY(0) + 8);
  press(150, rowY(0) + 8);
  EXPECT_EQ(panel, Panel::None);
  EXPECT_TRUE(userView.name.empty());
}

TEST_F(SidePanel, UnreadWhispersShowOnTheFriendsRow) {
  sideTab = 1;
  friendsState.friendList = json::array({named("Lan", true)});
  pmUnread["Lan"] = 4;
  mouse(600, 10);
  frame();
  EXPECT_TRUE(drawn("4", 10, {255, 255, 255, 255}, true));
  EXPECT_EQ(pixel(142, rowY(0) + 10), zt::argb({255, 59, 59, 255}));
}

TEST_F(SidePanel, FriendPageFollowsAShrinkingList) {
  sideTab = 1;
  json list = json::array();
  for (int i = 0; i < 25; ++i) list.push_back(named("F" + std::to_string(i)));
  friendsState.friendList = list;
  friendPage = 2;
  frame();
  // Pages count from 0. 25 friends still reach page 2, so it is kept; 15 end at page 1, and an
  // empty list falls back to page 0 rather than below it.
  EXPECT_EQ(friendPage, 2);
  list.erase(list.begin() + 15, list.end());
  friendsState.friendList = list;
  frame();
  EXPECT_EQ(friendPage, 1);
  friendsState.friendList = json::array();
  frame();
  EXPECT_EQ(friendPage, 0);
  EXPECT_TRUE(drawn("Chưa có bạn bè.", 11, kInk, false));
}

TEST_F(SidePanel, GuildTabAsksAtMostEveryTwentySeconds) {
  sideTab = 2;
  frame();
  EXPECT_EQ(sent("guild").size(), 1u);
  // The time of asking is stored, not that of a reply, so an unanswered request also holds back
  // the next one. The limit is exclusive: 20000 ms later is still too early, 20001 ms asks again.
  EXPECT_EQ(guildState.guildInfoAt, 100000u);
  platform::advanceTestTicks(20000);
  frame();
  EXPECT_EQ(sent("guild").size(), 1u);
  platform::advanceTestTicks(1);
  frame();
  EXPECT_EQ(sent("guild").size(), 2u);
}

TEST_F(SidePanel, NoGuildOffersCreateSearchAndCancellingTheApplication) {
  sideTab = 2;
  // Marks the guild info as just fetched, so the tab's own refresh does not add to the messages
  // counted below.
  guildState.guildInfoAt = nowTicks();
  guildState.guildApplied = {{"name", "Rồng Xanh"}};
  release(100, 430);
  ASSERT_EQ(sent("guild").size(), 1u);
  EXPECT_EQ(sent("guild")[0], (json{{"t", "guild"}, {"op", "cancel"}}));
  release(100, 460);
  EXPECT_EQ(modal, Dialog::GuildCreate);
  closeDialog();
  release(100, 495);
  EXPECT_EQ(modal, Dialog::GuildSearch);
  EXPECT_EQ(sent("guild").size(), 2u);
}

TEST_F(SidePanel, MemberListScrollsOnlyUnderTheMouseAndStaysInItsPages) {
  sideTab = 2;
  guildState.guildInfoAt = nowTicks();
  json members = json::array();
  for (int i = 0; i < 20; ++i) members.push_back({{"name", "M" + std::to_string(i)}, {"role", "member"}});
  members[0]["role"] = "master";
  members[0]["zedire"] = true;
  guildState.myGuild = {{"name", "Rồng Xanh"}, {"list", members}};
  struct Step {
    // Scrolling down is negative and moves by the wheel amount, clamped to pages 0 to 2 for 20
    // members: 0 + 1 = 1, then 1 + 5 stops at 2. The next two steps miss the list, to its left and
    // above it, and leave the page alone. At y 518 the mouse is inside again, and 2 - 9 stops at
    // 0.
    int x, y, wheel, page;
  } steps[] = {{100, 400, -1, 1}, {100, 400, -5, 2}, {20, 400, 9, 2}, {100, 300, 9, 2}, {100, 518, 9, 0}, {100, 400, 3, 0}};
  for (const Step& s : steps) {
    mouse(s.x, s.y);
    in.wheel = s.wheel;
    frame();
    EXPECT_EQ(memberPage, s.page) << s.x << "," << s.y << " " << s.wheel;
  }
  EXPECT_TRUE(drawn("Trưởng", 9, {255, 225, 138, 255}, false));
  EXPECT_TRUE(drawn("20 người · 1 on", 10, kInk, true));
  // The header opens the guild panel.
  press(100, 295);
  EXPECT_EQ(panel, Panel::MyInfo);
}

TEST_F(SidePanel, GuestInTheUserListHasNoProfile) {
  channelUsers = json::array({{{"name", "Khách 12"}, {"guest", true}}, {{"name", "Lan"}, {"pid", "u2"}}});
  // The online line is checked against this separate counter, which is set alongside the list.
  channelUserCount = 2;
  press(60, rowY(0) + 5);
  EXPECT_EQ(toastText, "Khách chưa có trang thông tin.");
  EXPECT_EQ(panel, Panel::None);
  press(60, rowY(1) + 5);
  EXPECT_EQ(userView.name, "Lan");
  EXPECT_TRUE(drawn("2 online", 10, kInk, true));
}

TEST_F(SidePanel, OwnRowIsHighlighted) {
  // The own row is found by "pid", not by name: myName is "Me" here, yet the row called "Mình" is
  // highlighted.
  myPid = "u2";
  channelUsers = json::array({{{"name", "Lan"}, {"pid", "u1"}}, {{"name", "Mình"}, {"pid", "u2"}}});
  frame();
  EXPECT_TRUE(drawn("Mình", 9, {255, 225, 74, 255}, true));
  EXPECT_TRUE(drawn("Lan", 9, kInk, true));
}

TEST_F(SidePanel, LadderLookShowsTheStandingAndAsksEveryMinute) {
  lobbyLadderLook = true;
  PROF = {{"lad", {{"g", 3}, {"wp", 1250}, {"next", 1500}, {"rank", 0}}}};
  json users = json::array();
  for (int i = 0; i < 14; ++i) users.push_back({{"name", "U" + std::to_string(i)}});
  channelUsers = users;
  // Deliberately past the end, to show that drawing pulls the page back into range.
  usersPage = 5;
  mouse(600, 10);
  frame();
  EXPECT_EQ(requested(), std::vector<std::string>{"/api/ladder"});
  EXPECT_TRUE(drawn("Xếp hạng mùa >", 11, {255, 255, 255, 255}, true));
  EXPECT_TRUE(drawn("Điểm 1250 / 1500", 11, {255, 255, 255, 255}, true));
  // Six users a page from y 381: 14 users make three pages.
  EXPECT_EQ(usersPage, 2);
  platform::advanceTestTicks(60000);
  frame();
  // Exactly 60000 ms after the first request is still too early; one more millisecond triggers the
  // second.
  EXPECT_EQ(requested().size(), 1u);
  platform::advanceTestTicks(1);
  frame();
  EXPECT_EQ(requested().size(), 2u);

  // The newer reply's rank wins over the profile's.
  ladder.info = {{"ok", true}, {"lad", {{"rank", 7}, {"next", 2000}}}};
  frame();
  // The line shrinks, then is cut to the column's width.
  bool rankShown = false;
  // The final size and the cut-off point depend on the text's width, so each size is searched for
  // the start of the line only.
  for (int size = 9; size <= 11; ++size)
    for (const std::string& t : zt::cachedTexts(size, {255, 255, 255, 255}, true))
      rankShown |= t.starts_with("Hạng 7 · ");
  EXPECT_TRUE(rankShown);
  // The reply is merged field by field: it carries "next" but no "wp", so 2000 replaces 1500 while
  // 1250 still comes from the profile.
  EXPECT_TRUE(drawn("Điểm 1250 / 2000", 11, {255, 255, 255, 255}, true));

  // The rank line opens the ladder page with the top list.
  press(60, 345);
  EXPECT_EQ(panel, Panel::MyInfo);
  EXPECT_EQ(myInfoPage, "lad");
  EXPECT_TRUE(ladder.showTop);
  closePanel();
  // Higher up in the standing the press opens the ladder page without the top list, so showTop
  // must be reset and not keep the value from the press before.
  press(60, 320);
  EXPECT_FALSE(ladder.showTop);
}

TEST_F(SidePanel, OutsideTheLadderLookTenUsersAPageWithoutStanding) {
  json users = json::array();
  for (int i = 0; i < 14; ++i) users.push_back({{"name", "U" + std::to_string(i)}});
  channelUsers = users;
  usersPage = 5;
  frame();
  // Without the standing there is room for ten rows, so 14 users fill two pages and page 5 becomes
  // 1, where the ladder look would stop at 2.
  EXPECT_EQ(usersPage, 1);
  EXPECT_TRUE(requested().empty());
}

}  // namespace
