// Decoding one full match state frame (8 players, 200 bombs, 1000 blast
// cells, 300 items) into its "state" event, as the I/O thread does every
// tick, beside reading its record alone and copying the same bytes.
// Counters: "x_copy" is the time of decoding and freeing one event over the
// copy time, "allocs" the heap allocations of one decode and "blocks" the
// heap blocks the finished event holds, the least "allocs" can be with the
// JSON type.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "bnet/codec/codec.h"
#include "bnet/dispatch/dispatch.h"
#include "frames/frames.h"

namespace {

std::atomic<long> allocations{0};

// A busy tick of an eight-player match.
std::string makeState() {
  bnet::StateFrame s;
  s.ts = 123456789;
  s.tl = 95;
  for (int i = 0; i < 8; ++i) {
    bnet::StatePlayer p;
    p.id = "player" + std::to_string(i);
    p.x = 400 + i * 173;
    p.y = 300 + i * 97;
    p.facing = i % 4;
    p.flags = 0x4 | (i % 2) | (i == 3 ? 0x200 : 0);
    p.maxBombs = 3;
    p.power = 4;
    p.speed = 5;
    p.mpx = 350;
    p.ride = i == 5 ? "shark" : "";
    p.jump = 0;
    p.aq = 1000 + i;
    if (i % 3 == 0) p.slip = 5;
    p.jt = 20;
    s.players.push_back(p);
  }
  for (int i = 0; i < 200; ++i) {
    bnet::StateBomb b;
    b.id = 5000 + i;
    b.c = i % 15;
    b.r = i % 13;
    b.pw = 3;
    b.flags = (i % 4 == 0) ? (0x4 | 0x8 | 0x1000 | (2u << 8) | (1u << 10)) : 0;
    b.x = 1234;
    b.y = 567;
    b.tc = 4;
    b.tr = 5;
    b.ft = 400;
    s.bombs.push_back(b);
  }
  for (int i = 0; i < 1000; ++i) {
    bnet::StateBlast b;
    b.c = i % 15;
    b.r = i % 13;
    b.t = 50 + i % 40;
    b.flags = i % 5 == 0 ? 4 : 0;
    b.k = 1;
    b.d = 2;
    s.blasts.push_back(b);
  }
  for (int i = 0; i < 300; ++i) {
    bnet::StateItem it;
    it.c = i % 15;
    it.r = i % 13;
    it.kind = 100 + i % 20;
    if (i % 10 == 0) it.fx = bnet::StateItemFx{123, 456, 2};
    s.items.push_back(it);
  }
  return ts::write_state(s);
}

// Heap blocks of a JSON value: one for each object, array and string held
// by pointer, one for each member of an object (a tree node), one for an
// array's elements and one for each text too long to sit inside its string.
long heapBlocks(const json& v) {
  constexpr size_t kInline = 15;
  switch (v.type()) {
    case json::value_t::object: {
      long n = 1;
      for (const auto& [key, value] : v.get_ref<const json::object_t&>())
        n += 1 + (key.size() > kInline ? 1 : 0) + heapBlocks(value);
      return n;
    }
    case json::value_t::array: {
      const auto& a = v.get_ref<const json::array_t&>();
      long n = 1 + (a.capacity() > 0 ? 1 : 0);
      for (const json& e : a) n += heapBlocks(e);
      return n;
    }
    case json::value_t::string:
      return 1 + (v.get_ref<const std::string&>().size() > kInline ? 1 : 0);
    case json::value_t::binary:
      return 2;
    default:
      return 0;
  }
}

// The most the state event may cost over reading its record alone.
constexpr double kEventOverRecordMax = 6.6;

void decode(const std::string& payload, bnet::MatchCache& cache, std::vector<json>& events) {
  events.clear();
  bnet::from_frame(0x2003, payload, cache, events);
}

template <class F>
double secondsPerRun(F&& f, int runs) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / runs;
}

void BM_DecodeStateFrame(benchmark::State& state) {
  std::string payload = makeState();
  bnet::MatchCache cache;
  for (int i = 0; i < 8; ++i) cache.players["player" + std::to_string(i)] = {{"name", "Tên"}, {"cid", "C01"}, {"team", 1}};
  std::vector<json> events;
  events.reserve(4);
  decode(payload, cache, events);
  if (events.size() != 1) state.SkipWithError("the state frame gave no event");

  for (auto _ : state) {
    // The main thread frees the event it applied; that is not the I/O
    // thread's work.
    state.PauseTiming();
    events.clear();
    state.ResumeTiming();
    bnet::from_frame(0x2003, payload, cache, events);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(payload.size()));

  // Allocations of one decode, the dropped previous event not counted.
  events.clear();
  long before = allocations.load();
  bnet::from_frame(0x2003, payload, cache, events);
  state.counters["allocs"] = double(allocations.load() - before);
  state.counters["blocks"] = events.size() == 1 ? double(heapBlocks(events[0])) : 0.0;
  state.counters["bytes"] = double(payload.size());

  // The ratio times decoding and freeing together, as one tick costs both.
  std::string copy(payload.size(), '\0');
  double dec = secondsPerRun([&] { decode(payload, cache, events); benchmark::ClobberMemory(); }, 200);
  double cpy = secondsPerRun([&] { std::memcpy(copy.data(), payload.data(), payload.size()); benchmark::ClobberMemory(); }, 20000);
  state.counters["x_copy"] = dec / cpy;

  // The event over the record read alone, median of alternating pairs,
  // timed as above: decoding only, the previous event freed untimed. The
  // event stays a JSON value; this keeps it from growing past the 6.6 times
  // the record read it was measured at when that was settled.
  std::vector<double> ratios;
  for (int pair = 0; pair < 15; ++pair) {
    double ev = 0;
    for (int i = 0; i < 20; ++i) {
      events.clear();
      ev += secondsPerRun([&] { bnet::from_frame(0x2003, payload, cache, events); benchmark::ClobberMemory(); }, 1);
    }
    const double rec = secondsPerRun(
        [&] {
          bnet::StateFrame f;
          bnet::Reader r = bnet::reader(payload);
          benchmark::DoNotOptimize(bnet::read_state(f, r));
          benchmark::ClobberMemory();
        },
        20);
    if (rec > 0) ratios.push_back(ev / 20 / rec);
  }
  if (!ratios.empty()) {
    std::nth_element(ratios.begin(), ratios.begin() + ptrdiff_t(ratios.size() / 2), ratios.end());
    const double x = ratios[ratios.size() / 2];
    state.counters["x_record"] = x;
    static bool warned = false;
    if (x > kEventOverRecordMax && !warned) {
      warned = true;
      std::fprintf(stderr, "state event: %.2f times the record read, above the %.1f it is kept at\n", x,
                   kEventOverRecordMax);
    }
  }
}
BENCHMARK(BM_DecodeStateFrame)->Unit(benchmark::kMicrosecond);

// A copy of the finished event: the same blocks allocated and the same
// values written, with nothing to read and no key to compare. The least
// time building the event can take with the JSON type.
void BM_CopyStateEvent(benchmark::State& state) {
  std::string payload = makeState();
  bnet::MatchCache cache;
  std::vector<json> events;
  decode(payload, cache, events);
  if (events.size() != 1) state.SkipWithError("the state frame gave no event");
  const json event = events.empty() ? json() : events[0];
  json copy;
  for (auto _ : state) {
    state.PauseTiming();
    copy = nullptr;
    state.ResumeTiming();
    copy = event;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyStateEvent)->Unit(benchmark::kMicrosecond);

// The record alone, without its event: what the reader costs of the whole.
void BM_ReadStateRecord(benchmark::State& state) {
  std::string payload = makeState();
  for (auto _ : state) {
    bnet::StateFrame s;
    bnet::Reader r = bnet::reader(payload);
    benchmark::DoNotOptimize(bnet::read_state(s, r));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(payload.size()));
}
BENCHMARK(BM_ReadStateRecord)->Unit(benchmark::kMicrosecond);

void BM_CopyStateBytes(benchmark::State& state) {
  std::string payload = makeState();
  std::string copy(payload.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), payload.data(), payload.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(payload.size()));
}
BENCHMARK(BM_CopyStateBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

// Counting every heap allocation of the process, for the "allocs" counter.
// GCC takes the free() of a replaced operator delete for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
