// One shop frame (sceneShop) on the demo art: a full grid page of ten
// items with the mouse over a cell (its tooltip drawn), and the adventure
// shop's "use" tab over 2,200 entries, whose page is put together every
// frame. The figure to watch is the CPU time per frame; the goal is 2 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "adventure/adventure.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "support/demo_canvas.h"
#include "mkpack/mkpack.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"

namespace {

struct ShopBenchCanvas : DemoCanvas {
  ShopBenchCanvas() : DemoCanvas("zx_bench_shop") {
    sessionPath = (dir / "session.txt").string();
    scene = Scene::Shop;
    loggedIn = false;  // no profile requests from the bar
    charCatalogLoaded = true;
    charCatalog = {{"char:C06", "Mèo Lửa"}};
  }
};

json benchItem(int n) {
  json e = {{"id", "deco:h" + std::to_string(n)},
            {"deco", "h" + std::to_string(n % 14 + 1)},
            {"type", "dhead"},
            {"name", "Mũ số " + std::to_string(n)},
            {"price", 1000 + 50 * n}};
  if (n % 3 == 0) e["xprice"] = 20 + n;
  return e;
}

void BM_ShopGridFrame(benchmark::State& state) {
  ShopBenchCanvas canvas;
  SHOPS = ShopState();
  SHOPS.tab = SHOPS.cat = "deco";
  SHOPS.total = 70;
  for (int i = 0; i < 10; ++i) SHOPS.items.push_back(benchItem(i));
  in = InputSnapshot();
  in.x = 100;
  in.y = 230;
  for (auto _ : state) {
    sceneShop();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ShopGridFrame)->Unit(benchmark::kMicrosecond);

void BM_ShopAdventureUseFrame(benchmark::State& state) {
  ShopBenchCanvas canvas;
  SHOPS = ShopState();
  SHOPS.tab = "special";
  SHOPS.cat = "use";
  SHOPS.page = 110;
  shopRpgMode = rpgCatReady = rpgUseDone = true;
  rpgUseList = json::array();
  for (int i = 0; i < 2150; ++i)
    rpgUseList.push_back({{"id", "item:use" + std::to_string(i)}, {"name", "Bình " + std::to_string(i)},
                          {"use", "misc"}, {"type", "item"}, {"price", 300 + i}, {"desc", "Dùng ở Thông tin."}});
  rqState.cat = {{"xu_on", true}, {"items", json::object()}};
  for (int id = 1; id <= 50; ++id)
    rqState.cat["items"][std::to_string(id)] = {{"sell", true}, {"gold", 100 * id}, {"xu", id % 4 ? 0 : id}};
  in = InputSnapshot();
  in.x = 300;
  in.y = 150;
  for (auto _ : state) {
    sceneShop();
    benchmark::ClobberMemory();
  }
  shopRpgMode = false;
}
BENCHMARK(BM_ShopAdventureUseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
