// Shop, social and adventure calls, messages and pushes over the real lobby
// link against the loopback server, whose canned replies check the frame
// each call arrived as.
#include "bnet/feature_frames.h"
#include "bnet/features/features.h"
#include "frames/frames.h"
#include "net/bnet_fixture.h"

namespace {

using zt::BNetTest;

// The server's answer per opcode, given only when the request bytes after
// the id are the ones the call must produce.
ts::Reply canned(uint16_t opcode, uint32_t, std::string_view rest) {
  struct Canned {
    uint16_t opcode;
    std::string rest;  // hex
    const char* body;
  };
  static const Canned kCanned[] = {
      {0x0504, "02 68 31 04 00 00 00", R"({"ok":true,"coins":90,"item":"h1"})"},
      {0x0440, "02 42 6F", R"({"ok":true,"user":{"name":"Bo","level":5}})"},
      {0x0A02, "03 67 65 74 00 00 00 00 00 00 00 00 00 00 00", R"({"ok":true,"rpg":{"bag":[]}})"},
  };
  for (const Canned& c : kCanned)
    if (c.opcode == opcode) {
      if (hexOf(rest) != c.rest) return {false, "WRONG_FRAME", ""};
      return {true, "", c.body};
    }
  return {false, "NO_CANNED_REPLY", ""};
}

class LobbyFeaturesLink : public BNetTest {
 protected:
  void SetUp() override {
    BNetTest::SetUp();
    bnet::forget_friends();
  }
  void startCanned() {
    ts::ProtocolOptions o;
    o.onRequest = canned;
    start(o);
    loggedIn();
  }
  json call(const std::string& method, const std::string& path, const json& body, int wantStatus) {
    auto job = client->request(method, path, body);
    EXPECT_TRUE(done(job)) << path;
    EXPECT_EQ(job->status, wantStatus) << path << " " << job->result.dump();
    return job->result;
  }
  size_t friendsEvents() { return eventsOf("friends").size(); }

  const std::string kList = R"({"friends":[{"name":"Bob","zedire":true},{"name":"alice","zedire":true}]})";
};

TEST_F(LobbyFeaturesLink, ShopBuyAndLoudspeaker) {
  startCanned();
  EXPECT_EQ(call("POST", "/api/shop/buy", {{"itemId", "h1"}, {"qty", 2}}, 200),
            json({{"ok", true}, {"coins", 90}, {"item", "h1"}}));
  ASSERT_TRUE(client->send({{"t", "mega"}, {"text", "xin chào"}, {"itemId", "m1"}}));
  ASSERT_TRUE(proto->waitFor([&] { return framesOf(0x020C) == 1; }));
  std::string want;
  bnet::put_str(want, "", 32);
  bnet::put_str(want, "xin chào", 400);
  bnet::put_str(want, "", 32);
  bnet::put_str(want, "m1", 32);
  EXPECT_EQ(hexOf(proto->framesOf(0x020C)[0].payload), hexOf(want));
}

TEST_F(LobbyFeaturesLink, UserProfileFriendsAndPresence) {
  startCanned();
  EXPECT_EQ(call("GET", "/api/user?name=Bo", nullptr, 200), json({{"ok", true}, {"user", {{"name", "Bo"}, {"level", 5}}}}));
  proto->toLobby(0x0402, ts::write_friend_list(kList));
  ASSERT_TRUE(pump([&] { return friendsEvents() == 1; }));
  proto->toLobby(0x0406, ts::write_presence({"Bob", true, "", "R1", false, "c1", 0}));
  ASSERT_TRUE(pump([&] { return friendsEvents() == 2; }));
  const json list = eventsOf("friends")[1]["friends"];
  EXPECT_EQ(list[0]["name"], "alice");
  EXPECT_EQ(list[1]["room"], "R1");
  ASSERT_TRUE(client->send({{"t", "pm"}, {"to", "Bob"}, {"text", "hi"}}));
  EXPECT_TRUE(proto->waitFor([&] { return framesOf(0x0410) == 1; }));
}

TEST_F(LobbyFeaturesLink, AdventureCallsAndResult) {
  startCanned();
  EXPECT_EQ(call("POST", "/api/rpgeq", {{"op", "get"}}, 200), json({{"ok", true}, {"rpg", {{"bag", json::array()}}}}));
  // A body of the wrong shape is answered at once and never sent.
  EXPECT_EQ(call("POST", "/api/rpgeq", {{"op", 5}}, 400), json({{"ok", false}, {"error", "BAD_REQUEST"}}));
  EXPECT_EQ(call("POST", "/api/rpgbox", json::array(), 400), json({{"ok", false}, {"error", "BAD_REQUEST"}}));
  EXPECT_EQ(framesOf(0x0A02), 1u);
  EXPECT_EQ(framesOf(0x0A03), 0u);
  bnet::RpgResultRec rec;
  rec.map = "T1";
  rec.won = true;
  proto->toLobby(0x0A80, ts::write_rpg_result(rec));
  ASSERT_TRUE(pump([&] { return !eventsOf("rpg_result").empty(); }));
  EXPECT_EQ(eventsOf("rpg_result")[0]["map"], "T1");
}

// The kept friend list belongs to the account it came for: it outlives
// closed links, logouts and new logins of that account, and is dropped when
// another account logs in on this client.
TEST_F(LobbyFeaturesLink, FriendListOutlivesTheSessionsOfItsAccountOnly) {
  startCanned();
  proto->addAccount("bo", "secret2");
  proto->toLobby(0x0402, ts::write_friend_list(kList));
  ASSERT_TRUE(pump([&] { return friendsEvents() == 1; }));
  client->wsClose();
  EXPECT_FALSE(bnet::friend_cache.is_null());
  loggedIn();  // the same account on a new link
  proto->toLobby(0x0406, ts::write_presence({"Bob", false, "", "", false, "", 9}));
  ASSERT_TRUE(pump([&] { return friendsEvents() == 2; }));
  EXPECT_EQ(eventsOf("friends")[1]["friends"][1]["name"], "Bob");

  auto other = login("bo", "secret2");
  ASSERT_TRUE(done(other));
  ASSERT_EQ(other->status, 200);
  EXPECT_TRUE(bnet::friend_cache.is_null());
  proto->toLobby(0x0406, ts::write_presence({"Bob", true, "", "", false, "", 0}));
  EXPECT_TRUE(never([&] { return friendsEvents() > 2; }));
}

// Two clients in one process decode their friend lists and presences on
// their own I/O threads at once; the kept list is shared and stays whole.
TEST_F(LobbyFeaturesLink, TwoClientsDecodeFriendListsAtOnce) {
  startCanned();
  proto->addAccount("bo", "secret2");
  BNetEndpoint ep;
  ep.lobbyHost = "127.0.0.1";
  ep.lobbyPort = proto->port();
  ep.pin = proto->pin();
  ep.openLimit = std::chrono::milliseconds(3000);
  Net second(ep);
  auto job = second.request("POST", "/api/login", {{"username", "bo"}, {"password", "secret2"}});
  ASSERT_TRUE(done(job));
  ASSERT_EQ(job->status, 200);
  constexpr size_t kRounds = 200;
  for (size_t i = 0; i < kRounds; ++i) {
    proto->toLobby(0x0402, ts::write_friend_list(kList));
    proto->toLobby(0x0406, ts::write_presence({"Bob", i % 2 == 0, "", "R1", false, "c1", 0}));
  }
  size_t secondLists = 0;
  ASSERT_TRUE(pump([&] {
    json ev;
    while (second.poll(ev))
      if (ev.value("t", "") == "friends") ++secondLists;
    return friendsEvents() == 2 * kRounds && secondLists == 2 * kRounds;
  }, 30000)) << friendsEvents() << " " << secondLists;
  for (const json& list : eventsOf("friends")) EXPECT_EQ(list["friends"].size(), 2u);
}

}  // namespace
