// Resource pack files: "KRPK" + "1", an index of named entries, then the
// data area whose bytes are scrambled with a keystream tied to each entry's
// offset. The keystream lives here, inline, so the pack writer
// (tools/mkpack) scrambles with exactly the values this reader uses.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Where one entry's bytes lie, counted from the data area's start.
struct PackEntry {
  uint32_t offset = 0;
  uint32_t size = 0;
};

// Owns an open descriptor; the file closes when the last holder goes.
struct PackFile {
  int fd = -1;
  explicit PackFile(int f) : fd(f) {}
  ~PackFile();
  PackFile(const PackFile&) = delete;
  PackFile& operator=(const PackFile&) = delete;
};

// One open resource pack file; copies share the open file.
class Pack {
 public:
  // Opens the pack read-only and reads its whole index; false (and a
  // closed, empty pack) when the file is missing, short or inconsistent.
  bool load(const std::string& path);
  // The plain bytes of an entry; empty when missing, empty or unreadable.
  std::vector<uint8_t> get(const std::string& name) const;

  std::unordered_map<std::string, PackEntry> index;  // entry name -> place
  std::shared_ptr<PackFile> file;                    // null while closed
  uint64_t dataStart = 0;                            // file offset of the data area
  uint64_t dataSize = 0;                             // file size minus dataStart
};

// The pack format's fixed numbers.
constexpr char kPackMagic[5] = {'K', 'R', 'P', 'K', '1'};
constexpr uint32_t kPackMaxEntries = 1000000;

// Key byte for the 16-bit data position p (low 16 bits of entry offset + i).
constexpr uint8_t packKeyByte(uint16_t p) {
  return static_cast<uint8_t>(((uint32_t(p) * 0x9E3779B1u) >> 13) ^ (uint32_t(p) >> 5) ^ 0xA7u);
}

// The whole keystream period: the key depends only on a 16-bit position.
inline const std::array<uint8_t, 65536>& packKeyTable() {
  static const std::array<uint8_t, 65536> table = [] {
    std::array<uint8_t, 65536> t{};
    for (uint32_t p = 0; p < 65536; ++p) t[p] = packKeyByte(static_cast<uint16_t>(p));
    return t;
  }();
  return table;
}

// Scrambles (or unscrambles: the same operation) n bytes that are stored at
// data offset `offset`. Runs up to each wrap of the 16-bit position are
// plain array XORs, which the compiler vectorises.
inline void packScramble(uint32_t offset, uint8_t* data, size_t n) {
  const uint8_t* key = packKeyTable().data();
  size_t p = offset & 0xFFFFu;
  while (n > 0) {
    size_t run = n < 65536 - p ? n : 65536 - p;
    for (size_t i = 0; i < run; ++i) data[i] ^= key[p + i];
    data += run;
    n -= run;
    p = 0;
  }
}
