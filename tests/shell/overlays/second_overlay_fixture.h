// A software canvas for the overlay tests of the loudspeaker line, the
// bonus keys and the pet tooltip: pixels are read back, sheets are made at
// test time, and the clock and input are the test's.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "json.h"
#include "mkpack/mkpack.h"
#include "platform/platform.h"
#include "shell/input/input.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"
#include "support/fixture.h"

namespace zt {

// A single-frame sheet of w x h in one colour.
struct PlainSheet {
  std::string name;
  int w, h;
  SDL_Color c;
};

class SecondOverlayTest : public DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    gfx = Gfx();
    gfx.renderer = ::renderer = renderer;
    platform::setTestTicks(100000);
    in = InputSnapshot{};
    uiSoundLatch = 0;
    clear();
  }
  void TearDown() override {
    for (auto& [key, f] : gfx.fontCache)
      if (f) TTF_CloseFont(f);
    gfx = Gfx();
    SDL_DestroyRenderer(renderer);
    ::renderer = nullptr;
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
  // Loads a main pack with these sheets and any further entries.
  void loadPack(const std::vector<PlainSheet>& sheets, std::vector<mkpack::Entry> extra = {}) {
    json manifest = json::object();
    for (const PlainSheet& s : sheets) {
      SDL_Surface* img = mkpack::newSurface(s.w, s.h);
      mkpack::fill(img, 0, 0, s.w, s.h, s.c.r, s.c.g, s.c.b, s.c.a);
      extra.push_back({"sprites/" + s.name + ".png", mkpack::png(img)});
      SDL_FreeSurface(img);
      manifest[s.name] = {{"frames", {{{"l", 0}, {"t", 0}, {"r", s.w}, {"b", s.h}, {"ax", 0}, {"ay", 0}}}}};
    }
    extra.push_back({"sprites/manifest.json", manifest.dump()});
    std::filesystem::create_directories(dataDir());
    const std::string path = dataDir().string() + "/taffo.dat";
    ASSERT_TRUE(mkpack::writePack(path, extra));
    ASSERT_TRUE(gfx.init(renderer, path));
  }
  // A whole picture of w x h in one colour, as a pack entry.
  static mkpack::Entry picture(const std::string& path, int w, int h, SDL_Color c) {
    SDL_Surface* img = mkpack::newSurface(w, h);
    mkpack::fill(img, 0, 0, w, h, c.r, c.g, c.b, c.a);
    mkpack::Entry e{path, mkpack::png(img)};
    SDL_FreeSurface(img);
    return e;
  }
  uint32_t pixel(int x, int y) { return readPixel(renderer, x, y); }
  void clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  // A new frame: the per-frame input cleared, the clock moved on.
  void nextFrame(uint32_t ms = 0) {
    in.click = in.leftPressed = in.rightClick = in.enter = in.escape = false;
    in.keys.clear();
    uiSoundLatch = 0;
    clickTaken = false;
    if (ms) platform::advanceTestTicks(ms);
    clear();
  }
  static uint32_t rgb(uint8_t r, uint8_t g, uint8_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }
  static int redOf(uint32_t p) { return (p >> 16) & 0xFF; }
  static int greenOf(uint32_t p) { return (p >> 8) & 0xFF; }
  static int blueOf(uint32_t p) { return p & 0xFF; }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

}  // namespace zt
