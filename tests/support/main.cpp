// Test entry point: SDL runs headless in every test, the programs the tests
// start are found without ctest, every test starts from the initial state,
// and the process works inside a folder of its own.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "support/fixture.h"
#include "support/fresh_state.h"

int main(int argc, char** argv) {
  // scripts/fresh-state-check.sh compares this list with the libraries.
  if (argc == 2 && std::string(argv[1]) == "--fresh-state-names") {
    for (const std::string& name : zt::keptGlobalNames()) std::cout << name << '\n';
    return 0;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // ctest passes the same paths; a binary run by hand falls back to the
  // programs of its own build.
  setenv("ZX_TESTSERVER", ZX_TESTSERVER_PROGRAM, 0);
  setenv("ZX_MKPACK", ZX_MKPACK_PROGRAM, 0);
  ::testing::InitGoogleTest(&argc, argv);
  // Whatever a test leaves unset lands here, never in the user's home, the
  // data folder or the folder the binary was started from.
  std::filesystem::path run = zt::makeTempDir("run");
  setenv("HOME", run.c_str(), 1);
  setenv("XDG_DATA_HOME", run.c_str(), 1);
  if (chdir(run.c_str()) != 0) return 1;
  zt::installFreshState(run);
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(run, ec);
  return rc;
}
