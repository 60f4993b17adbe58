// The zx_testserver program: started on a free port, it prints its port and
// pin, sends its scripted bytes and logs the frames it gets.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "bnet/codec/bnet.h"
#include "net/bio.h"
#include "support/server_program.h"

using namespace std::chrono_literals;

namespace {

using Program = zt::ServerProgram;

TEST(TestServerProgram, PrintsPinSendsScriptAndLogsFrames) {
  ASSERT_NE(std::getenv("ZX_TESTSERVER"), nullptr);
  // A good empty frame 0x0201, then a length of 2.
  Program p({"--send", "03000000 0102 00", "--send", "02000000 0000 00"});
  ASSERT_GT(p.pid, 0);
  std::string portLine = p.line(), pinLine = p.line();
  ASSERT_EQ(portLine.rfind("PORT ", 0), 0u) << portLine;
  ASSERT_EQ(pinLine.rfind("PIN ", 0), 0u) << pinLine;
  int port = std::stoi(portLine.substr(5));
  std::string pin = pinLine.substr(4);

  std::mutex mu;
  std::condition_variable cv;
  std::vector<BEvent> evs;
  BIo io([&](BEvent&& e) {
    std::lock_guard<std::mutex> hold(mu);
    evs.push_back(std::move(e));
    cv.notify_all();
  });
  io.open(0, "127.0.0.1", port, pin);
  io.send(0, bnet::make_frame(0x0001, "hi"));
  {
    std::unique_lock<std::mutex> hold(mu);
    ASSERT_TRUE(cv.wait_for(hold, 5s, [&] { return evs.size() >= 3; }));
    EXPECT_EQ(evs[0].kind, 0);
    EXPECT_EQ(evs[1].kind, 1);
    EXPECT_EQ(evs[1].opcode, 0x0201);
    EXPECT_EQ(evs[2].kind, 2);
    EXPECT_EQ(evs[2].error, "BAD_FRAME");
  }
  // Its log names the connection and the frame it received.
  bool sawFrame = false;
  for (int i = 0; i < 10 && !sawFrame; ++i) {
    std::string l = p.line();
    sawFrame = l.find("frame 0x0001") != std::string::npos && l.find("68 69") != std::string::npos;
  }
  EXPECT_TRUE(sawFrame);
}

}  // namespace
