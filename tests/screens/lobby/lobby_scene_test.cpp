// The lobby frame: its polls, the channel banner, the player card and the
// way from the card to the personal-info screen.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "support/lobby_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"

namespace {

const Color kCardInk{10, 45, 87, 255};

class LobbyScene : public zt::LobbyTest {
 protected:
  void frame() {
    nextFrame();
    clear();
    sceneLobby();
  }
};

TEST_F(LobbyScene, ChannelUsersAreAskedEveryFiveSecondsFriendsEveryFifteenWhenLoggedIn) {
  frame();
  EXPECT_EQ(sent("channel_users").size(), 1u);  // the stamp starts at 0
  EXPECT_TRUE(sent("friends").empty());         // a guest has no friends list
  platform::advanceTestTicks(5000);
  frame();
  EXPECT_EQ(sent("channel_users").size(), 1u);
  platform::advanceTestTicks(1);
  frame();
  EXPECT_EQ(sent("channel_users").size(), 2u);

  loggedIn = true;
  PROF = json::object();
  friendsState.friendPollAt = nowTicks();
  platform::advanceTestTicks(15000);
  frame();
  EXPECT_TRUE(sent("friends").empty());
  platform::advanceTestTicks(1);
  frame();
  EXPECT_EQ(sent("friends").size(), 1u);
  EXPECT_EQ(friendsState.friendPollAt, nowTicks());
  frame();
  EXPECT_EQ(sent("friends").size(), 1u);
}

TEST_F(LobbyScene, BannerNamesTheChannelOrTheGame) {
  frame();
  EXPECT_TRUE(drawn("ZINDRA RAZUZI", 13, {255, 200, 60, 255}, true));
  channel = {{"id", "3"}, {"tab", "free"}, {"name", "Kênh 3"}};
  frame();
  EXPECT_TRUE(drawn(channelTabTitle() + " · Kênh 3", 13, {255, 200, 60, 255}, true));
  rpgChannel = true;
  frame();
  EXPECT_TRUE(drawn("Anh hùng", 13, {255, 200, 60, 255}, true));
}

TEST_F(LobbyScene, WideBannerTitleScrollsInsideItsBox) {
  channel = {{"id", "3"}, {"tab", "free"}, {"name", "Một cái tên kênh thật là dài để phải chạy chữ"}};
  frame();
  // The box stays clipped: nothing of the title lands right of it.
  for (int y = 146; y < 165; ++y) EXPECT_EQ(pixel(180, y), 0xFF000000u) << y;
}

// A channel name of 1 MB runs through the banner as the canvas shows it:
// held to a line of the canvas, cut there with "…", measured and rendered
// at that length, the scroll over that width.
TEST_F(LobbyScene, ABannerOf1MbScrollsTheTitleHeldToTheCanvas) {
  std::string name;
  while (name.size() < 1000000) name += "Kênh rất dài của máy chủ ";
  channel = {{"id", "3"}, {"tab", "free"}, {"name", name}};
  gfx.textCache.clear();
  frame();
  const std::string title = channelTabTitle() + " · " + name;
  const int tw = gfx.textW(title, 13, true);
  EXPECT_LE(tw, 800);
  EXPECT_GT(tw, 700);
  bool drawnHeld = false;
  for (const auto& [key, tex] : gfx.textCache) {
    EXPECT_LT(key.size(), 4 * lineHold(800) + 20);
    EXPECT_LE(tex.w / gfx.uiScale, 800.f);
    drawnHeld = drawnHeld || (key.find(channelTabTitle() + " · Kênh rất dài") != std::string::npos &&
                              key.ends_with("\xE2\x80\xA6"));
  }
  EXPECT_TRUE(drawnHeld);
  for (int y = 146; y < 165; ++y) EXPECT_EQ(pixel(180, y), 0xFF000000u) << y;
}

TEST_F(LobbyScene, GuestCardShowsTheNameAndGuestMark) {
  myName = "Khách 12";
  frame();
  EXPECT_TRUE(drawn("Khách 12", 14, kCardInk, true));
  EXPECT_TRUE(drawn("Chơi khách", 11, kCardInk, false));
}

TEST_F(LobbyScene, PlayerCardLevelDefaultsToWinsPlusOneAndRateIsOfGamesPlayed) {
  loggedIn = true;
  myName = "An";
  PROF = {{"stats", {{"wins", 3}, {"played", 8}}}};
  frame();
  EXPECT_TRUE(drawn("Lv. 4", 11, kCardInk, true));
  EXPECT_TRUE(drawn("37.5%", 10, {255, 255, 255, 255}, true));
  EXPECT_TRUE(drawn("An", 9, kCardInk, true));
  // The bar's fill: 37.5 × 86 / 100 = 32 pixels from x 81.
  EXPECT_EQ(pixel(90, 236), 0xFFFFC43Cu);
  EXPECT_NE(pixel(120, 236), 0xFFFFC43Cu);

  PROF = {{"level", 20}, {"stats", {{"wins", 0}, {"played", 0}}}};
  frame();
  EXPECT_TRUE(drawn("Lv. 20", 11, kCardInk, true));
  EXPECT_TRUE(drawn("0.0%", 10, {255, 255, 255, 255}, true));
}

TEST_F(LobbyScene, GuildMarkBoxOnlyWithoutALadderBadge) {
  loggedIn = true;
  PROF = {{"lad", {{"g", 4}, {"hide", false}}}};
  frame();
  EXPECT_NE(pixel(54, 212), 0xFF3A76D0u);
  PROF = {{"lad", {{"g", 4}, {"hide", true}}}};
  frame();
  EXPECT_EQ(pixel(54, 212), 0xFF3A76D0u);
  showDeco = false;
  frame();
  EXPECT_NE(pixel(54, 212), 0xFF3A76D0u);
}

TEST_F(LobbyScene, CardPressOpensPersonalInfoOnlyWithoutAnOverlay) {
  loggedIn = true;
  myName = "Lê An";
  PROF = json::object();
  overlayOpen = true;
  nextFrame();
  mouse(100, 220, true);
  sceneLobby();
  EXPECT_EQ(panel, Panel::None);
  overlayOpen = false;
  myInfo.tab = 3;
  myInfo.slotFilter = {"x"};
  nextFrame();
  mouse(100, 220, true);
  sceneLobby();
  EXPECT_EQ(panel, Panel::MyInfo);
  EXPECT_EQ(myInfo.tab, 0);
  EXPECT_TRUE(myInfo.slotFilter.empty());
  EXPECT_EQ(bioField.maxLen, 80u);
  EXPECT_TRUE(clickTaken);
  std::vector<std::string> asked = requested();
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked[asked.size() - 2], "/api/profile");
  EXPECT_EQ(asked.back(), "/api/user?name=L%C3%AA%20An");
  // The user page is kept only from a successful answer.
  pendingCalls.back().callback({{"ok", false}, {"user", {{"name", "x"}}}});
  EXPECT_TRUE(myInfo.user.is_null());
  pendingCalls.back().callback({{"ok", true}, {"user", {{"name", "Lê An"}}}});
  EXPECT_EQ(myInfo.user["name"], "Lê An");
}

TEST_F(LobbyScene, PersonalInfoNeedsAnAccount) {
  openMyInfo(1);
  EXPECT_EQ(panel, Panel::None);
  EXPECT_EQ(toastText, "Hãy đăng nhập để có trang cá nhân.");
  EXPECT_TRUE(requested().empty());
}

TEST_F(LobbyScene, DemoLobbyDrawsItsRoomsOverTheStage) {
  loadDemo();
  roomList = json::array({zt::roomRow("101", "FFA")});
  frame();
  // The demo stage and a lit room slot under no mouse: the plain slot body.
  EXPECT_NE(pixel(400, 20), 0xFF000000u);
  EXPECT_EQ(pixel(218 + 5, 125 + 8), 0xFF2860AAu);
}

}  // namespace
