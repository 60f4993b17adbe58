// Writes the demo packs the client fixtures give every test into one folder,
// once per build: built inside each test process they cost seconds of the
// sanitized run per process, and ctest starts hundreds of them.
//   zx_demo_packs <folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "mkpack/mkpack.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: zx_demo_packs <folder>\n", stderr);
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  for (const auto& [file, entries] : mkpack::demoPacks())
    if (!mkpack::writePack((dir / file).string(), entries)) {
      std::fprintf(stderr, "zx_demo_packs: cannot write %s\n", (dir / file).c_str());
      return 1;
    }
  return 0;
}
