// The pack reader against the bare file: opening a pack of 50,000 entries,
// looking entries up by name, and reading an entry next to a raw pread of
// the same bytes. BM_ReadPaths times, per entry size and alternately in one
// loop, the pack's get, a bare pread, and the two ways get can take (a copy
// out of the map with the keystream undone in the same pass, or a pread
// and the keystream undone after), on a cold map (every entry read for the
// first time since the map was made, as a game reads an asset once) and on
// a warm one. Its counters are CPU microseconds per read and the ratio
// get / pread; the goal is 1.2 at most in both states.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "gfx/pack.h"
#include "mkpack/mkpack.h"

namespace {

constexpr int kEntries = 50000;

std::string nameOf(int i) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "sprites/V/Item/Item_%05d.png", i);
  return buf;
}

// Entry sizes cycle through 1 KiB, 4 KiB, 16 KiB and 64 KiB, so each
// benchmark argument picks entries of one size.
size_t sizeOf(int i) { return size_t(1024) << (2 * (i % 4)); }

// The size the pack file has once wholly written.
uint64_t packFileSize() {
  uint64_t n = 9;
  for (int i = 0; i < kEntries; ++i) n += 2 + nameOf(i).size() + 8 + sizeOf(i);
  return n;
}

// The pack file (about 1 GB). Writing it takes far longer than the
// benchmarks, so a file of the right size left by an earlier run is used
// again; a new one is written beside it and renamed into place, so an
// interrupted write never passes for a whole one.
const std::string& packPath() {
  static const std::string path = [] {
    namespace fs = std::filesystem;
    std::string p = (fs::temp_directory_path() / "zx_bench_50k.dat").string();
    std::error_code ec;
    if (fs::file_size(p, ec) == packFileSize() && !ec) return p;
    std::vector<mkpack::Entry> entries;
    entries.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) entries.push_back({nameOf(i), std::string(sizeOf(i), char(i))});
    const std::string part = p + ".part";
    if (!mkpack::writePack(part, entries) || std::rename(part.c_str(), p.c_str()) != 0) std::abort();
    return p;
  }();
  return path;
}

const Pack& openPack() {
  static Pack p = [] {
    Pack q;
    if (!q.load(packPath())) std::abort();
    return q;
  }();
  return p;
}

// Names in a shuffled order, so lookups do not walk memory in sequence.
const std::vector<std::string>& shuffledNames() {
  static std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int i = 0; i < kEntries; ++i) v.push_back(nameOf(i));
    std::shuffle(v.begin(), v.end(), std::mt19937(7));
    return v;
  }();
  return names;
}

// The names of entries of the size class `cls` (0-3).
std::vector<std::string> namesOfClass(int cls) {
  std::vector<std::string> v;
  for (const std::string& n : shuffledNames()) {
    if (sizeOf(std::atoi(n.c_str() + 20)) == sizeOf(cls)) v.push_back(n);
  }
  return v;
}

void BM_PackOpen(benchmark::State& state) {
  packPath();
  for (auto _ : state) {
    Pack p;
    benchmark::DoNotOptimize(p.load(packPath()));
  }
}
BENCHMARK(BM_PackOpen)->Unit(benchmark::kMillisecond);

void BM_LookupByName(benchmark::State& state) {
  const Pack& p = openPack();
  const auto& names = shuffledNames();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p.index.find(names[i]));
    if (++i == names.size()) i = 0;
  }
}
BENCHMARK(BM_LookupByName);

void BM_PackGet(benchmark::State& state) {
  const Pack& p = openPack();
  const std::vector<std::string> names = namesOfClass(static_cast<int>(state.range(0)));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p.get(names[i]));
    if (++i == names.size()) i = 0;
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(sizeOf(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_PackGet)->DenseRange(0, 3);

// The same bytes with a bare pread into a fresh vector: what the pack adds
// is the lookup and the unscrambling.
void BM_RawPread(benchmark::State& state) {
  const Pack& p = openPack();
  const std::vector<std::string> names = namesOfClass(static_cast<int>(state.range(0)));
  std::vector<PackEntry> where;
  for (const std::string& n : names) where.push_back(p.index.at(n));
  int fd = open(packPath().c_str(), O_RDONLY);
  size_t i = 0;
  for (auto _ : state) {
    std::vector<uint8_t> out(where[i].size);
    benchmark::DoNotOptimize(pread(fd, out.data(), out.size(), off_t(p.dataStart + where[i].offset)));
    benchmark::DoNotOptimize(out);
    if (++i == where.size()) i = 0;
  }
  close(fd);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(sizeOf(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_RawPread)->DenseRange(0, 3);

int64_t cpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Arguments: the size class (0-3) and 1 for a cold map, 0 for a warm one.
// A cold map is a fresh one: its pages are dropped (the file stays in the
// page cache) before each pass over the entries, so each first touch pays
// its page fault as a real first read does.
void BM_ReadPaths(benchmark::State& state) {
  const Pack& p = openPack();
  const int cls = static_cast<int>(state.range(0));
  const bool cold = state.range(1) != 0;
  const std::vector<std::string> names = namesOfClass(cls);
  std::vector<PackEntry> where;
  for (const std::string& n : names) where.push_back(p.index.at(n));
  const int fd = open(packPath().c_str(), O_RDONLY);
  uint8_t* map = const_cast<uint8_t*>(p.file->map);
  const size_t mapSize = size_t(p.file->mapSize);
  int64_t ns[4] = {0, 0, 0, 0};  // get, pread, map copy, pread + keystream
  size_t i = 0;
  int64_t n = 0;
  // Each read of a pass touches its own entry: get and the map copy read
  // the even and odd entries of a pass in turn, so neither finds the
  // other's pages mapped.
  auto dropMap = [&] {
    if (cold && map) madvise(map, mapSize, MADV_DONTNEED);
  };
  dropMap();
  for (auto _ : state) {
    const size_t a = i, b = i + 1 < names.size() ? i + 1 : 0;
    // The caller has the name at hand, as the bare reads have their entry:
    // a game makes the name just before it asks for it.
    char nameBuf[64];
    const size_t nameLen = std::min(names[a].size(), sizeof nameBuf);
    std::memcpy(nameBuf, names[a].data(), nameLen);
    const std::string_view name(nameBuf, nameLen);
    for (int k = 0; k < 4; ++k) {
      const int which = int((n + k) % 4);
      const PackEntry& e = where[which == 2 ? b : a];
      const int64_t t0 = cpuNs();
      if (which == 0) {
        benchmark::DoNotOptimize(p.get(name));
      } else if (which == 1) {
        std::vector<uint8_t> out(e.size);
        benchmark::DoNotOptimize(pread(fd, out.data(), out.size(), off_t(p.dataStart + e.offset)));
        benchmark::DoNotOptimize(out);
      } else if (which == 2) {
        std::vector<uint8_t> out(e.size);
        packUnscrambleCopy(e.offset, map + p.dataStart + e.offset, out.data(), out.size());
        benchmark::DoNotOptimize(out);
      } else {
        std::vector<uint8_t> out(e.size);
        benchmark::DoNotOptimize(pread(fd, out.data(), out.size(), off_t(p.dataStart + e.offset)));
        packScramble(e.offset, out.data(), out.size());
        benchmark::DoNotOptimize(out);
      }
      ns[which] += cpuNs() - t0;
    }
    ++n;
    i += 2;
    if (i + 1 >= names.size()) {
      i = 0;
      state.PauseTiming();
      dropMap();
      state.ResumeTiming();
    }
  }
  close(fd);
  if (n == 0) return;
  const double per = 1000.0 * double(n);
  state.counters["get_us"] = double(ns[0]) / per;
  state.counters["pread_us"] = double(ns[1]) / per;
  state.counters["map_us"] = double(ns[2]) / per;
  state.counters["readkey_us"] = double(ns[3]) / per;
  state.counters["get_x_pread"] = ns[1] > 0 ? double(ns[0]) / double(ns[1]) : 0.0;
}
BENCHMARK(BM_ReadPaths)->ArgsProduct({{0, 1, 2, 3}, {1, 0}})->Unit(benchmark::kMicrosecond);

}  // namespace
