// One rankings board frame (rankDraw) on the demo art with 200 rows in each
// table; the row list of the shown table is read from the stored document
// every frame. The figure to watch is the CPU time per frame; the goal is
// 2 ms. The baseline is the board's screen dimming alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "community/community.h"
#include "gfx/gfx.h"
#include "support/demo_canvas.h"
#include "support/draw_replay.h"
#include "mkpack/mkpack.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"

namespace {

struct RankBenchCanvas : DemoCanvas {
  RankBenchCanvas() : DemoCanvas("zx_bench_rankings") {
    scene = Scene::Lobby;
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
  openPanel(Panel::Rankings);
  in = InputSnapshot();
  in.x = 300;
  in.y = 250;
  for (auto _ : state) {
    rankDraw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RankBoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frame beside a bare replay of its own SDL calls, alternating in
// one loop: client_us - replay_us is the board's own work (rows read and
// laid out, texts looked up), the rest is the renderer's.
void BM_RankBoardOverReplay(benchmark::State& state) {
  RankBenchCanvas canvas;
  rankBoard = RankBoard();
  rankBoard.data = benchDocument();
  rankBoard.scroll[0] = rankBoard.target[0] = 2200;
  openPanel(Panel::Rankings);
  in = InputSnapshot();
  in.x = 300;
  in.y = 250;
  for (int i = 0; i < 5; ++i) rankDraw();
  drawrec::timeAgainstReplay(state, canvas.renderer, [] { rankDraw(); });
  drawrec::release();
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
