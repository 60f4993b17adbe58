// A whole match frame (sceneMatch: simulation and drawing) of a busy
// eight-player state on the demo pack's art, beside a bare SDL loop that
// copies the same sprites with SDL_RenderCopy and nothing else. Both draw
// into the same 800 x 600 software canvas, so the ratio of the two CPU
// times is what the match scene adds over the raw copies.
// Counters: "sprites" is the number of copies of the bare loop.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "match/state/state_internal.h"
#include "mkpack/mkpack.h"
#include "platform/platform.h"
#include "common/common.h"
#include "support/demo_canvas.h"
#include "support/match_world.h"

namespace {

struct Copy {
  SDL_Texture* tex;
  SDL_Rect src, dst;
};

SDL_Surface* canvas = nullptr;
SDL_Renderer* soft = nullptr;
uint32_t clockMs = 100000;

bool benchSetUp() {
  if (soft) return true;
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return false;
  canvas = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  soft = SDL_CreateSoftwareRenderer(canvas);
  if (!soft) return false;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zx_bench_match";
  std::filesystem::create_directories(dir);
  const std::string pack = (dir / "taffo.dat").string();
  if (!mkpack::writeFile(pack, demoPackBytes())) return false;
  gfx.renderer = soft;
  renderer = soft;
  if (!gfx.init(soft, pack)) return false;
  myPid = "me";
  scene = Scene::Match;
  platform::setTestTicks(clockMs);
  benchMatchWorld(clockMs);
  return true;
}

void matchFrame() {
  clockMs += 16;
  platform::setTestTicks(clockMs);
  lastStateAt = clockMs;
  SDL_RenderClear(soft);
  sceneMatch(0.016f);
}

// The copies of the same picture: every sheet frame the match frame drew
// once, the repeated tiles by count, and the stage picture.
std::vector<Copy> sameSprites() {
  std::vector<Copy> out;
  auto add = [&out](const std::string& name, int frame, int x, int y) {
    Sheet* s = gfx.sheet(name);
    if (!s || !s->tex || s->frames.empty()) return;
    const Frame& f = s->frames[size_t(frame) % s->frames.size()];
    const int k = s->scale;
    out.push_back({s->tex, {f.l * k, f.t * k, (f.r - f.l) * k, (f.b - f.t) * k}, {x, y, f.r - f.l, f.b - f.t}});
  };
  if (SDL_Texture* bg = gfx.image("game/bg/Game/XKStage.jpg", false)) out.push_back({bg, {0, 0, 800, 600}, {0, 0, 800, 600}});
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 15; ++c) {
      add("Tile00/Road00", 0, 20 + 40 * c, 41 + 40 * r);
      const int g = W.grid[size_t(r)][size_t(c)];
      if (g == 1) add("Tile01/Rock00", 0, 18 + 40 * c, 25 + 40 * r);
      if (g == 2) add("Tile00/BoxRed", 0, 19 + 40 * c, 27 + 40 * r);
    }
  for (auto& [name, sheet] : gfx.sheetCache)
    if (sheet.lastUse == gfx.frameNo && name.rfind("Tile", 0) != 0) add(name, 0, 300, 300);
  for (const Blast& b : W.blasts) add("V/Shadow/Shadow", 4, 20 + 40 * b.col, 41 + 40 * b.row);
  for (size_t i = 0; i < W.players.size(); ++i) add("V/Shadow/Shadow", 0, 20 + 40 * int(i), 60);
  return out;
}

void BM_MatchFrame(benchmark::State& state) {
  if (!benchSetUp()) {
    state.SkipWithError("no canvas or pack");
    return;
  }
  for (int i = 0; i < 30; ++i) matchFrame();  // warm the caches
  for (auto _ : state) matchFrame();
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

// The state's own lists at the most a state frame carries, each entry as
// long as the wire lets it be, read as the state handler reads them and
// then drawn: the list is read anew for every frame, as states arrive.
std::string wireText(size_t bytes, const std::string& word) {
  std::string s;
  while (s.size() + word.size() <= bytes) s += word;
  return s;
}

std::vector<std::pair<int, int>> openCells() {
  std::vector<std::pair<int, int>> open;
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 15; ++c)
      if (W.grid[size_t(r)][size_t(c)] == 0) open.emplace_back(c, r);
  return open;
}

template <typename Read, typename Kept>
void stateListFrames(benchmark::State& state, Read read, Kept kept) {
  if (!benchSetUp()) {
    state.SkipWithError("no canvas or pack");
    return;
  }
  benchMatchWorld(clockMs);
  for (int i = 0; i < 30; ++i) {
    read();
    matchFrame();
  }
  for (auto _ : state) {
    read();
    matchFrame();
  }
  state.counters["kept"] = double(kept());
  benchMatchWorld(clockMs);
}

// The fire of a chain: the crossing arms over every open cell, each cell
// listed many times, as many pieces as a state frame carries (4096) and as
// the field has cells (195); arg 1 of the distinct fire: as many different
// pieces (kind, direction, harm) on each open cell as the list holds.
json fireList(size_t count, bool distinct) {
  const auto open = openCells();
  json list = json::array();
  for (size_t i = 0; i < count; ++i) {
    const auto [c, r] = open[i % open.size()];
    const size_t n = distinct ? i / open.size() : i;
    json b = {{"c", c}, {"r", r}, {"t", 0.5}, {"k", int(n % 3)}, {"d", int(distinct ? n / 3 % 4 : n % 4)}};
    if (distinct) b["sk"] = wireText(64, "Lửa "), b["nt"] = int(n / 12 % 2);
    list.push_back(b);
  }
  return list;
}

void BM_MatchFrameFullFire(benchmark::State& state) {
  if (!benchSetUp()) return state.SkipWithError("no canvas or pack");
  benchMatchWorld(clockMs);
  const json list = fireList(size_t(state.range(0)), false);
  stateListFrames(state, [&] { stateBlasts(list); }, [] { return W.blasts.size(); });
}
BENCHMARK(BM_MatchFrameFullFire)->Arg(195)->Arg(4096)->Unit(benchmark::kMicrosecond);

void BM_MatchFrameDistinctFire(benchmark::State& state) {
  if (!benchSetUp()) return state.SkipWithError("no canvas or pack");
  benchMatchWorld(clockMs);
  const json list = fireList(jsonnum::range::kStateBlasts, true);
  stateListFrames(state, [&] { stateBlasts(list); }, [] { return W.blasts.size(); });
}
BENCHMARK(BM_MatchFrameDistinctFire)->Unit(benchmark::kMicrosecond);

void BM_MatchStateItems(benchmark::State& state) {
  if (!benchSetUp()) return state.SkipWithError("no canvas or pack");
  benchMatchWorld(clockMs);
  const auto open = openCells();
  json list = json::array();
  for (size_t i = 0; i < jsonnum::range::kStateItems; ++i) {
    const auto [c, r] = open[i % open.size()];
    list.push_back({{"c", c}, {"r", r}, {"kind", 1 + int(i % 9)}, {"fx", {400, 300, 0}}, {"ex", {0, 0, 0}}, {"hw", 10}});
  }
  stateListFrames(state, [&] { stateItems(list); }, [] { return W.items.size(); });
}
BENCHMARK(BM_MatchStateItems)->Unit(benchmark::kMicrosecond);

void BM_MatchStateBombs(benchmark::State& state) {
  if (!benchSetUp()) return state.SkipWithError("no canvas or pack");
  benchMatchWorld(clockMs);
  const auto open = openCells();
  json st = json::array();
  for (int k = 0; k < 8; ++k) st.push_back(wireText(16, "Người" + std::to_string(k)));
  json list = json::array();
  for (size_t i = 0; i < jsonnum::range::kStateBombs; ++i) {
    const auto [c, r] = open[i % open.size()];
    list.push_back({{"c", c}, {"r", r}, {"id", 7000 + int(i)}, {"pw", 9}, {"st", st}, {"sk", wireText(64, "Bóng ")},
                    {"hb", wireText(16, "Tên ")}});
  }
  stateListFrames(state, [&] { stateBombs(list, 1.0); }, [] { return W.bombs.size(); });
}
BENCHMARK(BM_MatchStateBombs)->Unit(benchmark::kMicrosecond);

void BM_MatchStateTraps(benchmark::State& state) {
  if (!benchSetUp()) return state.SkipWithError("no canvas or pack");
  benchMatchWorld(clockMs);
  const auto open = openCells();
  const char* kinds[] = {"pin", "banana", "web", "glue"};
  json list = json::array();
  for (size_t i = 0; i < jsonnum::range::kStateTraps; ++i) {
    const auto [c, r] = open[i % open.size()];
    list.push_back(json::array({c, r, kinds[i % 4], wireText(16, "Chủ "), "ab"}));
  }
  stateListFrames(state, [&] { stateTraps(list); }, [] { return W.traps.size(); });
}
BENCHMARK(BM_MatchStateTraps)->Unit(benchmark::kMicrosecond);

void BM_BareSdlLoop(benchmark::State& state) {
  if (!benchSetUp()) {
    state.SkipWithError("no canvas or pack");
    return;
  }
  matchFrame();
  const std::vector<Copy> copies = sameSprites();
  for (auto _ : state) {
    SDL_RenderClear(soft);
    for (const Copy& c : copies) SDL_RenderCopy(soft, c.tex, &c.src, &c.dst);
  }
  state.counters["sprites"] = double(copies.size());
}
BENCHMARK(BM_BareSdlLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
