// Shared by the pack and avatar targets: a software renderer on a surface
// (SDL's dummy video driver), a data folder of their own for the packs, and
// small generated PNG strips for the sheets they draw.
#pragma once
#include <SDL2/SDL.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "mkpack/mkpack.h"

namespace fz {

// The packs' folder, one per process, with a trailing "/".
inline const std::string& dataDir() {
  static const std::string dir = [] {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                      : std::filesystem::temp_directory_path();
    std::filesystem::path d = base / ("zx_fuzz_gfx_" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    // The folder goes with the process.
    static const std::filesystem::path made = d;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    return d.string() + "/";
  }();
  return dir;
}

// Removes every pack a former input left.
inline void clearDataDir() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dataDir(), ec)) std::filesystem::remove(e.path(), ec);
}

inline void writeRaw(const std::string& file, const std::string& bytes) {
  FILE* f = std::fopen((dataDir() + file).c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A PNG of `n` frames of w x h side by side, each a different colour, with a
// transparent column between them.
inline std::string strip(int n, int w, int h) {
  // Encoding is slow under the sanitizers: each size is made once.
  static std::map<std::array<int, 3>, std::string> made;
  auto [it, fresh] = made.try_emplace({n, w, h});
  if (!fresh) return it->second;
  SDL_Surface* s = mkpack::newSurface(n * w, h);
  for (int i = 0; i < n; ++i)
    mkpack::fill(s, i * w, 0, w - 1, h, uint8_t(40 * i), uint8_t(255 - 30 * i), uint8_t(90 + i), 255);
  std::string bytes = mkpack::png(s);
  SDL_FreeSurface(s);
  it->second = bytes;
  return bytes;
}

// One software renderer for one input; `gfx` starts fresh on it and is
// emptied before the renderer (and with it every texture) goes.
struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Canvas() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    gfx = Gfx();
    gfx.renderer = renderer;
  }
  ~Canvas() {
    gfx = Gfx();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
};

inline void initSdl() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_Init(SDL_INIT_VIDEO);
}

}  // namespace fz
