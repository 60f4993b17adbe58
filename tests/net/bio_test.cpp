// The links' I/O thread against the loopback test server over real TLS 1.3.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "bnet/codec/bnet.h"
#include "link/link.h"
#include "net/bio.h"
#include "net/link_events.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

using Events = zt::LinkEvents;

// Kinds and details in one line each, for readable comparisons.
std::vector<std::string> describe(const std::vector<BEvent>& evs) {
  std::vector<std::string> out;
  for (auto& e : evs) {
    if (e.kind == 0) out.push_back("up " + std::to_string(e.link));
    if (e.kind == 1)
      out.push_back("frame " + std::to_string(e.link) + " " + std::to_string(e.opcode) + " " +
                    std::to_string(e.payload.size()));
    if (e.kind == 2) out.push_back("closed " + std::to_string(e.link) + " " + e.error);
  }
  return out;
}

std::string le32(uint32_t v) {
  std::string b;
  bnet::put_fixed(b, v);
  return b;
}

TEST(BioLink, EventsInOrderThenServerClose) {
  ts::Options o;
  o.onConnect = [](ts::Peer& p) {
    // Three frames in one write, then the server hangs up.
    p.sendRaw(bnet::make_frame(0x0201, "") + bnet::make_frame(0x0202, "ab") + bnet::make_frame(0x0203, "xyz"));
    p.close();
  };
  ts::Server server(o);
  Events ev;
  BIo io(ev.sink());
  io.open(0, "127.0.0.1", server.port(), server.pin());
  auto got = describe(ev.wait(5));
  EXPECT_EQ(got, (std::vector<std::string>{"up 0", "frame 0 513 0", "frame 0 514 2", "frame 0 515 3",
                                           "closed 0 CLOSED"}));
  EXPECT_EQ(ev.now().at(2).payload, "ab");
}

TEST(BioLink, SendsHeldWhileConnectingGoOutAfterConnect) {
  ts::Server server;
  Events ev;
  BIo io(ev.sink());
  io.send(0, bnet::make_frame(0x0001, "dropped: no link yet"));
  io.open(0, "127.0.0.1", server.port(), server.pin());
  io.send(0, bnet::make_frame(0x0001, "hi") + bnet::make_frame(0x0004, std::string(8, '\0')));
  ASSERT_TRUE(server.waitFor([&] { return server.frames().size() >= 2; }, 5000));
  // Give a wrongly delivered first frame time to show up.
  std::this_thread::sleep_for(50ms);
  auto frames = server.frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].opcode, 0x0001);
  EXPECT_EQ(frames[0].payload, "hi");
  EXPECT_EQ(frames[0].flag, 0);
  EXPECT_EQ(frames[1].opcode, 0x0004);
  EXPECT_EQ(describe(ev.now()), (std::vector<std::string>{"up 0"}));
}

TEST(BioLink, FrameSplitAcrossReadsArrivesOnce) {
  std::string frame = bnet::make_frame(0x030C, std::string("\x04P123", 5));
  ts::Options o;
  o.onConnect = [&](ts::Peer& p) {
    // One byte per TLS record with pauses, so the client sees many reads.
    for (char c : frame) {
      p.sendRaw(std::string(1, c));
      std::this_thread::sleep_for(3ms);
    }
  };
  ts::Server server(o);
  Events ev;
  BIo io(ev.sink());
  io.open(0, "127.0.0.1", server.port(), server.pin());
  ev.wait(2);
  std::this_thread::sleep_for(50ms);
  auto all = ev.now();
  ASSERT_EQ(describe(all), (std::vector<std::string>{"up 0", "frame 0 780 5"}));
  EXPECT_EQ(all[1].payload, std::string("\x04P123", 5));
}

TEST(BioLink, FrameLengthBounds) {
  struct Case {
    const char* name;
    uint32_t length;
    std::vector<std::string> events;
  };
  std::vector<Case> cases = {
      {"length 3 is an empty payload", 3, {"up 0", "frame 0 1 0", "frame 0 9 0"}},
      {"length 2 breaks the link", 2, {"up 0", "frame 0 1 0", "closed 0 BAD_FRAME"}},
      {"length 8388609 breaks the link", 8388609, {"up 0", "frame 0 1 0", "closed 0 BAD_FRAME"}},
      {"length 8388608 is the largest frame", 8388608, {"up 0", "frame 0 1 0", "frame 0 9 8388605"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    ts::Options o;
    o.onConnect = [&](ts::Peer& p) {
      std::string bad = le32(c.length) + std::string("\x09\x00\x00", 3);
      if (c.length >= 3 && c.length <= bnet::kMaxFrameLen) bad += std::string(c.length - 3, 'q');
      p.sendRaw(bnet::make_frame(0x0001, "") + bad);
    };
    ts::Server server(o);
    Events ev;
    BIo io(ev.sink());
    io.open(0, "127.0.0.1", server.port(), server.pin());
    ev.wait(c.events.size(), 10s);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(describe(ev.now()), c.events);
  }
}

TEST(BioLink, PinChecks) {
  ts::Server server;
  struct Case {
    const char* name;
    std::string pin;
    std::string error;
  };
  std::string wrong = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
  std::vector<Case> cases = {
      {"another key's pin", wrong, "PIN_MISMATCH " + server.pin()},
      {"empty pin refused at open", "", "PIN_MISMATCH"},
      {"pin of the wrong form refused at open", server.pin().substr(0, 43), "PIN_MISMATCH"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Events ev;
    BIo io(ev.sink());
    io.open(0, "127.0.0.1", server.port(), c.pin);
    auto got = ev.wait(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, 2);
    EXPECT_EQ(got[0].error, c.error);
  }
  EXPECT_EQ(server.pin().size(), 44u);
}

TEST(BioLink, ConnectFailures) {
  // A port nobody listens on: take a free one and release it.
  int freePort;
  { freePort = ts::Server().port(); }
  ts::Server server;
  struct Case {
    const char* name;
    std::string host;
    int port;
  };
  std::vector<Case> cases = {
      {"refused", "127.0.0.1", freePort},
      {"name does not resolve", "no-such-host.invalid", server.port()},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Events ev;
    BIo io(ev.sink());
    io.open(3, c.host, c.port, server.pin());
    EXPECT_EQ(describe(ev.wait(1)), (std::vector<std::string>{"closed 3 CONNECT"}));
  }
}

TEST(BioLink, Timeouts) {
  struct Case {
    const char* name;
    ts::Mode mode;
    std::string error;
  };
  for (auto& c : std::vector<Case>{{"TCP connect never completes", ts::Mode::StallTcp, "CONNECT_TIMEOUT"},
                                   {"TLS handshake never completes", ts::Mode::StallTls, "TLS_TIMEOUT"}}) {
    SCOPED_TRACE(c.name);
    ts::Options o;
    o.mode = c.mode;
    ts::Server server(o);
    Events ev;
    BIo io(ev.sink(), 300ms);
    auto start = Clock::now();
    io.open(0, "127.0.0.1", server.port(), server.pin());
    auto got = ev.wait(1);
    auto took = Clock::now() - start;
    EXPECT_EQ(describe(got), (std::vector<std::string>{"closed 0 " + c.error}));
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 1500ms);
  }
}

// The real limit: a link whose handshake never completes gives up after
// about eight seconds.
TEST(BioLink, DefaultOpenLimitIsEightSeconds) {
  ts::Options o;
  o.mode = ts::Mode::StallTls;
  ts::Server server(o);
  Events ev;
  BIo io(ev.sink());
  auto start = Clock::now();
  io.open(0, "127.0.0.1", server.port(), server.pin());
  auto got = ev.wait(1, 12s);
  auto took = Clock::now() - start;
  EXPECT_EQ(describe(got), (std::vector<std::string>{"closed 0 TLS_TIMEOUT"}));
  EXPECT_GE(took, 8s);
  EXPECT_LT(took, 9s);
}

TEST(BioLink, CommandedCloseIsSilentAndReopenReplaces) {
  ts::Server server;
  Events ev;
  BIo io(ev.sink());
  io.open(0, "127.0.0.1", server.port(), server.pin());
  ev.wait(1);
  // Reopening an open link drops the old connection without an event.
  io.open(0, "127.0.0.1", server.port(), server.pin());
  ev.wait(2);
  ASSERT_TRUE(server.waitFor([&] { return server.closes() >= 1; }, 5000));
  io.close(0);
  ASSERT_TRUE(server.waitFor([&] { return server.closes() >= 2; }, 5000));
  io.send(0, bnet::make_frame(0x0001, "after close"));
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(describe(ev.now()), (std::vector<std::string>{"up 0", "up 0"}));
  EXPECT_EQ(server.sessions(), 2);
  EXPECT_TRUE(server.frames().empty());
}

TEST(BioLink, TwoLinksAreIndependent) {
  ts::Options o;
  o.onFrame = [](ts::Peer& p, const ts::Frame& f) { p.send(f.opcode + 1, f.payload); };  // echo
  ts::Server lobby(o), match(o);
  Events ev;
  BIo io(ev.sink());
  io.open(0, "127.0.0.1", lobby.port(), lobby.pin());
  io.open(1, "127.0.0.1", match.port(), match.pin());
  io.send(1, bnet::make_frame(0x2030, "ticket"));
  io.send(0, bnet::make_frame(0x0004, "ping"));
  auto got = ev.wait(4);
  std::vector<std::string> lines = describe(got);
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"frame 0 5 4", "frame 1 8241 6", "up 0", "up 1"}));
  io.close(0);
  std::this_thread::sleep_for(30ms);
  io.send(1, bnet::make_frame(0x2030, "again"));
  got = ev.wait(5);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[4].link, 1);
  EXPECT_EQ(got[4].payload, "again");
}

// A peer that sends without pause must not take the I/O thread: the other
// link answers promptly, the flooded link's frames flow while it lasts, and
// its inbound buffer stays within a small cap (past it the link would drop).
TEST(BioLink, FloodedLinkLeavesTheOtherResponsiveWithItsBufferBounded) {
  const std::string batch = [] {
    std::string b;
    for (int i = 0; i < 64; ++i) b += bnet::make_frame(0x7001, std::string(4096, 'f'));
    return b;
  }();
  ts::Options flooding;
  flooding.onConnect = [&](ts::Peer& p) {
    for (auto until = Clock::now() + 1500ms; Clock::now() < until;) p.sendRaw(batch);
  };
  ts::Options echo;
  echo.onFrame = [](ts::Peer& p, const ts::Frame& f) { p.send(f.opcode + 1, f.payload); };
  ts::Server flood(flooding), match(echo);

  std::atomic<int> floodFrames{0};
  std::mutex mu;
  std::vector<Clock::time_point> echoes;
  std::vector<std::string> other;
  const size_t cap = 256 * 1024;
  BIo io(
      [&](BEvent&& e) {
        if (e.kind == 1 && e.link == 0) {
          ++floodFrames;
          return;
        }
        std::lock_guard<std::mutex> hold(mu);
        if (e.kind == 1 && e.link == 1) echoes.push_back(Clock::now());
        other.push_back(describe({e})[0]);
      },
      BIo::kOpenLimit, cap);
  io.open(1, "127.0.0.1", match.port(), match.pin());
  ASSERT_TRUE(match.waitFor([&] { return match.sessions() == 1; }, 5000));
  io.open(0, "127.0.0.1", flood.port(), flood.pin());
  ASSERT_TRUE(flood.waitFor([&] { return flood.sessions() == 1; }, 5000));
  // Some frames of the flood arrive at once, not only when it ends.
  auto start = Clock::now();
  while (floodFrames == 0 && Clock::now() - start < 1000ms) std::this_thread::sleep_for(1ms);
  EXPECT_LT(Clock::now() - start, 300ms);

  // Echoes on the match link while the flood goes on.
  std::vector<std::chrono::milliseconds> lags;
  for (int i = 0; i < 20; ++i) {
    size_t before;
    {
      std::lock_guard<std::mutex> hold(mu);
      before = echoes.size();
    }
    auto sent = Clock::now();
    io.send(1, bnet::make_frame(0x2030, "e"));
    for (;;) {
      {
        std::lock_guard<std::mutex> hold(mu);
        if (echoes.size() > before) {
          lags.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(echoes.back() - sent));
          break;
        }
      }
      if (Clock::now() - sent > 3s) break;
      std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(20ms);
  }
  ASSERT_EQ(lags.size(), 20u);
  for (auto lag : lags) EXPECT_LT(lag, 250ms);
  int midway = floodFrames;
  EXPECT_GT(midway, 100) << "the flooded link's frames flow during the flood";
  std::lock_guard<std::mutex> hold(mu);
  for (const std::string& line : other) EXPECT_EQ(line.rfind("closed", 0), std::string::npos) << line;
}

TEST(BioLink, ALinkHoldingMoreThanItsCapIsDropped) {
  ts::Options o;
  o.onConnect = [](ts::Peer& p) {
    // A frame before it, then 100 KiB of one announced 1 MiB frame.
    p.sendRaw(bnet::make_frame(0x0001, "") + le32(1 << 20) + std::string("\x09\x00\x00", 3) +
              std::string(100 * 1024, 'q'));
  };
  ts::Server server(o);
  Events ev;
  BIo io(ev.sink(), BIo::kOpenLimit, 64 * 1024);
  io.open(0, "127.0.0.1", server.port(), server.pin());
  EXPECT_EQ(describe(ev.wait(3)), (std::vector<std::string>{"up 0", "frame 0 1 0", "closed 0 OVERFLOW"}));
}

// Every open is numbered; its events carry the number, so that an owner
// can tell a replaced connection's late events from the new one's.
TEST(BioLink, EventsCarryTheNumberOfTheirConnection) {
  ts::Options o;
  o.onConnect = [](ts::Peer& p) { p.send(0x0002, ""); };
  ts::Server server(o);
  Events ev;
  BIo io(ev.sink());
  uint32_t first = io.open(0, "127.0.0.1", server.port(), server.pin());
  ev.wait(2);
  uint32_t second = io.open(0, "127.0.0.1", server.port(), server.pin());
  ev.wait(4);
  uint32_t refused = io.open(1, "127.0.0.1", server.port(), "");
  auto got = ev.wait(5);
  ASSERT_EQ(describe(got), (std::vector<std::string>{"up 0", "frame 0 2 0", "up 0", "frame 0 2 0",
                                                     "closed 1 PIN_MISMATCH"}));
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, first);
  EXPECT_NE(refused, second);
  std::vector<uint32_t> conns;
  for (auto& e : got) conns.push_back(e.conn);
  EXPECT_EQ(conns, (std::vector<uint32_t>{first, first, second, second, refused}));
}

}  // namespace
