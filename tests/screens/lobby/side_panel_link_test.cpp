// The side panel against the loopback test server over TLS: the demo
// account's friend list, a friend coming online, whispers and a present
// pushed by the server, a request accepted from the panel, and the guild.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/common.h"
#include "community/community.h"
#include "demo/social/social.h"
#include "input/input.h"
#include "link/link.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "shop/shop.h"
#include "support/lobby_fixture.h"
#include "support/server_link.h"

namespace {

const Color kRowInk{234, 252, 255, 255};

class SidePanelLink : public zt::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    ts::ProtocolOptions opts;
    ts::addDemoSocial(opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); });
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"An","level":7})");
    zt::linkTo(*proto);
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    LobbyTest::TearDown();
  }
  bool until(const std::function<bool()>& pred) { return zt::pumpUntil(pred); }
  void logIn() {
    ASSERT_TRUE(zt::logInAs("an", "secret1"));
    myName = "An";
  }
  void panelFrame(int x, int y, bool click) {
    nextFrame();
    mouse(x, y);
    in.click = click;
    clear();
    drawLobbySidePanel();
  }

  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(SidePanelLink, ServersFriendPushesFillTheFriendsTab) {
  logIn();
  sideTab = 1;
  friendsRequest();
  // The list, then Bảo coming online, two whispers from Lan and a present.
  ASSERT_TRUE(until([] { return pendingGifts.size() == 1 && pmUnread["Lan"] == 2; }));
  ASSERT_EQ(friendsState.friendList.size(), 4u);
  // The network layer keeps the list in display order, online friends first.
  bool baoOnline = false;
  for (const json& f : friendsState.friendList) baoOnline |= f["name"] == "Bảo" && f["zedire"] == true;
  EXPECT_TRUE(baoOnline);
  EXPECT_EQ(pmLog["Lan"].back().text, "Mình chờ nhé!");
  EXPECT_EQ(pendingGifts[0]["from"], "Minh");

  panelFrame(600, 10, false);
  // One request and two unread whispers behind the tab.
  EXPECT_TRUE(zt::textCached("3", 9, {255, 255, 255, 255}, true));
  EXPECT_TRUE(zt::textCached("Tuấn", 9, kRowInk, true));
  EXPECT_TRUE(zt::textCached("Lan", 9, kRowInk, true));
  EXPECT_TRUE(zt::textCached("4 bạn · 3 on", 10, kRowInk, true));

  // Accepting the request from the panel: the server answers and resends.
  panelFrame(130, 289 + 8, true);
  ASSERT_TRUE(until([] { return friendsState.friendIncoming.empty() && friendsState.friendList.size() == 5; }));
  EXPECT_EQ(toastText, "Bạn và Tuấn đã là bạn bè!");
}

TEST_F(SidePanelLink, GuildTabShowsTheDemoGuild) {
  logIn();
  sideTab = 2;
  panelFrame(600, 10, false);
  ASSERT_TRUE(until([] { return guildState.myGuild.is_object(); }));
  EXPECT_EQ(PROF["guild"], "Rồng Xanh");
  panelFrame(600, 10, false);
  EXPECT_TRUE(zt::textCached("Rồng Xanh", 12, {255, 225, 138, 255}, true));
  EXPECT_TRUE(zt::textCached("5 người · 3 on", 10, kRowInk, true));
}

}  // namespace
