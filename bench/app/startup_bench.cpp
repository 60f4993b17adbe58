// Start-up to the first presented frame, next to the bare SDL work it
// cannot avoid (init, window, renderer, one present). The ratio is the
// figure to watch: what start-up adds on top of SDL itself.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "common/common.h"
#include "app/app.h"
#include "gfx/gfx.h"

namespace {

std::function<void()> bareSdlEnd;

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

// The SDL calls start-up cannot do without, in its order: the subsystems
// (audio, video, game controllers, images, fonts, the mixer), the window,
// the renderer, the canvas it draws into and its scale, one present.
void bareSdlFirstFrame() {
  SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO);
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  TTF_Init();
  Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024);
  Mix_Init(MIX_INIT_MP3);
  Mix_AllocateChannels(32);
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
  SDL_Renderer* r =
      SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  SDL_Texture* canvas = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 800, 600);
  SDL_SetRenderTarget(r, canvas);
  SDL_RenderSetScale(r, 1.0f, 1.0f);
  SDL_RenderClear(r);
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderCopy(r, canvas, nullptr, nullptr);
  SDL_RenderPresent(r);
  benchmark::DoNotOptimize(canvas);
  bareSdlEnd = [=] {
    SDL_DestroyTexture(canvas);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    Mix_CloseAudio();
    Mix_Quit();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  };
}

void BM_BareSdlToFirstFrame(benchmark::State& state) {
  headless();
  for (auto _ : state) {
    bareSdlFirstFrame();
    state.PauseTiming();
    bareSdlEnd();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareSdlToFirstFrame)->Unit(benchmark::kMillisecond);

// Both, one after the other in each pair, so a busy machine slows them
// alike: "x_bare" is client start-up over the bare calls (goal: 2 at most).
void BM_StartupOverBare(benchmark::State& state) {
  headless();
  using Clock = std::chrono::steady_clock;
  Clock::duration client{}, bare{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    if (startUp() != -1) state.SkipWithError("start-up failed");
    startFrameLoop();
    framePass();
    client += Clock::now() - t0;
    tearDownWindow();
    shutDown();
    t0 = Clock::now();
    bareSdlFirstFrame();
    bare += Clock::now() - t0;
    bareSdlEnd();
  }
  if (bare.count() > 0) state.counters["x_bare"] = double(client.count()) / double(bare.count());
}
BENCHMARK(BM_StartupOverBare)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
