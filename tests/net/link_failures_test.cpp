// The binary links when things go wrong, against the loopback test server:
// handshakes that fail or stall, connections lost in the middle of a frame,
// a second connect while one is being made, and a login answer without a
// token.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "bnet/codec/bnet.h"
#include "link/link.h"
#include "net/bio.h"
#include "net/bnet_fixture.h"
#include "net/link_events.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

using zt::LinkEvents;

std::vector<int> kinds(const std::vector<BEvent>& evs) {
  std::vector<int> out;
  for (const BEvent& e : evs) out.push_back(e.kind);
  return out;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A certificate that does not belong to the key signing the handshake fails
// the handshake itself, long before the open limit, and is told apart from
// a pin mismatch.
TEST(LinkFailures, CertificateOfAnotherKeyFailsTheHandshake) {
  ts::Options o;
  o.mode = ts::Mode::BadCert;
  ts::Server server(o);
  LinkEvents ev;
  BIo io(ev.sink());
  auto start = Clock::now();
  io.open(0, "127.0.0.1", server.port(), server.pin());
  std::vector<BEvent> got = ev.waitKind(2);
  EXPECT_LT(Clock::now() - start, 2s);
  ASSERT_EQ(kinds(got), std::vector<int>{2});
  EXPECT_TRUE(startsWith(got[0].error, "TLS ")) << got[0].error;
  EXPECT_GT(got[0].error.size(), 4u);
  EXPECT_LE(got[0].error.size(), 4u + 159u);
}

// Half a frame and then the end of the connection: the half is never
// delivered, and the link closes with the reason of how it ended.
TEST(LinkFailures, ConnectionLostInTheMiddleOfAFrame) {
  struct Case {
    const char* name;
    bool reset;
    const char* reason;  // prefix
  };
  const Case cases[] = {
      {"close notification", false, "CLOSED"},
      {"TCP reset", true, "READ "},
  };
  const std::string frame = bnet::make_frame(0x0201, std::string(300, 'x'));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ts::Options o;
    o.onConnect = [&](ts::Peer& p) { p.sendRaw(bnet::make_frame(0x0202, "ok") + frame.substr(0, 150)); };
    ts::Server server(o);
    LinkEvents ev;
    BIo io(ev.sink());
    io.open(0, "127.0.0.1", server.port(), server.pin());
    // The whole frame before the half has arrived, so the half is in the
    // client's hands when the connection ends.
    ASSERT_EQ(kinds(ev.waitKind(1)), (std::vector<int>{0, 1}));
    server.post([&](ts::Peer& p) {
      if (c.reset)
        p.reset();
      else
        p.close();
    });
    ev.waitKind(2);
    std::this_thread::sleep_for(50ms);
    std::vector<BEvent> got = ev.now();
    ASSERT_EQ(kinds(got), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(got[1].opcode, 0x0202);
    EXPECT_TRUE(startsWith(got[2].error, c.reason)) << got[2].error;
  }
}

// A peer that resets while a long frame is still going out: the link closes
// once, and the thread goes on serving. The reason is the write's failure or
// what the read step of the same pass found after it (a later reason of a
// pass replaces an earlier one): the reset, or the end of the stream once
// the write has taken the reset.
TEST(LinkFailures, ConnectionLostWhileAFrameIsBeingWritten) {
  ts::Options o;
  o.onFrame = [](ts::Peer& p, const ts::Frame&) { p.reset(); };
  ts::Server server(o);
  LinkEvents ev;
  BIo io(ev.sink());
  io.open(0, "127.0.0.1", server.port(), server.pin());
  ASSERT_EQ(kinds(ev.waitKind(0)), std::vector<int>{0});
  // A small frame the server answers with a reset, then a large one that
  // cannot all be in the socket's buffers by then.
  io.send(0, bnet::make_frame(0x0004, "") + bnet::make_frame(0x0005, std::string(4 << 20, 'w')));
  std::vector<BEvent> got = ev.waitKind(2);
  std::this_thread::sleep_for(50ms);
  got = ev.now();
  ASSERT_EQ(kinds(got), (std::vector<int>{0, 2}));
  EXPECT_TRUE(startsWith(got[1].error, "WRITE ") || startsWith(got[1].error, "READ ") || got[1].error == "CLOSED")
      << got[1].error;

  // The same thread opens the next link as before.
  ts::Server next;
  io.open(0, "127.0.0.1", next.port(), next.pin());
  EXPECT_TRUE(next.waitFor([&] { return next.sessions() == 1; }, 5000));
}

class LinkFailuresNet : public zt::BNetTest {
 protected:
  // A client whose links give up after `limit`.
  void connectWithin(int port, const std::string& pin, std::chrono::milliseconds limit) {
    BNetEndpoint ep;
    ep.lobbyHost = "127.0.0.1";
    ep.lobbyPort = port;
    ep.pin = pin;
    ep.openLimit = limit;
    client = std::make_unique<Net>(ep);
  }
};

// Every failed handshake ends the login with the error the client shows and
// tells the shell the wanted link is lost; none of them hangs.
TEST_F(LinkFailuresNet, FailedHandshakesEndTheLoginAndTheLink) {
  ts::Server good;
  ts::Options bad;
  bad.mode = ts::Mode::BadCert;
  ts::Server badCert(bad);
  ts::Options stall;
  stall.mode = ts::Mode::StallTls;
  ts::Server stalling(stall);
  struct Case {
    const char* name;
    int port;
    std::string pin;
    const char* error;
  };
  const Case cases[] = {
      {"wrong pin", good.port(), badCert.pin(), "BAD_SERVER_KEY"},
      {"certificate of another key", badCert.port(), badCert.pin(), "NET_ERROR"},
      {"peer stalls after the TCP connect", stalling.port(), stalling.pin(), "NET_ERROR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    connectWithin(c.port, c.pin, 400ms);
    client->wsConnect();
    auto job = login();
    auto start = Clock::now();
    ASSERT_TRUE(pump([&] { return job->done.load() && client->linkLost.load(); }, 3000));
    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_EQ(job->status, 400);
    EXPECT_EQ(job->result, json({{"ok", false}, {"error", c.error}}));
    EXPECT_FALSE(client->connected);
    EXPECT_FALSE(client->linkUp);
  }
}

// A reply cut off by a reset fails the request that waited for it, and the
// wanted link is reported lost.
TEST_F(LinkFailuresNet, ResetInTheMiddleOfAReplyFailsTheRequest) {
  ts::ProtocolOptions o;
  o.before = [](ts::Peer&, const ts::Frame& f) { return f.opcode == 0x0107; };  // answered below
  start(o);
  client->wsConnect();
  loggedIn();
  ASSERT_TRUE(pump([&] { return client->connected.load(); }));
  auto job = client->request("POST", "/api/name_check", {{"username", "binh"}});
  ASSERT_TRUE(proto->waitFor([&] { return framesOf(0x0107) == 1; }));
  const std::string answer = bnet::make_frame(0x0108, ts::wire::nameAnswer("binh", ""));
  proto->server().post([answer](ts::Peer& p) {
    p.sendRaw(answer.substr(0, answer.size() - 2));
    p.reset();
  });
  ASSERT_TRUE(done(job));
  EXPECT_EQ(job->status, 503);
  EXPECT_EQ(job->result, json({{"ok", false}, {"error", "NET_ERROR"}}));
  ASSERT_TRUE(pump([&] { return client->linkLost.load(); }));
  EXPECT_FALSE(client->connected);
}

// A second (and third) connect while the first connection is still waiting
// for the server's hello opens nothing more, and the one connection then
// raises the link once.
TEST_F(LinkFailuresNet, ConnectWhileConnectingOpensNothingMore) {
  ts::ProtocolOptions o;
  o.before = [](ts::Peer&, const ts::Frame& f) { return f.opcode == 0x0001; };  // no server hello yet
  start(o);
  client->wsConnect();
  ASSERT_TRUE(proto->waitFor([&] { return framesOf(0x0001) == 1; }));
  client->wsConnect();
  client->wsConnect();
  EXPECT_TRUE(never([&] { return proto->server().sessions() > 1 || framesOf(0x0001) > 1; }));
  EXPECT_FALSE(client->connected);
  EXPECT_FALSE(client->linkUp);

  proto->server().post([](ts::Peer& p) { p.send(0x0002, ts::wire::serverHello(false)); });
  ASSERT_TRUE(pump([&] { return client->linkUp.load(); }));
  EXPECT_TRUE(client->connected);
  EXPECT_EQ(proto->server().sessions(), 1);
  EXPECT_EQ(proto->server().closes(), 0);
}

// A login answer without a token keeps the session token the client had.
TEST_F(LinkFailuresNet, LoginAnswerWithoutATokenKeepsTheSavedOne) {
  ts::ProtocolOptions o;
  o.before = [](ts::Peer& p, const ts::Frame& f) {
    if (f.opcode != 0x0101) return false;
    p.send(0x0105, ts::wire::loginOk("u1", "", "1", R"({"name":"an"})"));
    return true;
  };
  start(o);
  client->token = "saved";
  auto job = login();
  ASSERT_TRUE(done(job));
  EXPECT_EQ(job->status, 200);
  EXPECT_EQ(job->result, json::parse(R"({"ok":true,"profile":{"name":"an"},"token":""})"));
  client->wsConnect();  // a main-thread call that would take a new token
  json ev;
  client->poll(ev);
  EXPECT_EQ(client->token, "saved");
}

}  // namespace
