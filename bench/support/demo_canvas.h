// The benchmarks' drawing target: an 800 x 600 software canvas with the demo
// pack opened by `gfx`, written once into a temporary folder of its own.
#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "gfx/gfx.h"
#include "mkpack/mkpack.h"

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
    mkpack::writeFile(pack, mkpack::build(mkpack::demoEntries()));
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
