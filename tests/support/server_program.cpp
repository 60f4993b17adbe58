/*
 * Starts the program with a pipe as its stdout, reads that pipe line by line and ends the child on
 * destruction. Without ZX_TESTSERVER nothing starts, `out` stays null and reads give "".
 */
#include "support/server_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace zt {

ServerProgram::ServerProgram(std::vector<std::string> args) {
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
  // The parent's write end must go, or reads would never see the end after the child exits.
  close(fds[1]);
  out = fdopen(fds[0], "r");
}

ServerProgram::~ServerProgram() {
  // kill() with -1 would signal every process the user may reach.
  if (pid > 0) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  if (out) fclose(out);
}

std::string ServerProgram::line() {
  char buf[512];
  if (!out || !fgets(buf, sizeof buf, out)) return "";
  std::string s = buf;
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

// Lines before the match are lost to later calls.
std::string ServerProgram::value(const std::string& tag) {
  char buf[512];
  while (out && fgets(buf, sizeof buf, out)) {
    std::string s = buf;
    if (!s.empty() && s.back() == '\n') s.pop_back();
    if (s.rfind(tag, 0) == 0) return s.substr(tag.size());
  }
  return "";
}

}  // namespace zt
