// The CPU a screen costs in a real window, against a bare loop that makes
// the same SDL calls: both present every frame with vsync on the renderer
// SDL picks (SDL_RENDER_DRIVER=software or opengl chooses), and the CPU of
// the whole process (the renderer's own threads too) is read over each
// stretch. The bare loop replays one recorded frame of the screen.
//
//   DISPLAY=:85 SDL_RENDER_DRIVER=opengl bench_window login 10
//
// prints one line per stretch (client, then bare) and the ratio of the two.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "common/common.h"
#include "support/demo_canvas.h"
#include "support/draw_replay.h"
#include "support/screen_states.h"

namespace {

double processCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

struct Stretch {
  double cpuPercent = 0;
  double fps = 0;
};

Stretch run(double seconds, const std::function<void()>& frame) {
  using Clock = std::chrono::steady_clock;
  const double cpu0 = processCpuSeconds();
  const auto t0 = Clock::now();
  int frames = 0;
  double wall = 0;
  while (wall < seconds) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    frame();
    SDL_RenderPresent(gfx.renderer);
    ++frames;
    wall = std::chrono::duration<double>(Clock::now() - t0).count();
  }
  return {100.0 * (processCpuSeconds() - cpu0) / wall, frames / wall};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = argc > 1 ? argv[1] : "login";
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
  const BenchScreen* screen = benchScreen(name);
  if (!screen) {
    std::fprintf(stderr, "usage: bench_window SCREEN [SECONDS]; screens:");
    for (const BenchScreen& s : benchScreens()) std::fprintf(stderr, " %s", s.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "bench_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* w = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
  SDL_Renderer* r =
      w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE)
        : nullptr;
  if (!r) r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  if (!r) {
    std::fprintf(stderr, "bench_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zx_bench_window";
  std::filesystem::create_directories(dir);
  const std::string pack = (dir / "taffo.dat").string();
  if (!mkpack::writeFile(pack, demoPackBytes()) || !gfx.init(r, pack)) {
    std::fprintf(stderr, "bench_window: no demo pack\n");
    return 1;
  }
  benchScreenBasics(dir.string());
  screen->enter();
  for (int i = 0; i < 30; ++i) screen->frame();
  drawrec::begin(r);
  screen->frame();
  const drawrec::Frame rec = drawrec::end();
  run(1.0, screen->frame);  // settle
  const Stretch client = run(seconds, screen->frame);
  const Stretch bare = run(seconds, [&] { drawrec::replay(r, rec); });
  std::printf("%s\t%s\tclient %.1f%% CPU at %.1f fps\tbare %.1f%% CPU at %.1f fps\tratio %.2f\tcalls %lld\n", name.c_str(),
              info.name, client.cpuPercent, client.fps, bare.cpuPercent, bare.fps,
              bare.cpuPercent > 0 ? client.cpuPercent / bare.cpuPercent : 0.0, static_cast<long long>(rec.drawCalls));
  screen->leave();
  drawrec::release();
  gfx = Gfx();
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
