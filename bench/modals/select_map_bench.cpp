// One frame of the select-map dialog over a large catalogue: 60 families of
// 40 maps, every group expanded, so the list it rebuilds each frame holds
// some 2,500 rows; the figure to watch is the CPU time per frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/maps/map_dialogs.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"

namespace {

// A software canvas and the large catalogue, for the run of one benchmark.
struct SelectMapBench {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;

  SelectMapBench() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    gfx.renderer = renderer;
    const std::string dir = (std::filesystem::temp_directory_path() / "zx_bench_selmap").string();
    std::filesystem::create_directories(dir);
    sessionPath = dir + "/session.txt";
    fillCatalogue();
  }
  ~SelectMapBench() {
    gfx = Gfx();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  static void fillCatalogue();
};

void SelectMapBench::fillCatalogue() {
  omapsAsked = true;
  omapsCat = json::array();
  for (int f = 0; f < 60; ++f) {
    json maps = json::array();
    for (int m = 0; m < 40; ++m) maps.push_back("Fam" + std::to_string(f) + "_" + std::to_string(m));
    const std::string id = "Fam" + std::to_string(f);
    omapsCat.push_back({{"id", id}, {"name", "Họ bản đồ " + std::to_string(f)}, {"maps", maps}});
    selMapOpen.insert("F:" + id);
  }
  room = {{"room", {{"mode", "FFA"}, {"code", "R001"}}}};
  selMapKey = "M:Fam30_20";
  selMapJump = true;
  openDialog(Dialog::SelectMap);
}

void BM_SelectMapFrame(benchmark::State& state) {
  const SelectMapBench bench;
  in.x = 300;
  in.y = 250;
  for (auto _ : state) {
    selMapDraw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SelectMapFrame)->Unit(benchmark::kMicrosecond);

// The baseline: the frame's dimming of the whole canvas alone, which the
// software renderer of the benchmark does on the CPU (a window's renderer
// does it on the graphics card).
void BM_CanvasDim(benchmark::State& state) {
  const SelectMapBench bench;
  for (auto _ : state) {
    gfx.fill({0, 0, 800, 600}, {0, 8, 24, 140});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CanvasDim)->Unit(benchmark::kMicrosecond);

// The list alone, which the dialog builds anew every frame.
void BM_BuildMapChoices(benchmark::State& state) {
  const SelectMapBench bench;
  for (auto _ : state) {
    std::vector<MapChoice> list;
    buildMapChoices(list);
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_BuildMapChoices)->Unit(benchmark::kMicrosecond);

}  // namespace
