// One frame of each screen a new player walks through, on the demo art,
// beside a bare replay of that frame's own SDL calls (recorded once: the
// same textures, in the same order, with no client code). Client and
// replay run alternately in the same loop on the same software canvas, so
// a loaded machine slows both alike.
// Counters, per frame: client_us and replay_us (CPU time of this thread),
// ratio (client / replay), calls (draw calls), blend_kpx (thousands of
// pixels drawn with blending) and tex_made (textures the client created).
// Run pinned to one core: taskset -c 7 bench/bench_screens
#include <benchmark/benchmark.h>
#include <time.h>

#include <string>

#include "shell/shell.h"
#include "support/demo_canvas.h"
#include "support/draw_replay.h"
#include "support/screen_states.h"

namespace {

int64_t threadNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void measure(benchmark::State& state, const BenchScreen& screen) {
  DemoCanvas canvas(("zx_bench_screen_" + std::string(screen.name)).c_str());
  benchScreenBasics(canvas.dir.string());
  screen.enter();
  for (int i = 0; i < 30; ++i) screen.frame();  // caches warm, first-frame work done
  drawrec::begin(canvas.renderer);
  screen.frame();
  const drawrec::Frame rec = drawrec::end();
  int64_t clientNs = 0, replayNs = 0, n = 0;
  drawrec::takeTexturesMade();
  for (auto _ : state) {
    // Alternate which goes first, so neither always finds the caches warm.
    const bool clientFirst = n % 2 == 0;
    for (int k = 0; k < 2; ++k) {
      const int64_t t0 = threadNs();
      if ((k == 0) == clientFirst) {
        screen.frame();
        clientNs += threadNs() - t0;
      } else {
        drawrec::replay(canvas.renderer, rec);
        replayNs += threadNs() - t0;
      }
    }
    ++n;
  }
  const int64_t made = drawrec::takeTexturesMade();
  screen.leave();
  drawrec::release();
  ::renderer = nullptr;
  if (n == 0) return;
  state.counters["client_us"] = double(clientNs) / double(n) / 1000.0;
  state.counters["replay_us"] = double(replayNs) / double(n) / 1000.0;
  state.counters["ratio"] = replayNs > 0 ? double(clientNs) / double(replayNs) : 0.0;
  state.counters["calls"] = double(rec.drawCalls);
  state.counters["blend_kpx"] = double(rec.blendedPixels) / 1000.0;
  state.counters["tex_made"] = double(made) / double(n);
}

const bool registered = [] {
  for (const BenchScreen& s : benchScreens())
    benchmark::RegisterBenchmark((std::string("BM_Screen/") + s.name).c_str(),
                                 [&s](benchmark::State& st) { measure(st, s); })
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
