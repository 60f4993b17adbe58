// Fixture of the waiting-room scene tests: an 800 x 600 software canvas
// read back, small coloured sheets standing in for the room's art, the
// real text layer and the test clock.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "json.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace zt {

using RoomSheet = ColourSheet;

class RoomSceneTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Loads a main pack holding only these sheets.
  void loadSheets(const std::vector<RoomSheet>& sheets);
  // The sheets of the art look the scene and the slots draw.
  void loadRoomArt();
  // The demo pack `mkpack --demo` writes, without the sheets under `without`.
  void loadDemo(const std::string& without = "");
  uint32_t pixel(int x, int y);
  // A new frame: the per-frame input cleared, then one scene frame drawn.
  void frame();
  void nextFrame();
  // The mouse at (x, y); click releases the left button there this frame.
  void mouse(int x, int y, bool click = false);
  // A click at (x, y) as the player makes it: a scene frame with the press,
  // then one with the release.
  void click(int x, int y);
  // The messages of type t handed to Net::send, oldest first.
  std::vector<json> sent(const std::string& t) const;
  bool drawn(const std::string& text, int size, Color c, bool bold);

  Canvas canvas;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// A room update as the dispatcher keeps it: the local player "me" first
// (the host when host is set), then the others.
json roomWith(const std::string& mode, int cap, const std::vector<json>& others, bool hostIsMe = true);
// A player entry.
json player(const std::string& id, const std::string& name, bool bot = false, int team = 0, bool ready = false);

}  // namespace zt
