// Decoding speed of the record primitives: a list of nested records of
// varints and strings, in bytes per second, beside memcpy of the same
// bytes. The counter "x_memcpy" is decode time over memcpy time (CPU time
// of the thread, median of alternating pairs); the goal is 15 at most.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bnet/codec/bnet.h"

namespace {

struct Player {
  uint64_t id = 0;
  std::string name;
  int64_t x = 0, y = 0;
  uint64_t hp = 0;
  std::string chat;
};

// 2000 players with short names, small coordinates and some chat: the shape
// of a busy state or room frame.
std::string makePayload() {
  std::string list;
  bnet::put_varint(list, 2000);
  for (int i = 0; i < 2000; ++i) {
    std::string rec;
    bnet::put_varint(rec, 100000 + i);
    bnet::put_str(rec, "player_" + std::to_string(i), 32);
    bnet::put_zigzag(rec, (i * 37) % 6000 - 3000);
    bnet::put_zigzag(rec, -(i * 53) % 5000);
    bnet::put_varint(rec, i % 200);
    bnet::put_str(rec, i % 3 ? std::string() : std::string("xin chào mọi người, vào phòng nhé"), 128);
    bnet::put_varint(list, rec.size());
    list += rec;
  }
  return list;
}

bool readPlayer(bnet::Reader& r, Player& p) {
  if (bnet::at_end(r)) return true;
  if (!bnet::read_varint(r, p.id)) return false;
  if (bnet::at_end(r)) return true;
  if (!bnet::read_str(r, p.name, 32)) return false;
  if (bnet::at_end(r)) return true;
  if (!bnet::read_zigzag(r, p.x)) return false;
  if (bnet::at_end(r)) return true;
  if (!bnet::read_zigzag(r, p.y)) return false;
  if (bnet::at_end(r)) return true;
  if (!bnet::read_varint(r, p.hp)) return false;
  if (bnet::at_end(r)) return true;
  return bnet::read_str(r, p.chat, 128);
}

bool decode(std::string_view payload, std::vector<Player>& out) {
  bnet::Reader r = bnet::reader(payload);
  uint64_t n = 0;
  if (!bnet::read_len(r, n, 4000)) return false;
  out.resize(n);
  for (auto& p : out) {
    bnet::Reader sub;
    if (!bnet::read_sub(r, sub) || !readPlayer(sub, p)) return false;
  }
  return true;
}

// CPU time of this thread: a core taken away by other work is not counted.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

template <class F>
double secondsPerRun(F&& f, int runs) {
  const double t0 = threadSeconds();
  for (int i = 0; i < runs; ++i) f();
  return (threadSeconds() - t0) / runs;
}

// Decode time over memcpy time, from pairs run one right after the other
// (decode, then copies of the same bytes), the median of 31 pairs: a
// machine busy with other work slows the two alike within a pair, and the
// median drops the pairs that a burst of that work split.
// The payload and the copy's target in buffers of fixed alignment, so that
// every run copies alike: from one run to the next, heap addresses would
// otherwise move the two against each other, and some placements make the
// same memcpy several times slower.
struct Buffers {
  explicit Buffers(const std::string& bytes) : size(bytes.size()) {
    const size_t room = (size + 4095) / 4096 * 4096 + 4096;
    block = static_cast<char*>(std::aligned_alloc(4096, 2 * room));
    from = block;
    to = block + room + 64;  // a page apart and a line over: no aliasing
    std::memcpy(from, bytes.data(), size);
    std::memset(to, 0, size);
  }
  ~Buffers() { std::free(block); }
  Buffers(const Buffers&) = delete;
  Buffers& operator=(const Buffers&) = delete;
  std::string_view payload() const { return {from, size}; }
  size_t size;
  char* block;
  char* from;
  char* to;
};

double decodeOverMemcpy(const Buffers& b, std::vector<Player>& out) {
  std::vector<double> ratios;
  for (int pair = 0; pair < 31; ++pair) {
    const double dec = secondsPerRun([&] { decode(b.payload(), out); benchmark::ClobberMemory(); }, 10);
    const double cpy =
        secondsPerRun([&] { std::memcpy(b.to, b.from, b.size); benchmark::ClobberMemory(); }, 100);
    if (cpy > 0) ratios.push_back(dec / cpy);
  }
  if (ratios.empty()) return 0;
  std::nth_element(ratios.begin(), ratios.begin() + ptrdiff_t(ratios.size() / 2), ratios.end());
  return ratios[ratios.size() / 2];
}

void BM_DecodeRecords(benchmark::State& state) {
  const Buffers b(makePayload());
  std::vector<Player> out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(decode(b.payload(), out));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.size));
  state.counters["x_memcpy"] = decodeOverMemcpy(b, out);
}
BENCHMARK(BM_DecodeRecords);

void BM_MemcpySameBytes(benchmark::State& state) {
  const Buffers b(makePayload());
  for (auto _ : state) {
    std::memcpy(b.to, b.from, b.size);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.size));
}
BENCHMARK(BM_MemcpySameBytes);

}  // namespace
