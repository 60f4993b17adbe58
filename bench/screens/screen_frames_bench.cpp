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

#include <string>

#include "common/common.h"
#include "support/demo_canvas.h"
#include "support/draw_replay.h"
#include "support/screen_states.h"

namespace {

void measure(benchmark::State& state, const BenchScreen& screen) {
  DemoCanvas canvas(("zx_bench_screen_" + std::string(screen.name)).c_str());
  benchScreenBasics(canvas.dir.string());
  screen.enter();
  for (int i = 0; i < 30; ++i) screen.frame();  // caches warm, first-frame work done
  drawrec::takeTexturesMade();
  int64_t n = 0;
  drawrec::timeAgainstReplay(state, canvas.renderer, [&] {
    screen.frame();
    ++n;
  });
  const int64_t made = drawrec::takeTexturesMade();
  screen.leave();
  drawrec::release();
  ::renderer = nullptr;
  if (n == 0) return;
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
