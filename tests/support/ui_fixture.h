// Fixture of the widget tests: an 800 x 600 software canvas whose pixels
// are read back, a pack of small coloured sheets made at test time, the
// real text layer, a fresh input snapshot and the test clock.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "json.h"
#include "support/canvas.h"
#include "support/fixture.h"
#include "support/pixel_colours.h"

namespace zt {

using TestSheet = ColourSheet;

// A rectangle of colour painted into a test image.
struct Band {
  int x, y, w, h;
  SDL_Color c;
};
// The PNG bytes of a w x h image painted with the bands in order.
std::string paintedPng(int w, int h, const std::vector<Band>& bands);

class UiTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a main pack holding these sheets (and any extra entries) into gfx.
  void loadSheets(const std::vector<TestSheet>& sheets, json extraManifest = json::object(),
                  std::vector<std::pair<std::string, std::string>> extraEntries = {});
  // Loads a main pack holding one single-frame w x h sheet made of `png`.
  void loadImageSheet(const std::string& name, const std::string& png, int w, int h);
  // The canvas pixel (x, y) as ARGB.
  uint32_t pixel(int x, int y);
  // Clears the canvas to opaque black.
  void clear();
  // A new frame: the per-frame input flags and the sound latch cleared.
  void nextFrame();
  // The mouse at (x, y), with the left button's state of this frame.
  void mouse(int x, int y, bool pressed = false, bool held = false, bool released = false);
  // Whether a text was drawn in this colour at this size (plain or bold).
  bool drawn(const std::string& text, int size, Color c, bool bold = false);
  // Every text drawn in this colour at this size, in cache order.
  std::vector<std::string> drawnTexts(int size, Color c, bool bold = false);

  Canvas canvas;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};


}  // namespace zt
