// The login handshake against the loopback responder over TLS 1.3.
#include <filesystem>

#include "bnet/hex.h"
#include "net/bnet_client_frames.h"
#include "net/bnet_fixture.h"
#include "platform/device.h"
#include "support/fixture.h"

namespace {

using zt::BNetTest;

TEST_F(BNetTest, LoginHoldsItsFrameUntilTheServerHello) {
  start();
  auto job = login();
  EXPECT_FALSE(job->done);
  ASSERT_TRUE(done(job));
  EXPECT_EQ(job->status, 200);
  EXPECT_EQ(job->result["ok"], true);
  EXPECT_EQ(job->result["profile"], json({{"name", "an"}, {"gold", 100}}));
  std::string token = job->result.value("token", "");
  EXPECT_EQ(token.rfind("tok-", 0), 0u);

  // The hello went first, then exactly one login frame.
  auto frames = proto->server().frames();
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames[0].opcode, 0x0001);
  EXPECT_EQ(frames[1].opcode, 0x0101);
  EXPECT_EQ(framesOf(0x0101), 1u);
  auto hello = proto->hellos().at(0);
  EXPECT_EQ(hello.platform, "macos");
  EXPECT_EQ(hello.protocol, 15u);
  EXPECT_TRUE(json::parse(hello.description, nullptr, false).is_object()) << hello.description;

  // The main thread takes the token at its next call; the link was not
  // asked for by the shell, so no link flag rose.
  pump([] { return true; });
  EXPECT_EQ(client->token, token);
  EXPECT_FALSE(client->linkUp);
  EXPECT_FALSE(client->connected);

  // The cached login answers every "hello" without a frame.
  EXPECT_TRUE(eventsOf("hello_ok").empty());
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(client->send({{"t", "hello"}, {"token", token}}));
  ASSERT_TRUE(pump([&] { return eventsOf("hello_ok").size() == 2; }));
  json ok = eventsOf("hello_ok")[0];
  EXPECT_EQ(ok["profile"]["name"], "an");
  EXPECT_EQ(ok["channel"], "1");
  EXPECT_EQ(ok["id"].get<std::string>().rfind("p", 0), 0u);
  EXPECT_EQ(framesOf(0x0103), 0u);
}

TEST_F(BNetTest, ChallengeIsAnsweredWithAProofTheServerChecks) {
  struct Case {
    const char* name;
    std::string serverKey;
    int status;
    const char* error;
  } cases[] = {
      {"shared key", "", 200, nullptr},
      {"other key", std::string(32, 'k'), 400, "BAD_PROOF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ts::ProtocolOptions o;
    o.challenge = true;
    o.hmacKey = c.serverKey;
    start(o);
    auto job = login();
    ASSERT_TRUE(done(job));
    EXPECT_EQ(job->status, c.status);
    if (c.error) {
      EXPECT_EQ(job->result, json({{"ok", false}, {"error", c.error}}));
    }
    EXPECT_EQ(framesOf(0x000B), 1u);
    EXPECT_EQ(proto->proofsOk() + proto->proofsBad(), 1);
    EXPECT_EQ(proto->proofsOk(), c.status == 200 ? 1 : 0);
    client.reset();
    proto.reset();
  }
}

TEST_F(BNetTest, ChallengeOfTheWrongLengthIsNotAnswered) {
  ts::ProtocolOptions o;
  o.before = [](ts::Peer& p, const ts::Frame& f) {
    if (f.opcode != 0x0101) return false;
    p.send(0x000A, ts::wire::challenge(std::string(31, 'c')));
    p.send(0x000A, ts::wire::challenge(std::string(33, 'c')));
    return true;
  };
  start(o);
  auto job = login();
  EXPECT_TRUE(never([&] { return framesOf(0x000B) > 0; }));
  EXPECT_FALSE(job->done);
}

TEST_F(BNetTest, OnlyTheNewestOfTwoLoginsIsSent) {
  start();
  auto first = login("an", "wrong");
  auto second = login();
  EXPECT_TRUE(first->done);
  EXPECT_EQ(first->status, 0);
  EXPECT_EQ(first->result, json({{"ok", false}, {"error", "NET_ERROR"}}));
  ASSERT_TRUE(done(second));
  EXPECT_EQ(second->status, 200);
  EXPECT_EQ(framesOf(0x0101), 1u);
  EXPECT_EQ(proto->server().sessions(), 1);
}

TEST_F(BNetTest, LoginWhileLoggedInStartsAFreshLinkAndFailsWaitingCalls) {
  ts::ProtocolOptions o;
  o.onRequest = [](uint16_t, uint32_t, std::string_view) { return ts::Reply{true, "", "{}", true}; };
  o.before = [](ts::Peer&, const ts::Frame& f) { return f.opcode == 0x0107; };  // never answered
  start(o);
  client->bnet->setRestTranslator([](const std::string&, const std::string&, const json&, uint32_t id,
                                     std::string& out) {
    std::string b;
    bnet::put_fixed(b, id);
    out = bnet::make_frame(0x0F00, b);
    return true;
  });
  loggedIn();
  auto waiting = client->request("GET", "/api/slow", nullptr);
  auto name = client->request("POST", "/api/name_check", {{"username", "x"}});
  auto again = login();
  // Their answers could only have come on the old link.
  EXPECT_TRUE(waiting->done);
  EXPECT_EQ(waiting->status, 503);
  EXPECT_EQ(waiting->result, json({{"ok", false}, {"error", "NET_ERROR"}}));
  EXPECT_TRUE(name->done);
  EXPECT_EQ(name->status, 503);
  ASSERT_TRUE(done(again));
  EXPECT_EQ(again->status, 200);
  EXPECT_EQ(proto->server().sessions(), 2);
}

TEST_F(BNetTest, ServerRefusalsFinishTheLogin) {
  start();
  struct Case {
    const char* path;
    const char* user;
    const char* password;
    int status;
    const char* error;
  } cases[] = {
      {"/api/register", "newbie", "abc", 400, "WEAK_PASSWORD_612"},
      {"/api/register", "an", "longenough", 400, "USERNAME_TAKEN"},
      {"/api/login", "an", "wrong", 400, "BAD_LOGIN"},
      {"/api/register", "newbie", "longenough", 200, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user + std::string("/") + c.password);
    auto job = client->request("POST", c.path, {{"username", c.user}, {"password", c.password}});
    ASSERT_TRUE(done(job));
    EXPECT_EQ(job->status, c.status);
    if (c.error) {
      EXPECT_EQ(job->result, json({{"ok", false}, {"error", c.error}}));
    }
  }
  // A refusal is not an event while the login waits for it.
  EXPECT_TRUE(eventsOf("error").empty());
}

TEST_F(BNetTest, LoginFailsWithTheReasonTheLinkClosed) {
  ts::Server other;  // a server whose key is not the pinned one
  start();
  struct Case {
    const char* name;
    int port;
    std::string pin;
    const char* error;
  } cases[] = {
      {"foreign key", other.port(), proto->pin(), "BAD_SERVER_KEY"},
      {"malformed pin", proto->port(), "PIN", "BAD_SERVER_KEY"},
      {"nobody listening", 1, proto->pin(), "NET_ERROR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    connectTo("127.0.0.1", c.port, c.pin);
    auto job = login();
    ASSERT_TRUE(done(job));
    EXPECT_EQ(job->status, 400);
    EXPECT_EQ(job->result, json({{"ok", false}, {"error", c.error}}));
  }
}

TEST_F(BNetTest, HelloResumesWithTheSavedToken) {
  start();
  proto->addToken("saved-token", "an");
  client->wsConnect();
  ASSERT_TRUE(pump([&] { return client->linkUp.exchange(false); }));
  EXPECT_TRUE(client->connected);
  EXPECT_TRUE(client->send({{"t", "hello"}, {"token", "saved-token"}, {"name", "an"}, {"cid", "C07"}}));
  ASSERT_TRUE(pump([&] { return !eventsOf("hello_ok").empty(); }));
  EXPECT_EQ(eventsOf("hello_ok")[0]["profile"]["name"], "an");
  auto resume = proto->framesOf(0x0103);
  ASSERT_EQ(resume.size(), 1u);
  EXPECT_EQ(resume[0].payload.substr(0, 12), std::string("\x0Bsaved-token"));
  pump([] { return true; });
  EXPECT_EQ(client->token.rfind("tok-", 0), 0u);  // the server's new token

  // Asked again while the link is up, the flags rise again and nothing opens.
  client->wsConnect();
  EXPECT_TRUE(client->linkUp.exchange(false));
  EXPECT_EQ(proto->server().sessions(), 1);
}

TEST_F(BNetTest, HelloRefusalsBecomeSessionElsewhere) {
  start();
  client->wsConnect();
  ASSERT_TRUE(pump([&] { return client->linkUp.exchange(false); }));
  client->send({{"t", "hello"}, {"token", "expired"}});
  ASSERT_TRUE(pump([&] { return !eventsOf("error").empty(); }));
  EXPECT_EQ(eventsOf("error")[0], json({{"t", "error"}, {"code", "SESSION_ELSEWHERE"}, {"refused", true}}));

  // Without a token the hello names the character (the last one given).
  client->send({{"t", "hello"}});
  ASSERT_TRUE(pump([&] { return !eventsOf("hello_ok").empty(); }));
  EXPECT_EQ(proto->framesOf(0x0104).at(0).payload, std::string("\x03" "C00"));
  EXPECT_EQ(eventsOf("hello_ok")[0]["id"].get<std::string>().rfind("G", 0), 0u);
}

TEST_F(BNetTest, ErrorsAfterLoginAreEvents) {
  start();
  loggedIn();
  proto->toLobby(0x0003, ts::wire::error("WEAK_PASSWORD"));
  proto->toLobby(0x0003, ts::wire::error("ROOM_FULL", "Phòng đầy"));
  ASSERT_TRUE(pump([&] { return eventsOf("error").size() == 2; }));
  EXPECT_EQ(eventsOf("error")[0], json({{"t", "error"}, {"code", "WEAK_PASSWORD"}}));
  EXPECT_EQ(eventsOf("error")[1], json({{"t", "error"}, {"code", "ROOM_FULL"}, {"msg", "Phòng đầy"}}));
}

TEST_F(BNetTest, ServerHelloOfATooOldClientStillFlushesTheLogin) {
  ts::ProtocolOptions o;
  o.tooOld = true;
  start(o);
  auto job = login();
  ASSERT_TRUE(done(job));
  EXPECT_EQ(job->status, 200);
  EXPECT_EQ(eventsOf("error").at(0), json({{"t", "error"}, {"code", "APP_TOO_OLD"}}));
}

TEST_F(BNetTest, NameCheckOpensTheLinkAndAnswers) {
  start();
  struct Case {
    const char* name;
    int status;
    json result;
  } cases[] = {
      {"an", 200, {{"ok", true}, {"username", "an"}, {"available", false}}},
      {"fresh", 200, {{"ok", true}, {"username", "fresh"}, {"available", true}}},
      {"", 400, {{"ok", false}, {"error", "BAD_NAME"}}},
  };
  for (const Case& c : cases) {
    auto job = client->request("POST", "/api/name_check", {{"username", c.name}});
    ASSERT_TRUE(done(job));
    EXPECT_EQ(job->status, c.status);
    EXPECT_EQ(job->result, c.result);
  }
  EXPECT_EQ(proto->server().sessions(), 1);
}

TEST_F(BNetTest, LobbyHelloDescribesTheDevice) {
  auto root = zt::makeTempDir("dev");
  zt::writeText(root / "sys/class/dmi/id/product_serial", "c02x-k1ab\n");
  zt::writeText(root / "sys/class/dmi/id/product_name", "Model \"X\"\n");
  zt::writeText(root / "proc/cpuinfo", "model name\t: Test CPU\n");
  zt::writeText(root / "etc/os-release", "VERSION_ID=14.1\n");
  zt::writeText(root / "etc/machine-id", "abcd\n");
  platform::setDeviceRoot(root.string());
  bnet::forget_device_identity();
  start();
  auto job = login();
  ASSERT_TRUE(done(job));
  platform::setDeviceRoot("");
  bnet::forget_device_identity();
  std::filesystem::remove_all(root);
  auto hello = proto->hellos().at(0);
  EXPECT_EQ(hello.deviceId, bnet::hello_device_id_of("C02XK1AB", ""));
  EXPECT_EQ(hello.description, R"({"mdl":"Model X","cpu":"Test CPU","osv":"14.1"})");
  auto auth = proto->framesOf(0x0101).at(0).payload;
  EXPECT_NE(auth.find(bnet::login_device_id_of("abcd")), std::string::npos);
}

}  // namespace
