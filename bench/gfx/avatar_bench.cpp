// Avatar composition: 100 characters, each wearing its own three items
// (hair, clothes, hat) over a four-frame walk, composed from a cold sheet
// cache; reports the time per avatar. Also the thumbnails of those
// characters built from their composed walk-down sheets.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "gfx/gfx.h"
#include "mkpack/mkpack.h"

namespace {

constexpr int kAvatars = 100;

// Builds a one-colour ARGB image in memory and returns it encoded as PNG bytes, ready to be a pack
// entry. The surface is freed here, so the caller owns nothing but the string.
std::string solid(int w, int h, uint32_t argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  std::string out = mkpack::png(s);
  SDL_FreeSurface(s);
  return out;
}

// Avatar 7 with code "10" gives "A06_10_0007". The pack entries and the names asked for later are
// both built through this, so they must keep agreeing.
std::string partId(int avatar, const char* code) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "A06_%s_%04d", code, avatar);
  return buf;
}

// Writes the packs once and starts `gfx` on a software renderer.
void setUp(SDL_Renderer*& renderer) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "zx_bench_avatar";
  fs::create_directories(dir);
  json frames = json::array();
  // Four cells of 40 x 50 side by side: frame 2 spans x 80 to 120, and the last one ends at 160,
  // the width of the sheets made below.
  for (int i = 0; i < 4; ++i)
    frames.push_back({{"l", i * 40}, {"t", 0}, {"r", i * 40 + 40}, {"b", 50}, {"ax", 20}, {"ay", 45}});
  json manifest = json::object();
  std::vector<mkpack::Entry> main;
  for (const char* anim : {"Walk", "WalkDown"}) {
    const std::string base = std::string("Character/C06-") + anim;
    for (const char* layer : {"A", "B", "C"}) {
      manifest[base + "_" + layer + "LayerStatic"] = {{"frames", frames}};
      main.push_back({"sprites/" + base + "_" + layer + "LayerStatic.png", solid(160, 50, 0xFF3060A0)});
    }
    manifest[base + "_CLayerAdjust"] = {{"frames", frames}};
    main.push_back({"sprites/" + base + "_CLayerAdjust.png", solid(160, 50, 0xFF8080FF)});
  }
  // The manifest is turned into text here, so it has to come after the loop that fills it.
  main.push_back({"sprites/manifest.json", manifest.dump()});
  mkpack::writePack((dir / "taffo.dat").string(), main);

  json placement = {{"S", json::array()}, {"A", json::array()}};
  for (int g = 0; g < 4; ++g) {
    // The 16 rows from y 0 here and the 8 rows from y 16 below together cover the 24 x 24 item
    // image. The last number shifts by one per step, from -50 to -47, so the four steps differ.
    placement["S"].push_back({0, 0, 24, 16, -12, -50 + g});
    placement["A"].push_back({0, 16, 24, 8, -12, -34 + g});
  }
  std::vector<mkpack::Entry> av = {{"avatar/parts.json", "{}"}, {"avatar/lay.json", json({{"Walk", {0, 1, 2, 3}}, {"WalkDown", {0, 1, 2, 3}}}).dump()}};
  for (int a = 0; a < kAvatars; ++a) {
    for (const char* code : {"10", "20", "41"}) {
      av.push_back({"avatar/" + partId(a, code) + ".json", placement.dump()});
      // Each avatar gets its own colour, shared by its three items. The largest value, 99 * 2000 +
      // 77 = 198077, fits in the low 24 bits and leaves the alpha byte at FF.
      av.push_back({"avatar/" + partId(a, code) + ".png", solid(24, 24, 0xFF000000u | uint32_t(a * 2000 + 77))});
    }
  }
  mkpack::writePack((dir / "avatar.dat").string(), av);

  // A software renderer draws into this surface without owning it, so the surface must outlive the
  // renderer; being static, it is also shared by later calls.
  static SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer = SDL_CreateSoftwareRenderer(surface);
  gfx.init(renderer, (dir / "taffo.dat").string());
}

void BM_ComposeAvatar(benchmark::State& state) {
  // The library may call this function several times while it settles the iteration count; the
  // static pointer limits the setup to the first call.
  static SDL_Renderer* renderer = nullptr;
  if (!renderer) setUp(renderer);
  std::vector<std::string> descs;
  for (int a = 0; a < kAvatars; ++a)
    descs.push_back("Character/C06~" + partId(a, "10") + "+" + partId(a, "20") + "+" + partId(a, "41") +
                    "-WalkLayerStatic");
  for (auto _ : state) {
    for (const std::string& d : descs) benchmark::DoNotOptimize(gfx.sheet(d));
    state.PauseTiming();
    for (const std::string& d : descs) {
      auto it = gfx.sheetCache.find(d);
      // The texture is handed over before the erase, which drops the entry holding its pointer.
      // Other cached sheets stay, so the next pass rebuilds just these composed ones.
      if (it != gfx.sheetCache.end()) gfx.retireTex(it->second.tex), gfx.sheetCache.erase(it);
    }
    gfx.frameTick();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kAvatars);
  // A rate inverted is time per item: 10 iterations make 1000 avatars, and 0.5 s of CPU time then
  // reads as 500 microseconds each.
  state.counters["per_avatar"] =
      benchmark::Counter(double(state.iterations() * kAvatars), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                         benchmark::Counter::kIs1000);
}
BENCHMARK(BM_ComposeAvatar)->Unit(benchmark::kMillisecond);

// Thumbnails of the 100 characters, their walk-down sheets already
// composed, as a screen listing them builds them (the per-frame limit is
// lifted so that one pass builds all).
void BM_CharThumb(benchmark::State& state) {
  static SDL_Renderer* renderer = nullptr;
  if (!renderer) setUp(renderer);
  std::vector<std::vector<std::string>> wear;
  for (int a = 0; a < kAvatars; ++a)
    wear.push_back({"AV:" + partId(a, "10"), "AV:" + partId(a, "20"), "AV:" + partId(a, "41")});
  auto drawAll = [&] {
    for (const auto& items : wear) {
      // Reset before every character, not once per pass, so the count never builds up over the 100
      // draws.
      gfx.thumbsThisFrame = 0;
      gfx.drawCharThumb("C06", items, SDL_Rect{10, 10, 60, 80}, 2, true);
    }
  };
  drawAll();  // composes the sheets once
  for (auto _ : state) {
    state.PauseTiming();
    // Only thumbnails are dropped, outside the timing; the sheet cache is not cleared here, so
    // composing stays out of the figure.
    for (auto& [key, t] : gfx.thumbCache) gfx.retireTex(t.tex);
    gfx.thumbCache.clear();
    gfx.frameTick();
    state.ResumeTiming();
    drawAll();
  }
  state.counters["per_thumb"] =
      benchmark::Counter(double(state.iterations() * kAvatars), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                         benchmark::Counter::kIs1000);
}
BENCHMARK(BM_CharThumb)->Unit(benchmark::kMillisecond);

}  // namespace
