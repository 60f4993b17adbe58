// One plaza frame (scenePlaza) of a full area on the demo art: 60 players
// with titles, electric signs and chat balloons, 12 wandering pets, 300 map
// objects and two players fishing, on a 30 x 20 map whose camera follows
// the local player. The baseline is a bare SDL loop that copies the same
// number of sprites and texts: the ground tiles in view, the objects, one
// figure, name and title per player, the pets, signs and balloons. The
// figures to watch are the CPU time per frame (goal 2 ms) and its ratio to
// the baseline (goal 1.5).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "mkpack/mkpack.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "input/input.h"
#include "common/common.h"
#include "support/demo_canvas.h"
#include "support/draw_replay.h"

namespace {

constexpr int kCols = 30, kRows = 20, kPlayers = 60, kPets = 12, kObjects = 300;

struct PlazaBenchCanvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;

  PlazaBenchCanvas() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zx_bench_plaza";
    std::filesystem::create_directories(dir);
    const std::string pack = (dir / "taffo.dat").string();
    mkpack::writeFile(pack, demoPackBytes());
    gfx.init(renderer, pack);
    ::renderer = renderer;
    loggedIn = true;
    myName = "Cò Trắng";
    myPid = "p-me";
    PROF = {{"coins", 5000}, {"inventory", json::object()}};
    fishing.catalog = json::object();
    scene = Scene::Lobby;
  }
  ~PlazaBenchCanvas() {
    ::renderer = nullptr;
    gfx = Gfx();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// Ground tile of a cell: hedge on the border, a pond, a path, grass.
int benchTile(int r, int c) {
  if (r == 0 || c == 0 || r == kRows - 1 || c == kCols - 1) return 3;
  if (r >= 3 && r <= 5 && c >= 18 && c <= 21) return 2;
  return r == 10 || c == 12 ? 1 : 0;
}

json benchArea() {
  json grid = json::array(), tiles = json::array(), fish = json::array(), objects = json::array();
  for (int r = 0; r < kRows; ++r) {
    json row = json::array(), trow = json::array();
    for (int c = 0; c < kCols; ++c) {
      const int t = benchTile(r, c);
      row.push_back(t >= 2 ? 1 : 0);
      trow.push_back(t);
      if (t == 2) fish.push_back({c, r});
    }
    grid.push_back(row);
    tiles.push_back(trow);
  }
  static const char* const kKinds[3] = {"P", "S", "B"};
  for (int i = 0; i < kObjects; ++i)
    objects.push_back({1 + (i * 7) % (kRows - 2), 1 + (i * 13) % (kCols - 2), 4 + i % 3, kKinds[i % 3]});
  json users = json::array();
  for (int i = 0; i < kPlayers - 1; ++i) {
    json u = {{"id", "p-" + std::to_string(i)},
              {"name", "Khách Dạo " + std::to_string(i)},
              {"cid", "C00"},
              {"title", "Ngư Ông Hạng " + std::to_string(i % 5)},
              {"x", 60 + (i * 37) % 700},
              {"y", 60 + (i * 53) % 640},
              {"f", "Down"},
              {"elec", {{"k", i % 2 ? "1" : "2"}, {"text", "Bán cá tươi mỗi sáng!"}, {"until", nowUnix() + 600}}}};
    if (i < 2) u["fish"] = {{"rod", 2 + i}, {"cell", {18 + i, 5}}, {"st", "wait"}};
    users.push_back(u);
  }
  json pets = json::array();
  for (int i = 0; i < kPets; ++i) pets.push_back({{"type", 7}, {"area", {2 + i, 12, 3, 4}}});
  return {{"t", "sq_join"},
          {"area", 4},
          {"name", "Sân Đình"},
          {"nusers", kPlayers},
          {"counts", {0, 1, 0, 2, 0}},
          {"grid", grid},
          {"omap",
           {{"t", {"O/SqGrass", "O/SqStone", "O/SqWater", "O/SqHedge", "O/SqLamp", "O/SqBench", "O/SqTree"}},
            {"g", tiles},
            {"o", objects}}},
          {"x", 420},
          {"y", 300},
          {"fish", fish},
          {"boards", json::array({{20, 2}})},
          {"pets", pets},
          {"users", users}};
}

void benchFillArea() {
  handleSquare(benchArea());
  for (int i = 0; i < kPlayers - 1; ++i)
    handleSquare({{"t", "chat"},
                  {"scope", "square"},
                  {"pid", "p-" + std::to_string(i)},
                  {"from", "Khách Dạo " + std::to_string(i)},
                  {"text", "Hôm nay cá cắn câu ghê, ai ra bến câu với mình không nào?"}});
}

// The full area on a fixed clock, the mouse resting mid-screen and no key
// held; the first frames build the text and sprite caches.
void benchEnterArea() {
  platform::setTestTicks(100000);
  platform::setTestUnix(1800000000);
  benchFillArea();
  in = InputSnapshot();
  in.x = 400;
  in.y = 300;
  for (int i = 0; i < 5; ++i) scenePlaza(1.0f / 60);
}

void BM_PlazaFrame(benchmark::State& state) {
  PlazaBenchCanvas canvas;
  benchEnterArea();
  for (auto _ : state) {
    platform::advanceTestTicks(16);
    scenePlaza(1.0f / 60);
    benchmark::ClobberMemory();
  }
  platform::clearTestClock();
}
BENCHMARK(BM_PlazaFrame)->Unit(benchmark::kMicrosecond);

// The same frame beside a bare replay of its own SDL calls (same textures,
// same order, no client code), alternating in one loop: the ratio is what
// the scene's own work adds to the drawing it asks for.
void BM_PlazaFrameOverReplay(benchmark::State& state) {
  PlazaBenchCanvas canvas;
  benchEnterArea();
  drawrec::timeAgainstReplay(state, canvas.renderer, [] {
    platform::advanceTestTicks(16);
    scenePlaza(1.0f / 60);
  });
  drawrec::release();
  platform::clearTestClock();
}
BENCHMARK(BM_PlazaFrameOverReplay)->Unit(benchmark::kMicrosecond);

// The same amount of drawing as bare SDL copies of textures made once.
void BM_BareSdlSprites(benchmark::State& state) {
  PlazaBenchCanvas canvas;
  SDL_Renderer* r = canvas.renderer;
  auto block = [r](int w, int h, Uint8 g) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 60, g, 90, 255));
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    return t;
  };
  SDL_Texture* tile = block(40, 40, 150);
  SDL_Texture* object = block(40, 80, 110);
  SDL_Texture* figure = block(44, 64, 200);
  SDL_Texture* pet = block(26, 24, 180);
  SDL_Texture* sign = block(110, 30, 40);
  SDL_Texture* text = block(90, 14, 250);
  SDL_Texture* balloon = block(170, 48, 255);
  // The tiles in view of a 800 x 566 window, the objects culled to it.
  const int tilesInView = 21 * 16, objectsInView = kObjects / 2;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_Rect all{0, 0, 800, 566};
    SDL_RenderFillRect(r, &all);
    for (int i = 0; i < tilesInView; ++i) {
      SDL_Rect d{(i % 21) * 40, (i / 21) * 40, 40, 40};
      SDL_RenderCopy(r, tile, nullptr, &d);
    }
    for (int i = 0; i < objectsInView; ++i) {
      SDL_Rect d{(i * 37) % 760, (i * 53) % 500, 40, 80};
      SDL_RenderCopy(r, object, nullptr, &d);
    }
    for (int i = 0; i < kPlayers; ++i) {
      const int x = (i * 37) % 740, y = 60 + (i * 53) % 440;
      SDL_Rect d{x, y, 44, 64};
      SDL_RenderCopy(r, figure, nullptr, &d);
      SDL_Rect n{x - 20, y + 64, 90, 14}, t{x - 20, y + 78, 90, 14};
      SDL_RenderCopy(r, text, nullptr, &n);
      SDL_RenderCopy(r, text, nullptr, &t);
      SDL_Rect s{x - 33, y - 60, 110, 30}, st{x - 30, y - 55, 90, 14};
      SDL_RenderCopy(r, sign, nullptr, &s);
      SDL_RenderCopy(r, text, nullptr, &st);
      SDL_Rect b{x - 63, y - 110, 170, 48};
      SDL_RenderCopy(r, balloon, nullptr, &b);
    }
    for (int i = 0; i < kPets; ++i) {
      SDL_Rect d{100 + i * 50, 480, 26, 24};
      SDL_RenderCopy(r, pet, nullptr, &d);
    }
    benchmark::ClobberMemory();
  }
  for (SDL_Texture* t : {tile, object, figure, pet, sign, text, balloon}) SDL_DestroyTexture(t);
}
BENCHMARK(BM_BareSdlSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
