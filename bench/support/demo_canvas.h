// The benchmarks' drawing target: an 800 x 600 software canvas with the demo
// pack opened by `gfx`, written once into a temporary folder of its own.
#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gfx/gfx.h"
#include "mkpack/mkpack.h"

// The demo pack's bytes, made once a process: drawing its art costs a
// sanitized build seconds, so the copy the build wrote for the tests is
// taken when ZX_DEMO_PACKS names its folder.
inline const std::string& demoPackBytes() {
  static const std::string bytes = [] {
    if (const char* dir = std::getenv("ZX_DEMO_PACKS"); dir && *dir) {
      std::ifstream f(std::filesystem::path(dir) / "taffo.dat", std::ios::binary);
      std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      if (!b.empty()) return b;
    }
    return mkpack::build(mkpack::demoEntries());
  }();
  return bytes;
}

struct DemoCanvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::filesystem::path dir;  // the benchmark's temporary folder

  explicit DemoCanvas(const char* folder) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    const std::string pack = (dir / "taffo.dat").string();
    mkpack::writeFile(pack, demoPackBytes());
    gfx.init(renderer, pack);
  }
  ~DemoCanvas() {
    gfx = Gfx();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  DemoCanvas(const DemoCanvas&) = delete;
  DemoCanvas& operator=(const DemoCanvas&) = delete;
};
