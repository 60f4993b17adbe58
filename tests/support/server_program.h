// The zx_testserver program run as a child process, for tests of what it
// prints and serves as a program (its port, pin and web port lines).
#pragma once
#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zt {

// The program (found through ZX_TESTSERVER) with `args` and its stdout on a
// pipe; stopped and reaped on destruction. `pid` is -1 when it did not start.
struct ServerProgram {
  pid_t pid = -1;
  FILE* out = nullptr;

  explicit ServerProgram(std::vector<std::string> args);
  ~ServerProgram();
  ServerProgram(const ServerProgram&) = delete;
  ServerProgram& operator=(const ServerProgram&) = delete;

  // The next output line without its newline; "" at the end.
  std::string line();
  // The rest of the first output line starting with `tag`; "" at the end.
  std::string value(const std::string& tag);
};

}  // namespace zt
