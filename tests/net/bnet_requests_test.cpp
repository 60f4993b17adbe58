// REST calls over the lobby link: request ids, reply statuses, the profile.
#include "net/bnet_fixture.h"

namespace {

using zt::BNetTest;

// Stands in for a feature translator: paths under "/api/t/" become frame
// 0x0F00 {id, the rest of the path}.
bool testTranslator(const std::string&, const std::string& path, const json&, uint32_t id, std::string& out) {
  if (path.rfind("/api/t/", 0) != 0) return false;
  std::string b;
  bnet::put_fixed(b, id);
  out = bnet::make_frame(0x0F00, b + path.substr(7));
  return true;
}

// Answers by the word the translator put after the id.
ts::Reply scriptedReply(uint16_t, uint32_t, std::string_view word) {
  if (word == "ok") return {true, "", R"({"ok":true,"v":1})"};
  if (word == "bad") return {false, "BAD_LOGIN", ""};
  if (word == "tok") return {false, "TOKEN_INVALID", ""};
  if (word == "rate") return {false, "RATE_LIMITED", ""};
  if (word == "junk") return {true, "", "not json"};
  if (word == "empty") return {false, "", ""};
  return {true, "", "{}", true};  // "hold": no answer
}

class RequestTest : public BNetTest {
 protected:
  void startScripted() {
    ts::ProtocolOptions o;
    o.onRequest = scriptedReply;
    start(o);
    client->bnet->setRestTranslator(testTranslator);
  }
  // Request ids the server saw, in order.
  std::vector<uint32_t> ids() {
    std::vector<uint32_t> out;
    for (const ts::Frame& f : proto->framesOf(0x0F00)) {
      bnet::Reader r = bnet::reader(f.payload);
      uint32_t id = 0;
      bnet::read_fixed(r, id);
      out.push_back(id);
    }
    return out;
  }
};

TEST_F(RequestTest, RepliesBecomeStatusesAndResults) {
  startScripted();
  loggedIn();
  struct Case {
    const char* path;
    int status;
    json result;
  } cases[] = {
      {"/api/t/ok", 200, {{"ok", true}, {"v", 1}}},
      {"/api/t/bad", 400, {{"ok", false}, {"error", "BAD_LOGIN"}}},
      {"/api/t/tok", 401, {{"ok", false}, {"error", "TOKEN_INVALID"}}},
      {"/api/t/rate", 429, {{"ok", false}, {"error", "RATE_LIMITED"}}},
      {"/api/t/junk", 200, {{"ok", false}, {"error", "BAD_REPLY"}}},
      {"/api/t/empty", 400, {{"ok", false}, {"error", ""}}},
  };
  for (const Case& c : cases) {
    auto job = client->request("POST", c.path, {{"x", 1}});
    ASSERT_TRUE(done(job)) << c.path;
    EXPECT_EQ(job->status, c.status) << c.path;
    EXPECT_EQ(job->result, c.result) << c.path;
  }
}

TEST_F(RequestTest, IdsCountEveryGeneralCall) {
  startScripted();
  // Logged out: a call a translator takes fails at once, one it does not
  // take is not yet supported; both use up an id.
  auto early = client->request("GET", "/api/t/ok", nullptr);
  auto unknown = client->request("GET", "/api/nothing", nullptr);
  EXPECT_TRUE(early->done && unknown->done);
  EXPECT_EQ(early->status, 503);
  EXPECT_EQ(early->result, json({{"ok", false}, {"error", "NET_ERROR"}}));
  EXPECT_EQ(unknown->status, 501);
  EXPECT_EQ(unknown->result, json({{"ok", false}, {"error", "TEST_NOT_YET"}}));
  EXPECT_EQ(proto->server().sessions(), 0);

  loggedIn();
  auto a = client->request("GET", "/api/t/ok", nullptr);
  auto b = client->request("GET", "/api/t/bad", nullptr);
  ASSERT_TRUE(done(a) && done(b));
  EXPECT_EQ(ids(), (std::vector<uint32_t>{3, 4}));
}

TEST_F(RequestTest, StrayAndRepeatedRepliesFinishNothing) {
  startScripted();
  loggedIn();
  auto held = client->request("GET", "/api/t/hold", nullptr);  // id 1
  ASSERT_TRUE(proto->waitFor([&] { return ids().size() == 1; }));
  proto->toLobby(0x0007, ts::wire::reply(99, true, "", "{}"));
  proto->toLobby(0x0007, std::string("\x01\x00", 2));  // cut short: ignored
  EXPECT_TRUE(never([&] { return held->done.load(); }));
  proto->toLobby(0x0007, ts::wire::reply(1, true, "", R"({"n":1})"));
  proto->toLobby(0x0007, ts::wire::reply(1, true, "", R"({"n":2})"));
  ASSERT_TRUE(done(held));
  EXPECT_EQ(held->result, json({{"n", 1}}));
}

TEST_F(RequestTest, LinkLossFailsWaitingCalls) {
  startScripted();
  client->wsConnect();
  loggedIn();
  auto held = client->request("GET", "/api/t/hold", nullptr);
  ASSERT_TRUE(proto->waitFor([&] { return ids().size() == 1; }));
  proto->dropLobby();
  ASSERT_TRUE(done(held));
  EXPECT_EQ(held->status, 503);
  EXPECT_EQ(held->result, json({{"ok", false}, {"error", "NET_ERROR"}}));
  // The shell was told, once.
  EXPECT_TRUE(client->linkLost.exchange(false));
  EXPECT_FALSE(client->connected);
}

TEST_F(BNetTest, ProfileIsAskedForWhileLoggedIn) {
  start();
  loggedIn();
  auto a = client->request("GET", "/api/profile", nullptr);
  auto b = client->request("GET", "/api/profile?fresh=1", nullptr);
  ASSERT_TRUE(done(a) && done(b));
  for (auto& job : {a, b}) {
    EXPECT_EQ(job->status, 200);
    EXPECT_EQ(job->result, json({{"ok", true}, {"profile", {{"name", "an"}, {"gold", 100}}}}));
  }
  EXPECT_EQ(framesOf(0x020D), 2u);

  // Unasked, a valid profile is an event and an invalid one is dropped.
  proto->toLobby(0x020E, ts::wire::profile("not json"));
  proto->toLobby(0x020E, ts::wire::profile(R"({"gold":5})"));
  ASSERT_TRUE(pump([&] { return !eventsOf("profile").empty(); }));
  EXPECT_EQ(eventsOf("profile"), (std::vector<json>{{{"t", "profile"}, {"profile", {{"gold", 5}}}}}));
}

TEST_F(BNetTest, EmptyProfileAnswersWithBadReply) {
  ts::ProtocolOptions o;
  o.before = [](ts::Peer& p, const ts::Frame& f) {
    if (f.opcode != 0x020D) return false;
    p.send(0x020E, "");
    return true;
  };
  start(o);
  loggedIn();
  auto job = client->request("GET", "/api/profile", nullptr);
  ASSERT_TRUE(done(job));
  EXPECT_EQ(job->status, 400);
  EXPECT_EQ(job->result, json({{"ok", false}, {"error", "BAD_REPLY"}}));
}

TEST_F(BNetTest, SavedTokenResumesThroughTheProfile) {
  start();
  proto->addToken("saved", "an");
  client->token = "saved";
  auto job = client->request("GET", "/api/profile", nullptr);
  ASSERT_TRUE(done(job));
  EXPECT_EQ(job->status, 200);
  // A resume does not hand a token back to its caller.
  EXPECT_EQ(job->result, json({{"ok", true}, {"profile", {{"name", "an"}, {"gold", 100}}}}));
  EXPECT_EQ(framesOf(0x0103), 1u);
  EXPECT_EQ(framesOf(0x020D), 0u);

  // Without a token the profile is an ordinary path (no translator takes it).
  client.reset();
  connectTo("127.0.0.1", proto->port(), proto->pin());
  auto none = client->request("GET", "/api/profile", nullptr);
  EXPECT_TRUE(none->done);
  EXPECT_EQ(none->status, 501);
}

}  // namespace
