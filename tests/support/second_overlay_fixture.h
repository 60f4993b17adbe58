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
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/canvas.h"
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
    ASSERT_TRUE(canvas.open()) << SDL_GetError();
    surface = canvas.surface;
    renderer = canvas.renderer;
    platform::setTestTicks(100000);
    in = InputSnapshot{};
    uiSoundLatch = 0;
    clear();
  }
  void TearDown() override {
    canvas.close();
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
  // Loads a main pack with these sheets and any further entries.
  void loadPack(const std::vector<PlainSheet>& sheets, std::vector<mkpack::Entry> extra = {}) {
    std::vector<ColourSheet> oneFrame;
    for (const PlainSheet& s : sheets) oneFrame.push_back({s.name, s.w, s.h, {s.c}});
    for (mkpack::Entry& e : colourSheetEntries(oneFrame)) extra.push_back(std::move(e));
    ASSERT_TRUE(openPack(dataDir(), renderer, extra));
  }
  // A whole picture of w x h in one colour, as a pack entry.
  static mkpack::Entry picture(const std::string& path, int w, int h, SDL_Color c) { return {path, plainPng(w, h, c)}; }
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

  Canvas canvas;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

}  // namespace zt
