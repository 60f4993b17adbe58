// Fixture of the room map tests: an 800 x 600 software canvas read back,
// packs of small coloured sheets and images, the real text layer, and what
// the client sent.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "json.h"
#include "screens/room/room.h"
#include "support/canvas.h"
#include "support/fixture.h"
#include "support/pixel_colours.h"

namespace zt {

using MapSheet = ColourSheet;
// A plain image of one colour at a pack path such as "omm/Camp01.png".
struct MapImage {
  std::string path;
  int w, h;
  SDL_Color colour;
};

class RoomMapTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Loads a main pack holding only these sheets and images.
  void loadArt(const std::vector<MapSheet>& sheets, const std::vector<MapImage>& images = {});
  uint32_t pixel(int x, int y);
  // A fresh frame with the mouse at (x, y), clicked when `click` is set.
  void mouseAt(int x, int y, bool click);
  // The messages of type t handed to Net::send, oldest first.
  std::vector<json> sent(const std::string& t) const;
  // Paths of the REST calls started, oldest first.
  std::vector<std::string> requested() const;
  // Runs the oldest pending REST callback with `reply`.
  void answer(const json& reply);
  // The room record of `room` as a frame of the normal layout sees it.
  RoomFrame frameOf(const json& roomRec, const json& players = json::array());

  Canvas canvas;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

inline uint32_t argbOf(SDL_Color c) { return 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b; }

}  // namespace zt
