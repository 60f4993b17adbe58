// The pack reader against the bare file: opening a pack of 50,000 entries,
// looking entries up by name, and reading an entry next to a raw pread of
// the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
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

}  // namespace
