// Decoding speed of the record primitives: a list of nested records of
// varints and strings, in bytes per second, beside memcpy of the same
// bytes. The counter "x_memcpy" is decode time over memcpy time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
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

bool decode(const std::string& payload, std::vector<Player>& out) {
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

template <class F>
double secondsPerRun(F&& f, int runs) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / runs;
}

void BM_DecodeRecords(benchmark::State& state) {
  std::string payload = makePayload();
  std::vector<Player> out;
  std::string copy(payload.size(), '\0');
  for (auto _ : state) {
    benchmark::DoNotOptimize(decode(payload, out));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(payload.size()));
  double dec = secondsPerRun([&] { decode(payload, out); benchmark::ClobberMemory(); }, 200);
  double cpy = secondsPerRun([&] { std::memcpy(copy.data(), payload.data(), payload.size()); benchmark::ClobberMemory(); }, 2000);
  state.counters["x_memcpy"] = dec / cpy;
}
BENCHMARK(BM_DecodeRecords);

void BM_MemcpySameBytes(benchmark::State& state) {
  std::string payload = makePayload();
  std::string copy(payload.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), payload.data(), payload.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(payload.size()));
}
BENCHMARK(BM_MemcpySameBytes);

}  // namespace
