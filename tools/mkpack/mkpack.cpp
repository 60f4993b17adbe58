// mkpack: writes a resource pack from a folder, or the demo pack.
//   mkpack <folder> <out.dat>   every file under folder, named by its relative path
//   mkpack --demo <folder>      the small demo packs in folder, each unless it is there
//   mkpack --demo <folder> --without <prefix>
//                               the same without the sheets whose names start with
//                               prefix (to see a screen's look without its art)
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "json.h"
#include "mkpack/mkpack.h"

namespace {

// Writes the demo packs into folder, leaving out the sheets under prefix.
bool writeDemoWithout(const std::string& folder, const std::string& prefix) {
  std::filesystem::create_directories(folder);
  for (auto [file, entries] : mkpack::demoPacks()) {
    std::vector<mkpack::Entry> kept;
    for (mkpack::Entry& e : entries) {
      if (e.name.starts_with("sprites/" + prefix)) continue;
      if (e.name == "sprites/manifest.json") {
        json manifest = json::parse(e.bytes);
        for (auto it = manifest.begin(); it != manifest.end();)
          it = it.key().starts_with(prefix) ? manifest.erase(it) : std::next(it);
        e.bytes = manifest.dump();
      }
      kept.push_back(std::move(e));
    }
    if (!mkpack::writePack(folder + "/" + file, kept)) return false;
  }
  return true;
}

}  // namespace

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
    if (argc == 5 && std::strcmp(argv[1], "--demo") == 0 && std::strcmp(argv[3], "--without") == 0) {
      if (writeDemoWithout(argv[2], argv[4])) return 0;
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
  std::fputs("usage: mkpack <folder> <out.dat>\n       mkpack --demo <folder> [--without <prefix>]\n", stderr);
  return 2;
}
