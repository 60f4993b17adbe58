// Resource pack files: "KRPK" + "1", an index of named entries, then the
// data area whose bytes are scrambled with a keystream tied to each entry's
// offset. The keystream lives here, inline, so the pack writer
// (tools/mkpack) scrambles with exactly the values this reader uses.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where one entry's bytes lie, counted from the data area's start.
struct PackEntry {
  uint32_t offset = 0;
  uint32_t size = 0;
};

// Owns an open descriptor, and a read-only map of the file where one could
// be made; both go when the last holder goes.
struct PackFile {
  int fd = -1;
  const uint8_t* map = nullptr;  // the whole file as it was at load, or null
  uint64_t mapSize = 0;
  explicit PackFile(int f) : fd(f) {}
  ~PackFile();
  PackFile(const PackFile&) = delete;
  PackFile& operator=(const PackFile&) = delete;
};

// A 64-bit hash of an entry name, mixed so that its low bits pick a slot and
// its high bits tell names apart without reading them.
inline uint64_t packNameHash(std::string_view name) {
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
  const char* p = name.data();
  size_t n = name.size();
  uint64_t h = uint64_t(n) * kMul;
  auto mix = [&h](uint64_t w) {
    h = (h ^ w) * kMul;
    h ^= h >> 29;
  };
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    mix(w);
  }
  if (n > 0) {
    uint64_t w = 0;
    for (size_t i = 0; i < n; ++i) w |= uint64_t(uint8_t(p[i])) << (8 * i);
    mix(w);
  }
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  return h;
}

// The entry index of one pack: exact, case-sensitive names to entries. It
// reads like a map (find, count, at, erase, iteration over name/entry
// pairs) but keeps every entry in one flat table of slots, probed in line,
// and every name in one buffer, so a lookup touches a slot and the name's
// bytes instead of chasing nodes of a node-based map. Iteration yields
// names as views into the index: they stay valid until it changes.
class PackIndex {
 public:
  struct value_type {
    std::string_view first;
    PackEntry second;
  };

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = PackIndex::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = value_type;
    struct pointer {
      value_type v;
      const value_type* operator->() const { return &v; }
    };
    const_iterator() = default;
    value_type operator*() const { return owner_->itemAt(slot_); }
    pointer operator->() const { return {owner_->itemAt(slot_)}; }
    const_iterator& operator++() {
      slot_ = owner_->nextLive(slot_ + 1);
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const const_iterator& o) const { return slot_ == o.slot_; }

   private:
    friend class PackIndex;
    const_iterator(const PackIndex* owner, size_t slot) : owner_(owner), slot_(slot) {}
    const PackIndex* owner_ = nullptr;
    size_t slot_ = 0;
  };
  using iterator = const_iterator;

  const_iterator begin() const { return {this, nextLive(0)}; }
  const_iterator end() const { return {this, slots_.size()}; }
  size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }

  const_iterator find(std::string_view name) const { return {this, slotOf(name, packNameHash(name))}; }
  size_t count(std::string_view name) const { return find(name) != end() ? 1 : 0; }
  bool contains(std::string_view name) const { return count(name) != 0; }
  // The entry of `name`; std::out_of_range when there is none.
  const PackEntry& at(std::string_view name) const;

  // Adds `name`, or replaces the entry of a name already present.
  void insert_or_assign(std::string_view name, PackEntry e);
  // Removes `name`; the count of entries removed (0 or 1).
  size_t erase(std::string_view name);
  void clear();
  // Room for `n` names without growing the slot table.
  void reserve(size_t n);

  // Reads the entry of `name`, whose packNameHash is `h`, with read(entry),
  // which says whether the read went well. The read of a slot whose hash
  // and length match starts while that slot's name is still on its way
  // from memory, and the names are compared once the read is done; a slot
  // whose name differs after all is passed over for the next one. The
  // entry read, or null when there is none or its read failed.
  template <class Read>
  const PackEntry* readNamed(std::string_view name, uint64_t h, Read&& read) const {
    if (slots_.empty()) return nullptr;
    const uint32_t tag = uint32_t(h >> 32);
    const size_t mask = slots_.size() - 1;
    for (size_t i = size_t(h) & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.len == kEmpty) return nullptr;
      if (s.tag != tag || s.len != name.size()) continue;
      const char* stored = names_.data() + s.nameAt;
      __builtin_prefetch(stored);
      const bool ok = read(s.entry);
      if (std::memcmp(stored, name.data(), name.size()) == 0) return ok ? &s.entry : nullptr;
    }
  }

 private:
  // A slot is empty, a tombstone left by erase, or a live entry.
  static constexpr uint32_t kEmpty = 0xFFFFFFFFu;
  static constexpr uint32_t kErased = 0xFFFFFFFEu;
  struct Slot {
    uint64_t nameAt = 0;      // where the name starts in `names_`
    uint32_t tag = 0;         // high half of the name's hash
    uint32_t len = kEmpty;    // name length, or kEmpty / kErased
    PackEntry entry;
  };

  // The slot holding `name`, or slots_.size() when none does.
  size_t slotOf(std::string_view name, uint64_t h) const {
    if (slots_.empty()) return 0;
    const uint32_t tag = uint32_t(h >> 32);
    const size_t mask = slots_.size() - 1;
    for (size_t i = size_t(h) & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.len == kEmpty) return slots_.size();
      if (s.tag == tag && s.len == name.size() &&
          std::memcmp(names_.data() + s.nameAt, name.data(), name.size()) == 0)
        return i;
    }
  }
  size_t nextLive(size_t i) const {
    while (i < slots_.size() && slots_[i].len >= kErased) ++i;
    return i;
  }
  value_type itemAt(size_t i) const {
    const Slot& s = slots_[i];
    return {std::string_view(names_.data() + s.nameAt, s.len), s.entry};
  }
  void rehash(size_t slotCount);

  std::vector<Slot> slots_;  // a power of two in size, at most half in use
  std::string names_;        // every name ever inserted, back to back
  size_t live_ = 0;          // live entries
  size_t used_ = 0;          // live entries and tombstones
};

// One open resource pack file; copies share the open file.
class Pack {
 public:
  // Opens the pack read-only and reads its whole index; false (and a
  // closed, empty pack) when the file is missing, short or inconsistent.
  bool load(const std::string& path);
  // The plain bytes of an entry; empty when missing, empty or unreadable.
  std::vector<uint8_t> get(std::string_view name) const;

  PackIndex index;                                   // entry name -> place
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
// Filled at run time, the first time it is asked for: as a constant, the
// table would be worked out by the compiler in every file that includes
// this header, and that took seconds a file.
inline std::array<uint8_t, 65536> packKeyFill() {
  std::array<uint8_t, 65536> t{};
  for (uint32_t p = 0; p < 65536; ++p) t[p] = packKeyByte(static_cast<uint16_t>(p));
  return t;
}

inline const std::array<uint8_t, 65536>& packKeyTable() {
  static const std::array<uint8_t, 65536> table = packKeyFill();
  return table;
}

// Calls run(key, at, len) for each stretch [at, at + len) of n bytes stored
// from data offset `offset` on, where `key` is the keystream of the stretch:
// stretches end at each wrap of the 16-bit position, so that each is a plain
// array operation, which the compiler vectorises.
template <class Run>
inline void packKeyRuns(uint32_t offset, size_t n, Run&& run) {
  const uint8_t* key = packKeyTable().data();
  size_t p = offset & 0xFFFFu;
  for (size_t at = 0; at < n; p = 0) {
    const size_t len = n - at < 65536 - p ? n - at : 65536 - p;
    run(key + p, at, len);
    at += len;
  }
}

// d[i] = s[i] ^ key[i] for len bytes, sixteen at a time in vector
// registers: a plain byte loop is left unvectorised at -O2, where it runs
// several times slower than the copy around it. Each 64-byte step names
// its four blocks apart (an array of blocks is kept on the stack and
// copied through it). `s` may be `d` (each step reads before it writes).
typedef uint8_t PackBlock __attribute__((vector_size(16)));
inline PackBlock packLoad(const uint8_t* p) {
  PackBlock b;
  std::memcpy(&b, p, 16);
  return b;
}
inline void packStore(uint8_t* p, PackBlock b) { std::memcpy(p, &b, 16); }
inline void packXorRun(const uint8_t* s, const uint8_t* key, uint8_t* d, size_t len) {
  size_t i = 0;
  for (; i + 64 <= len; i += 64) {
    const PackBlock a0 = packLoad(s + i) ^ packLoad(key + i), a1 = packLoad(s + i + 16) ^ packLoad(key + i + 16);
    const PackBlock a2 = packLoad(s + i + 32) ^ packLoad(key + i + 32), a3 = packLoad(s + i + 48) ^ packLoad(key + i + 48);
    packStore(d + i, a0);
    packStore(d + i + 16, a1);
    packStore(d + i + 32, a2);
    packStore(d + i + 48, a3);
  }
  for (; i + 16 <= len; i += 16) packStore(d + i, packLoad(s + i) ^ packLoad(key + i));
  for (; i < len; ++i) d[i] = uint8_t(s[i] ^ key[i]);
}

// Scrambles (or unscrambles: the same operation) n bytes that are stored at
// data offset `offset`.
inline void packScramble(uint32_t offset, uint8_t* data, size_t n) {
  packKeyRuns(offset, n, [data](const uint8_t* key, size_t at, size_t len) {
    packXorRun(data + at, key, data + at, len);
  });
}

// The same keystream applied while copying: n stored bytes at `src`, which
// lie at data offset `offset`, go plain to `dst` in one pass over them.
inline void packUnscrambleCopy(uint32_t offset, const uint8_t* src, uint8_t* dst, size_t n) {
  packKeyRuns(offset, n, [src, dst](const uint8_t* key, size_t at, size_t len) {
    packXorRun(src + at, key, dst + at, len);
  });
}
