// The lobby and match links: keep-alive, client messages, match join,
// retries and endings, link flags and closing.
#include <sys/types.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bnet/hex.h"
#include "net/bnet_fixture.h"

namespace {

using zt::BNetTest;

uint64_t pingCounter(const ts::Frame& f) {
  bnet::Reader r = bnet::reader(f.payload);
  uint64_t c = 99;
  bnet::read_fixed(r, c);
  return c;
}

TEST_F(BNetTest, KeepAliveEveryFifteenSecondsOnlyWhenLoggedIn) {
  start();
  client->wsConnect();
  ASSERT_TRUE(pump([&] { return client->linkUp.exchange(false); }));
  EXPECT_TRUE(never([&] { return framesOf(0x0004) > 0; }, 100));  // no ping before login

  loggedIn();  // past the server hello the login goes out on the same link
  EXPECT_EQ(proto->server().sessions(), 1);
  // Polling after the login sends the first ping at once.
  ASSERT_TRUE(proto->waitFor([&] { return framesOf(0x0004) == 1; }));
  EXPECT_EQ(pingCounter(proto->framesOf(0x0004)[0]), 0u);
  platform::advanceTestTicks(14999);
  EXPECT_TRUE(never([&] { return framesOf(0x0004) > 1; }, 100));
  platform::advanceTestTicks(1);
  pump([] { return true; });
  ASSERT_TRUE(proto->waitFor([&] { return framesOf(0x0004) == 2; }));
  platform::advanceTestTicks(15000);
  pump([] { return true; });
  ASSERT_TRUE(proto->waitFor([&] { return framesOf(0x0004) == 3; }));
}

TEST_F(BNetTest, MessagesGoWhereTheirLinkIsReady) {
  start();
  // Before login: a lobby message is dropped, a ping still goes out.
  EXPECT_FALSE(client->send({{"t", "channel_list"}}));
  client->wsConnect();
  ASSERT_TRUE(pump([&] { return client->connected.load(); }));
  EXPECT_FALSE(client->send({{"t", "channel_list"}}));
  EXPECT_TRUE(client->send({{"t", "ping"}, {"c", 7.9}}));
  ASSERT_TRUE(proto->waitFor([&] { return framesOf(0x0004) == 1; }));
  EXPECT_EQ(pingCounter(proto->framesOf(0x0004)[0]), 7u);

  loggedIn();
  EXPECT_TRUE(client->send({{"t", "channel_list"}}));
  ASSERT_TRUE(proto->waitFor([&] { return framesOf(0x0201) == 1; }));
  // A match message without a joined match link goes nowhere.
  EXPECT_FALSE(client->send({{"t", "input"}, {"dx", 1}}));
  // Known but unsupported: one error event per send; unknown: nothing.
  EXPECT_FALSE(client->send({{"t", "sq_enter"}}));
  EXPECT_FALSE(client->send({{"t", "no_such_type"}}));
  EXPECT_FALSE(client->send(json::array()));
  pump([] { return true; });
  EXPECT_EQ(eventsOf("error"), (std::vector<json>{{{"t", "error"}, {"code", "TEST_NOT_YET"}}}));
}

// A logged-in client with a joined match link.
class MatchTest : public BNetTest {
 protected:
  void joined() {
    start();
    loggedIn();
    proto->assignMatch("TK1");
    ASSERT_TRUE(proto->waitFor([&] { return proto->joins() == 1; }));
    ASSERT_TRUE(pump([&] { return client->send({{"t", "input"}, {"dx", 1}}); }));
  }
  // Runs the poll timers at `ms` after the current test time.
  void at(uint32_t ms) {
    platform::advanceTestTicks(ms);
    pump([] { return true; });
  }
};

TEST_F(MatchTest, AssignmentOpensAndJoinsTheMatchLink) {
  joined();
  auto frames = proto->server().frames();
  int matchPeer = proto->framesOf(0x2030).at(0).peer;
  std::string hello;
  for (const ts::Frame& f : frames)
    if (f.peer == matchPeer && f.opcode == 0x0001) hello = bnet::make_frame(f.opcode, f.payload);
  EXPECT_EQ(hexOf(hello),
            "1A 00 00 00 01 00 00 01 00 05 32 2E 39 2E 35 05 6D 61 63 6F 73 02 76 69 0F 00 00 00 00 00");
  EXPECT_EQ(proto->framesOf(0x2030).at(0).payload, "\x03TK1");
  ASSERT_TRUE(proto->waitFor([&] { return framesOf(0x2010) >= 1; }));
  EXPECT_EQ(proto->framesOf(0x2010).at(0).peer, matchPeer);

  // A ping follows the match link while it is joined.
  client->send({{"t", "ping"}, {"c", 3}});
  ASSERT_TRUE(proto->waitFor([&] {
    for (const ts::Frame& f : proto->framesOf(0x0004))
      if (f.peer == matchPeer) return true;
    return false;
  }));
}

TEST_F(MatchTest, LostLinkIsRetriedFiveTimesThenTheMatchIsLost) {
  joined();
  proto->refuseConnections(true);
  proto->dropMatch();
  ASSERT_TRUE(pump([&] { return !eventsOf("match_link").empty(); }));
  EXPECT_EQ(eventsOf("match_link")[0], json({{"t", "match_link"}, {"up", false}, {"err", "CLOSED"}}));

  // Attempts at 1, 3, 5, 7 and 9 seconds after the loss.
  int sessions = proto->server().sessions();
  for (uint32_t gap : {1000u, 2000u, 2000u, 2000u, 2000u}) {
    at(gap - 1);
    EXPECT_TRUE(never([&] { return proto->server().sessions() > sessions; }, 60));
    at(1);
    ASSERT_TRUE(proto->waitFor([&] { return proto->server().sessions() == sessions + 1; }));
    ++sessions;
    ASSERT_TRUE(proto->waitFor([&] { return proto->server().closes() >= sessions - 1; }));
  }
  ASSERT_TRUE(pump([&] { return !eventsOf("match_over").empty(); }));
  EXPECT_EQ(eventsOf("match_over"), (std::vector<json>{{{"t", "match_over"}, {"reason", "lost"}}}));
  at(10000);
  EXPECT_TRUE(never([&] { return proto->server().sessions() > sessions; }, 60));
  EXPECT_FALSE(client->send({{"t", "input"}}));
}

TEST_F(MatchTest, RetriedLinkThatComesBackIsJoinedAgain) {
  joined();
  proto->dropMatch();
  ASSERT_TRUE(pump([&] { return !eventsOf("match_link").empty(); }));
  at(1000);
  ASSERT_TRUE(pump([&] { return eventsOf("match_link").size() == 2; }));
  EXPECT_EQ(eventsOf("match_link")[1], json({{"t", "match_link"}, {"up", true}}));
  EXPECT_TRUE(proto->waitFor([&] { return proto->joins() == 2; }));
  // The counter was reset: a second loss starts five fresh attempts.
  proto->dropMatch();
  ASSERT_TRUE(pump([&] { return eventsOf("match_link").size() == 3; }));
  EXPECT_EQ(eventsOf("match_link")[2]["up"], false);
}

TEST_F(MatchTest, RefusalsEndTheMatchAsGone) {
  for (const char* code : {"MATCH_GONE", "NOT_IN_MATCH", "TICKET_INVALID"}) {
    SCOPED_TRACE(code);
    seen.clear();
    joined();
    proto->toMatch(0x0003, ts::wire::error(code, "x"));
    ASSERT_TRUE(pump([&] { return !eventsOf("error").empty(); }));
    EXPECT_EQ(seen, (std::vector<json>{{{"t", "match_over"}, {"reason", "gone"}},
                                        {{"t", "error"}, {"code", code}, {"msg", "x"}}}));
    // The link was closed by the client: no retry follows.
    EXPECT_TRUE(never([&] { return !eventsOf("match_link").empty(); }, 100));
    client.reset();
    proto.reset();
  }
}

TEST_F(MatchTest, ResultOnTheLobbyLinkSilencesTheMatchLink) {
  joined();
  // Lobby frames are handled in order: once "SYNC" is seen, so is the result.
  auto result = [&](const char* sync) {
    proto->toLobby(0x2019, "");
    proto->toLobby(0x0003, ts::wire::error(sync));
    ASSERT_TRUE(pump([&] {
      for (const json& e : eventsOf("error"))
        if (e["code"] == sync) return true;
      return false;
    }));
  };
  result("SYNC1");
  proto->dropMatch();
  EXPECT_TRUE(never([&] { return !eventsOf("match_link").empty() || !eventsOf("match_over").empty(); }));

  // A refusal on a link no longer wanted is only an error.
  proto->assignMatch("TK2");
  ASSERT_TRUE(proto->waitFor([&] { return proto->joins() == 2; }));
  result("SYNC2");
  proto->toMatch(0x0003, ts::wire::error("TICKET_INVALID"));
  ASSERT_TRUE(pump([&] { return eventsOf("error").size() == 3; }));
  EXPECT_EQ(eventsOf("error")[2], json({{"t", "error"}, {"code", "TICKET_INVALID"}}));
  EXPECT_TRUE(never([&] { return !eventsOf("match_link").empty() || !eventsOf("match_over").empty(); }));
}

TEST_F(MatchTest, MatchServerClosesTheMatch) {
  joined();
  proto->toMatch(0x2031, ts::wire::matchClosed("m1", "end"));
  ASSERT_TRUE(pump([&] { return !eventsOf("match_over").empty(); }));
  EXPECT_EQ(eventsOf("match_over")[0], json({{"t", "match_over"}, {"reason", "end"}}));
  EXPECT_FALSE(client->send({{"t", "input"}}));
  EXPECT_TRUE(never([&] { return !eventsOf("match_link").empty(); }, 100));
}

TEST_F(MatchTest, LobbyLossDropsTheMatchWithoutEvents) {
  joined();
  proto->dropLobby();
  ASSERT_TRUE(proto->waitFor([&] { return proto->server().closes() == 2; }));
  EXPECT_TRUE(never([&] { return !eventsOf("match_link").empty() || !eventsOf("match_over").empty(); }));
  // The link was not asked for by the shell: no flags.
  EXPECT_FALSE(client->linkLost);
}

TEST_F(BNetTest, CloseFailsWaitingCallsButKeepsAResume) {
  ts::Options o;
  o.mode = ts::Mode::StallTls;
  ts::Server stall(o);
  connectTo("127.0.0.1", stall.port(), stall.pin());
  auto password = login();
  client->wsClose();
  // A typed password is not kept for a later link: its login ends now.
  EXPECT_TRUE(password->done);
  EXPECT_EQ(password->result, json({{"ok", false}, {"error", "NET_ERROR"}}));

  client->token = "saved";
  auto resume = client->request("GET", "/api/profile", nullptr);
  auto name = client->request("POST", "/api/name_check", {{"username", "x"}});
  client->wsClose();
  EXPECT_TRUE(name->done);
  EXPECT_EQ(name->status, 503);
  EXPECT_FALSE(resume->done);  // its frame waits for the next server hello
  EXPECT_FALSE(client->connected);
}

// Reports of a connection that the client has since replaced belong to no
// session of its own. Each BIo numbers its opens from 1: here the lobby
// link's first connection is 1 and the first match link 2.
TEST_F(BNetTest, ReportsOfAReplacedLobbyConnectionAreDropped) {
  start();
  loggedIn();
  client->wsConnect();
  ASSERT_TRUE(pump([&] { return client->linkUp.exchange(false); }));
  auto fresh = login();  // a new login opens a new lobby connection
  client->bnet->on_event(BEvent{2, 0, 0, {}, "CLOSED", 1});
  ASSERT_TRUE(done(fresh));
  EXPECT_EQ(fresh->status, 200) << fresh->result.dump();
  EXPECT_FALSE(client->linkLost);
  EXPECT_TRUE(client->send({{"t", "channel_list"}}));
}

TEST_F(MatchTest, ReportsOfAReplacedMatchConnectionAreDropped) {
  joined();
  proto->assignMatch("TK2");  // replaces match connection 2 with 3
  ASSERT_TRUE(proto->waitFor([&] { return proto->joins() == 2; }));
  client->bnet->on_event(BEvent{2, 1, 0, {}, "CLOSED", 2});
  client->bnet->on_event(BEvent{1, 1, 0x2031, ts::wire::matchClosed("m1", "old"), {}, 2});
  EXPECT_TRUE(never([&] { return !eventsOf("match_link").empty() || !eventsOf("match_over").empty(); }, 100));
  EXPECT_TRUE(client->send({{"t", "input"}, {"dx", 1}}));
}

// The threads of the process, the calling one included.
size_t threadCount() {
  size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/task")) n += e.is_directory() ? 1 : 0;
  return n;
}

TEST_F(BNetTest, TheLinkThreadStartsWithTheFirstLinkAndStopsForGood) {
  proto = std::make_unique<ts::Protocol>();
  size_t before = threadCount();
  connectTo("127.0.0.1", proto->port(), proto->pin());
  EXPECT_EQ(threadCount(), before) << "building the facade starts no thread";
  EXPECT_FALSE(client->bnet->running());
  client->wsConnect();
  EXPECT_TRUE(client->bnet->running());
  EXPECT_EQ(threadCount(), before + 1);
  ASSERT_TRUE(pump([&] { return client->linkUp.exchange(false); }));
  client->stopLinks();
  EXPECT_FALSE(client->bnet->running());
  EXPECT_EQ(threadCount(), before);
  // Stopped for good: nothing opens again.
  client->wsClose();
  client->wsConnect();
  EXPECT_FALSE(client->bnet->running());
  EXPECT_EQ(proto->server().sessions(), 1);
}

// The ids of the process's threads, the calling one included.
std::set<pid_t> threadIds() {
  std::set<pid_t> ids;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/task"))
    if (e.is_directory()) ids.insert(static_cast<pid_t>(std::stol(e.path().filename().string())));
  return ids;
}

// Whether the thread has ended or is ending: gone from the process, or
// past the start of its exit. A thread that was joined is at least ending,
// but the kernel may list it a little longer, so a count of the threads is
// no proof.
bool threadEnded(pid_t tid) {
  std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // Past the name in parentheses: state, ppid, pgrp, session, tty, tpgid, flags.
  std::istringstream rest(line.substr(line.rfind(')') + 1));
  std::string field;
  for (int i = 0; i < 7; ++i) rest >> field;  // the seventh is the flags
  constexpr unsigned long kExiting = 0x4;  // the kernel's PF_EXITING
  return rest && (std::stoul(field) & kExiting) != 0;
}

// At exit the global facade's link thread stops before any global is
// destroyed: it would otherwise decode frames into the friend cache, which
// goes first. A handler registered before the thread started runs after the
// facade's own and finds the thread ended. The test looks at the link's
// thread alone: the other threads of the process (the test server's) come
// and go as they like.
TEST(NetExitDeathTest, TheGlobalLinkThreadStopsBeforeTheGlobalsGo) {
  // A fresh process: nothing of the earlier tests may have registered the
  // facade's exit handler already.
  std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static pid_t link = 0;
        std::atexit([] { std::_Exit(link != 0 && threadEnded(link) ? 7 : 8); });
        ts::Server server;
        BNetEndpoint ep;
        ep.lobbyHost = "127.0.0.1";
        ep.lobbyPort = server.port();
        ep.pin = server.pin();
        net.bnet = std::make_unique<BNet>(net, ep);
        const std::set<pid_t> before = threadIds();
        net.wsConnect();
        // The one thread the first link started.
        std::vector<pid_t> started;
        for (pid_t id : threadIds())
          if (!before.count(id)) started.push_back(id);
        if (started.size() != 1) std::_Exit(9);
        link = started.front();
        server.waitFor([&] { return server.sessions() == 1; }, 5000);
        std::exit(0);
      },
      ::testing::ExitedWithCode(7), "");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
