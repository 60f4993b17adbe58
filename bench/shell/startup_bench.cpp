// Start-up to the first presented frame, next to the bare SDL work it
// cannot avoid (init, window, renderer, one present). The ratio is the
// figure to watch: what start-up adds on top of SDL itself.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "shell/shell.h"

namespace {

void headless() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  static std::string home = [] {
    std::string t = (std::filesystem::temp_directory_path() / "zx-bench-XXXXXX").string();
    if (!mkdtemp(t.data())) abort();
    return t;
  }();
  setenv("XDG_DATA_HOME", home.c_str(), 1);
}

void tearDownWindow() {
  if (canvasTex) SDL_DestroyTexture(canvasTex);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  canvasTex = nullptr;
  renderer = nullptr;
  window = nullptr;
}

void BM_ClientStartupToFirstFrame(benchmark::State& state) {
  headless();
  for (auto _ : state) {
    if (startUp() != -1) state.SkipWithError("start-up failed");
    startFrameLoop();
    framePass();
    state.PauseTiming();
    tearDownWindow();
    shutDown();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ClientStartupToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_BareSdlToFirstFrame(benchmark::State& state) {
  headless();
  for (auto _ : state) {
    SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO);
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    state.PauseTiming();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareSdlToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
