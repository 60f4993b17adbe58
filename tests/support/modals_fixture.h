// Fixture of the modal layer's tests: an 800 x 600 software canvas read
// back, small coloured sheets made at test time (buttons, frames), the real
// text layer, a fresh input snapshot and the test clock.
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

// A sheet of frames of w x h side by side, frame i filled with colours[i].
struct ModalSheet {
  std::string name;
  int w, h;
  std::vector<SDL_Color> colours;
};

class ModalTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a main pack of these sheets and the dialogs' buttons and frames:
  // every button 60 x 24, the small notice frame 296 x 250.
  void loadSheets(const std::vector<ModalSheet>& extra = {});
  uint32_t pixel(int x, int y);
  void clear();
  // A new frame: the per-frame input cleared.
  void nextFrame();
  // One pass of the modal layer with this frame's input as set.
  void frame();
  // A click at (x, y): a pass with the press, then one with the release.
  void clickAt(int x, int y);
  // One pass with Enter and/or Escape pressed.
  void keys(bool enter, bool escape);
  // The messages of type t handed to Net::send, oldest first.
  std::vector<json> sent(const std::string& t) const;
  // Whether a text was drawn at this size, colour and weight.
  bool drawn(const std::string& text, int size, Color c, bool bold);

  Canvas board;                      // the shared software canvas
  SDL_Surface* surface = nullptr;    // its surface
  SDL_Renderer* renderer = nullptr;  // and renderer
};


}  // namespace zt
