// Fuzzes the pack reader and the manifests read through it. The first byte
// picks the shape of the input: a whole pack file as the bytes stand, or a
// manifest text stored in a well-formed pack as its sprite and decoration
// manifests.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

#include "gfx/gfx.h"
#include "mkpack/mkpack.h"

namespace {

// An in-memory file holding `bytes`, opened by path like a real pack.
struct MemFile {
  int fd = memfd_create("pack", MFD_CLOEXEC);
  explicit MemFile(const std::string& bytes) {
    if (fd >= 0 && write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      close(fd);
      fd = -1;
    }
  }
  ~MemFile() {
    if (fd >= 0) close(fd);
  }
  std::string path() const { return "/proc/self/fd/" + std::to_string(fd); }
};

void readEveryEntry(const Pack& p) {
  size_t n = 0;
  for (const auto& [name, e] : p.index) {
    std::vector<uint8_t> bytes = p.get(name);
    if (bytes.size() != (p.file ? e.size : 0)) __builtin_trap();
    if (++n == 64) break;
  }
}

// Start-up over one pack, then every sheet of the merged manifest.
void initAndDraw(const std::string& packBytes) {
  MemFile f(packBytes);
  if (f.fd < 0) return;
  gfx = Gfx();
  gfx.init(nullptr, f.path());
  readEveryEntry(gfx.mainPack);
  if (!gfx.spriteManifest.is_object()) return;
  size_t n = 0;
  for (auto it = gfx.spriteManifest.begin(); it != gfx.spriteManifest.end() && n < 64; ++it, ++n) {
    gfx.sheet(it.key());
    gfx.sheet(it.key() + "#w");
    gfx.sheet(it.key() + "#c3");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    initAndDraw(rest);
    return 0;
  }
  initAndDraw(mkpack::build({{"sprites/manifest.json", rest},
                             {"deco/manifest.json", rest},
                             {"sprites/A.png", "\x89PNG not really"}}));
  return 0;
}
