// One rankings board frame (rankDraw) on the demo art with 200 rows in each
// table; the row list of the shown table is read from the stored document
// every frame. The figure to watch is the CPU time per frame; the goal is
// 2 ms. The baseline is the board's screen dimming alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>

#include "community/community.h"
#include "gfx/gfx.h"
#include "support/demo_canvas.h"
#include "support/draw_replay.h"
#include "mkpack/mkpack.h"
#include "platform/platform.h"
#include "shell/input/input.h"
#include "shell/shell.h"

namespace {

struct RankBenchCanvas : DemoCanvas {
  RankBenchCanvas() : DemoCanvas("zx_bench_rankings") {
    scene = 2;
    loggedIn = true;
    myName = "Người 57";
  }
};

json benchDocument() {
  json sc = json::array(), lv = json::array();
  for (int i = 0; i < 200; ++i) {
    const std::string name = "Người " + std::to_string(i);
    sc.push_back({{"n", name}, {"c", "C00"}, {"r", i + 1}, {"g", i < 40 ? 10 - i / 4 : 101}, {"wp", 9000 - i},
                  {"w", 50}, {"l", 20}});
    lv.push_back({{"n", name}, {"c", "C00"}, {"r", i + 1}, {"lv", 99 - i / 3}, {"exp", 987654321 - i}});
  }
  json out;
  rankSanitize({{"at", 1790000000000LL}, {"sc", {{"label", "3"}, {"rows", sc}}}, {"lv", {{"rows", lv}}}}, out);
  return out;
}

void BM_RankBoardFrame(benchmark::State& state) {
  RankBenchCanvas canvas;
  rankBoard = RankBoard();
  rankBoard.data = benchDocument();
  rankBoard.tab = static_cast<int>(state.range(0));
  rankBoard.scroll[rankBoard.tab] = rankBoard.target[rankBoard.tab] = 2200;
  panel = 5;
  in = InputSnapshot();
  in.x = 300;
  in.y = 250;
  for (auto _ : state) {
    rankDraw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RankBoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int64_t rankThreadNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The same frame beside a bare replay of its own SDL calls, alternating in
// one loop: client_us - replay_us is the board's own work (rows read and
// laid out, texts looked up), the rest is the renderer's.
void BM_RankBoardOverReplay(benchmark::State& state) {
  RankBenchCanvas canvas;
  rankBoard = RankBoard();
  rankBoard.data = benchDocument();
  rankBoard.scroll[0] = rankBoard.target[0] = 2200;
  panel = 5;
  in = InputSnapshot();
  in.x = 300;
  in.y = 250;
  for (int i = 0; i < 5; ++i) rankDraw();
  drawrec::begin(canvas.renderer);
  rankDraw();
  const drawrec::Frame rec = drawrec::end();
  int64_t clientNs = 0, replayNs = 0, n = 0;
  for (auto _ : state) {
    const bool clientFirst = n % 2 == 0;
    for (int k = 0; k < 2; ++k) {
      const int64_t t0 = rankThreadNs();
      if ((k == 0) == clientFirst) {
        rankDraw();
        clientNs += rankThreadNs() - t0;
      } else {
        drawrec::replay(canvas.renderer, rec);
        replayNs += rankThreadNs() - t0;
      }
    }
    ++n;
  }
  drawrec::release();
  if (n == 0) return;
  state.counters["client_us"] = double(clientNs) / double(n) / 1000.0;
  state.counters["replay_us"] = double(replayNs) / double(n) / 1000.0;
  state.counters["own_us"] = double(clientNs - replayNs) / double(n) / 1000.0;
  state.counters["ratio"] = replayNs > 0 ? double(clientNs) / double(replayNs) : 0.0;
  state.counters["calls"] = double(rec.drawCalls);
}
BENCHMARK(BM_RankBoardOverReplay)->Unit(benchmark::kMicrosecond);

void BM_RankBoardDimOnly(benchmark::State& state) {
  RankBenchCanvas canvas;
  for (auto _ : state) {
    gfx.fill({0, 0, 800, 600}, {0, 8, 24, 150});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RankBoardDimOnly)->Unit(benchmark::kMicrosecond);

// The part of the frame that reads the stored table.
void BM_RankRowsParse(benchmark::State& state) {
  rankBoard = RankBoard();
  rankBoard.data = benchDocument();
  for (auto _ : state) {
    std::vector<RankRow> rows = rankRows(0);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_RankRowsParse)->Unit(benchmark::kMicrosecond);

}  // namespace
