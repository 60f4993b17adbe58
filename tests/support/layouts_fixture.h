// Fixture of the ladder room, adventure room and create dialog tests: an
// 800 x 600 software canvas read back, small coloured sheets in a pack, the
// real text layer, the room's and the dialog's globals put back, and the
// test clock.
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

using LayoutSheet = ColourSheet;

class LayoutTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a main pack holding these sheets and these (plain) images.
  void loadArt(const std::vector<LayoutSheet>& sheets, const std::vector<std::string>& images = {});
  uint32_t pixel(int x, int y);
  // A new frame: the per-frame input cleared.
  void nextFrame();
  // A completed left click at (x, y) on a fresh frame.
  void clickAt(int x, int y);
  // The messages of type t handed to Net::send, oldest first.
  std::vector<json> sent(const std::string& t) const;
  // Sets `room` from a room record and its players.
  void setRoom(const json& rec, const json& players);

  Canvas canvas;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};


// A four-frame button sheet of w x h in one grey.
LayoutSheet greySheet(const std::string& name, int w, int h, int frames = 4);

}  // namespace zt
