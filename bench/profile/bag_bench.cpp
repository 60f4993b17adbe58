// The items tab's bag over 1,000 items: one frame of the bag and its action
// bar with the mouse over a cell (its tooltip drawn), and, timed apart, the
// rebuild of the sorted list that runs only when the inventory changes. The
// figure to watch is the CPU time per frame; the goal is 2 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "records/records.h"
#include "gfx/gfx.h"
#include "support/demo_canvas.h"
#include "mkpack/mkpack.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"

namespace {

struct BagBenchCanvas : DemoCanvas {
  BagBenchCanvas() : DemoCanvas("zx_bench_bag") {
    sessionPath = (dir / "session.txt").string();
    loggedIn = false;
    PROF = {{"itemslots", json::array({nullptr, nullptr})}, {"inventory", json::object()}};
    myInfo = MyInfo();
    myInfo.subTab = "char";
    myInfo.equipped = {{"character", "char:C00"}, {"dhead", "deco:h3"}};
    static const char* const kSlots[] = {"dhead", "dback", "ahat", "abody", "dblur"};
    for (int n = 0; n < 1000; ++n) {
      json e = {{"id", "deco:h" + std::to_string(n)},
                {"slot", kSlots[n % 5]},
                {"name", "Món số " + std::to_string(n)},
                {"count", 1 + n % 4},
                {"desc", "Một món đồ trang trí để thử bảng mô tả dài hơn một dòng."}};
      if (n % 5 >= 2) e["av"] = "x", e["char"] = n % 7 ? "C00" : "C06";
      if (n % 6 == 0) e["ulk"] = 1;
      if (n % 9 == 0) e["exp_s"] = 3 * 3600;
      myInfo.items.push_back(e);
    }
    ++myInfo.itemsVersion;
  }
};

void BM_BagFrame(benchmark::State& state) {
  BagBenchCanvas canvas;
  myInfo.bagPage = 3;
  in = InputSnapshot();
  in.x = 470;
  in.y = 400;
  for (auto _ : state) {
    bagPass();
    bagActionBarPass();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BagFrame)->Unit(benchmark::kMicrosecond);

void BM_BagListRebuild(benchmark::State& state) {
  BagBenchCanvas canvas;
  for (auto _ : state) {
    ++myInfo.itemsVersion;
    bagBuildList();
    benchmark::DoNotOptimize(bagList.data());
  }
}
BENCHMARK(BM_BagListRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
