// The zx_testserver program: started on a free port, it prints its port and
// pin, sends its scripted bytes and logs the frames it gets.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "bnet/bnet.h"
#include "net/bio.h"

extern char** environ;

using namespace std::chrono_literals;

namespace {

// The program with its stdout on a pipe; killed and reaped on destruction.
struct Program {
  pid_t pid = -1;
  FILE* out = nullptr;

  explicit Program(std::vector<std::string> args) {
    const char* bin = std::getenv("ZX_TESTSERVER");
    if (!bin) return;
    args.insert(args.begin(), bin);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    if (posix_spawn(&pid, bin, &fa, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    out = fdopen(fds[0], "r");
  }
  ~Program() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    if (out) fclose(out);
  }
  // The next line of its output without the newline; "" at the end.
  std::string line() {
    char buf[512];
    if (!out || !fgets(buf, sizeof buf, out)) return "";
    std::string s = buf;
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
};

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
