// Fixture of the lobby tests: an 800 x 600 software canvas read back, the
// demo pack or small coloured sheets, the real text layer, the lobby's
// globals put back to their start, and the test clock.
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

using LobbySheet = ColourSheet;

class LobbyTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Loads the demo pack (the art `mkpack --demo` writes) into gfx.
  void loadDemo();
  // Loads a main pack holding only these sheets.
  void loadSheets(const std::vector<LobbySheet>& sheets);
  uint32_t pixel(int x, int y);
  void clear();
  // A new frame: the per-frame input cleared, the sound latch too.
  void nextFrame();
  // The mouse at (x, y) with this frame's button state.
  void mouse(int x, int y, bool pressed = false, bool held = false);
  // One lobby frame with a key pressed (SDL key code).
  void key(int32_t code);
  // The messages of type t handed to Net::send, oldest first.
  std::vector<json> sent(const std::string& t) const;
  // Paths of the REST calls started, oldest first.
  std::vector<std::string> requested() const;
  // Whether a text was drawn in this colour at this size.
  bool drawn(const std::string& text, int size, Color c, bool bold);

  Canvas canvas;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// A room row as the room list carries it.
json roomRow(const std::string& code, const std::string& mode, int count = 1, int cap = 4,
             const std::string& state = "WAITING");


}  // namespace zt
