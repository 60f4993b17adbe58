// Records the SDL render calls of one frame and plays them back in a bare
// loop: the same textures, in the same order, with the same renderer state,
// and none of the client's own work. The binary that includes this header
// once (in exactly one .cpp, with DRAW_REPLAY_DEFINE set) is linked with
// -Wl,--wrap for every call below, so the client's calls pass through here.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

namespace drawrec {

enum class Op : uint8_t {
  Clear,
  Copy,
  CopyF,
  FillRect,
  FillRects,
  DrawLine,
  DrawRect,
  Geometry,
  Clip,
  Scale,
  DrawColor,
  DrawBlend,
  Target,
  TexAlpha,
  TexColor,
  TexBlend,
  TexScaleMode,
};

struct Call {
  Op op;
  SDL_Texture* tex = nullptr;
  bool hasSrc = false, hasDst = false;
  SDL_Rect src{}, dst{};
  SDL_FRect dstF{};
  int a = 0, b = 0, c = 0, d = 0;
  float fx = 0, fy = 0;
  std::vector<SDL_Rect> rects;
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
};

// What one recorded frame holds besides its calls.
struct Frame {
  std::vector<Call> calls;
  int64_t drawCalls = 0;       // copies, fills, lines and geometry
  int64_t blendedPixels = 0;   // destination pixels written with blending
  int64_t texturesMade = 0;    // textures created while the frame ran
};

// Starts recording on `r` (the renderer the frame draws on).
void begin(SDL_Renderer* r);
// Stops and returns the calls since begin(). Textures the frame destroyed
// are kept alive until release(), so the replay can still draw them.
Frame end();
// Plays the calls back with the bare SDL functions.
void replay(SDL_Renderer* r, const Frame& f);
// Destroys the textures kept alive for the replays; call it before the
// renderer goes.
void release();
// Textures created since the last call (recording or not).
int64_t takeTexturesMade();

// Records one call of `frame`, then for each benchmark iteration runs
// `frame` and the bare replay of that recording alternately (so neither
// always finds the caches warm), timing each by this thread's CPU. Sets the
// counters client_us, replay_us, own_us (their difference), ratio, calls
// and blend_kpx, and returns the recording for further counters.
Frame timeAgainstReplay(benchmark::State& state, SDL_Renderer* r, const std::function<void()>& frame);

}  // namespace drawrec
