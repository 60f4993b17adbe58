// The pack reader: one index read at open, entries read on demand with
// positioned reads so copies sharing a descriptor never race on a position.
#include "gfx/pack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "platform/platform.h"

namespace {

constexpr uint64_t kIndexStep = 1u << 20;  // growth of the index buffer
constexpr uint64_t kOpenRead = 1u << 20;   // largest single read while opening
constexpr uint64_t kEntryRead = 4u << 20;  // largest single read of an entry
// Entries of at least this size are copied out of the map (see Pack::get);
// the size where a cold map's copy overtook read-then-unscramble.
constexpr uint32_t kMapCopyMin = 32u << 10;

// pread until `n` bytes arrived; an error or an early end fails.
bool readAt(int fd, uint8_t* dst, uint64_t n, uint64_t at, uint64_t chunk) {
  while (n > 0) {
    size_t ask = static_cast<size_t>(std::min(n, chunk));
    ssize_t got = pread(fd, dst, ask, static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    dst += got;
    at += static_cast<uint64_t>(got);
    n -= static_cast<uint64_t>(got);
  }
  return true;
}

uint32_t u32le(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Appends `n` bytes of the file at `at` to `buf`.
bool appendAt(int fd, std::vector<uint8_t>& buf, uint64_t n, uint64_t at) {
  size_t old = buf.size();
  buf.resize(old + static_cast<size_t>(n));
  return readAt(fd, buf.data() + old, n, at, kOpenRead);
}

// How many bytes of the file can be read from its map now: 0 without a
// map. The file is asked for its size every time, since one that shrank
// under the reader would raise a bus error on the missing pages of the map
// where a read just comes up short. Seeking to the end tells the size at
// half the cost of fstat; the file position it moves is used by nothing,
// every read being positioned.
uint64_t packMapReadable(const PackFile& f) {
  if (!f.map) return 0;
  off_t end = lseek(f.fd, 0, SEEK_END);
  if (end < 0) return 0;
  return std::min(f.mapSize, static_cast<uint64_t>(end));
}

}  // namespace

PackFile::~PackFile() {
  if (map) munmap(const_cast<uint8_t*>(map), static_cast<size_t>(mapSize));
  if (fd >= 0) close(fd);
}

const PackEntry& PackIndex::at(std::string_view name) const {
  size_t i = slotOf(name, packNameHash(name));
  if (i == slots_.size()) throw std::out_of_range("no pack entry " + std::string(name));
  return slots_[i].entry;
}

void PackIndex::insert_or_assign(std::string_view name, PackEntry e) {
  const uint64_t h = packNameHash(name);
  size_t i = slotOf(name, h);
  if (i != slots_.size()) {
    slots_[i].entry = e;
    return;
  }
  if ((used_ + 1) * 2 > slots_.size()) {
    // Grow when live entries need it; otherwise only sweep the tombstones.
    size_t n = slots_.empty() ? 16 : slots_.size();
    while ((live_ + 1) * 2 > n) n *= 2;
    rehash(n);
  }
  const size_t mask = slots_.size() - 1;
  i = size_t(h) & mask;
  while (slots_[i].len < kErased) i = (i + 1) & mask;
  if (slots_[i].len == kEmpty) ++used_;
  ++live_;
  slots_[i] = Slot{names_.size(), uint32_t(h >> 32), uint32_t(name.size()), e};
  names_.append(name);
}

size_t PackIndex::erase(std::string_view name) {
  size_t i = slotOf(name, packNameHash(name));
  if (i == slots_.size()) return 0;
  slots_[i].len = kErased;  // probes for other names walk on past it
  --live_;
  return 1;
}

void PackIndex::clear() {
  slots_.clear();
  names_.clear();
  live_ = used_ = 0;
}

void PackIndex::reserve(size_t n) {
  size_t want = 16;
  while (want < n * 2) want *= 2;
  if (want > slots_.size()) rehash(want);
}

void PackIndex::rehash(size_t slotCount) {
  std::vector<Slot> old(slotCount);
  old.swap(slots_);
  const size_t mask = slotCount - 1;
  for (const Slot& s : old) {
    if (s.len >= kErased) continue;
    size_t i = size_t(packNameHash(std::string_view(names_.data() + s.nameAt, s.len))) & mask;
    while (slots_[i].len != kEmpty) i = (i + 1) & mask;
    slots_[i] = s;
  }
  used_ = live_;
}

bool Pack::load(const std::string& path) {
  // A reload starts from a closed, empty pack.
  index.clear();
  file.reset();
  dataStart = 0;
  dataSize = 0;

  // Open read-only; backslashes are separators.
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.empty()) return false;  // no data folder: there is no pack to open
  platform::noteFileAccess(p);
  int fd = open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  auto holder = std::make_shared<PackFile>(fd);
  struct stat st {};
  if (fstat(fd, &st) != 0 || st.st_size < 0) return false;
  const uint64_t fileSize = static_cast<uint64_t>(st.st_size);

  // Magic, version and entry count.
  uint8_t head[9];
  if (fileSize < sizeof head || !readAt(fd, head, sizeof head, 0, kOpenRead)) return false;
  if (!std::equal(head, head + 5, kPackMagic)) return false;
  const uint32_t count = u32le(head + 5);
  if (count > kPackMaxEntries) return false;

  // The index, read in few large chunks and parsed record by record.
  std::vector<uint8_t> buf;
  uint64_t fileAt = 9;  // file offset of the byte after `buf`
  if (fileSize > 9) {
    uint64_t first = std::min<uint64_t>(uint64_t(count) * 300 + 4096, fileSize - 9);
    if (!appendAt(fd, buf, first, fileAt)) return false;
    fileAt += first;
  }
  // Makes `need` bytes from `pos` available, growing by 1 MiB steps.
  auto ensure = [&](size_t pos, size_t need) {
    while (buf.size() - pos < need) {
      uint64_t left = fileSize - fileAt;
      if (left == 0) return false;
      uint64_t n = std::min(kIndexStep, left);
      if (!appendAt(fd, buf, n, fileAt)) return false;
      fileAt += n;
    }
    return true;
  };
  // A lying count must not reserve more than the buffer could ever hold.
  index.reserve(std::min<size_t>(count, buf.size() / 10));
  size_t pos = 0;
  for (uint32_t i = 0; i < count; ++i) {
    if (!ensure(pos, 2)) return index.clear(), false;
    size_t n = size_t(buf[pos]) | size_t(buf[pos + 1]) << 8;
    if (!ensure(pos, 2 + n + 8)) return index.clear(), false;
    const uint8_t* rec = buf.data() + pos + 2;
    PackEntry e{u32le(rec + n), u32le(rec + n + 4)};
    index.insert_or_assign(std::string_view(reinterpret_cast<const char*>(rec), n), e);
    pos += 2 + n + 8;
  }

  // The data area, and every entry inside it (64-bit sums never wrap).
  const uint64_t start = 9 + pos;
  const uint64_t size = fileSize - start;  // pos never passes the file's end
  for (const auto& [name, e] : index) {
    if (uint64_t(e.offset) + uint64_t(e.size) > size) return index.clear(), false;
  }

  // Entries are copied out of a map of the file where one can be
  // made: no system call for the bytes themselves, and the keystream is
  // undone in the same pass that copies them. Without a map they are read.
  if (size > 0 && fileSize <= SIZE_MAX) {
    void* m = mmap(nullptr, static_cast<size_t>(fileSize), PROT_READ, MAP_SHARED, fd, 0);
    if (m != MAP_FAILED) {
      holder->map = static_cast<const uint8_t*>(m);
      holder->mapSize = fileSize;
    }
  }
  dataStart = start;
  dataSize = size;
  file = std::move(holder);
  return true;
}

std::vector<uint8_t> Pack::get(std::string_view name) const {
  if (!file) return {};
  std::vector<uint8_t> out;
  // Smaller entries are read: the first touch of each of their pages in
  // the map costs a page fault that a read does not pay, and most entries
  // are read once. Larger ones are copied out of the map, where undoing
  // the keystream in the same pass saves more than the faults cost. The
  // read runs while the entry's name is fetched for the comparison.
  const PackEntry* found = index.readNamed(name, packNameHash(name), [&](const PackEntry& e) {
    out.assign(e.size, 0);
    if (e.size == 0) return true;
    const uint64_t at = dataStart + e.offset;
    if (file->map && e.size >= kMapCopyMin && at + e.size <= packMapReadable(*file)) {
      packUnscrambleCopy(e.offset, file->map + at, out.data(), out.size());
      return true;
    }
    if (!readAt(file->fd, out.data(), e.size, at, kEntryRead)) return false;
    packScramble(e.offset, out.data(), out.size());
    return true;
  });
  if (!found) return {};
  return out;
}
