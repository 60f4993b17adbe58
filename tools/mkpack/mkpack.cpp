// mkpack: writes a resource pack from a folder, or the demo pack.
//   mkpack <folder> <out.dat>   every file under folder, named by its relative path
//   mkpack --demo <folder>      the small demo packs in folder, each unless it is there
#include <cstdio>
#include <cstring>
#include <exception>

#include "mkpack/mkpack.h"

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::strcmp(argv[1], "--demo") == 0) {
      switch (mkpack::writeDemo(argv[2])) {
        case mkpack::DemoResult::written:
          return 0;
        case mkpack::DemoResult::kept:
          std::fprintf(stderr, "mkpack: %s already holds the demo packs; left as they are\n", argv[2]);
          return 0;
        case mkpack::DemoResult::failed:
          break;
      }
      std::fprintf(stderr, "mkpack: cannot write the demo pack into %s\n", argv[2]);
      return 1;
    }
    if (argc == 3 && argv[1][0] != '-') {
      if (mkpack::writePack(argv[2], mkpack::entriesOfFolder(argv[1]))) return 0;
      std::fprintf(stderr, "mkpack: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkpack: %s\n", e.what());
    return 1;
  }
  std::fputs("usage: mkpack <folder> <out.dat>\n       mkpack --demo <folder>\n", stderr);
  return 2;
}
