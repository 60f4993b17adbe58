// The login and channel screens headless: a software renderer over the
// demo pack, the test clock, and the screens' state put back afterwards.
#pragma once
#include <SDL2/SDL.h>

#include <functional>

#include "json.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace zt {

class EntryTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A click at (x, y) as the player makes it: one frame runs with the
  // press, and the release is the input of the caller's next frame.
  static void click(int x, int y);
  // One frame of the network and of the current scene; the input is
  // cleared afterwards.
  static void frame();
  // Frames until `pred` holds; false after `ms` of real time.
  static bool frames(const std::function<bool()>& pred, int ms = 5000);
  // The colour at (x, y) of the last frame drawn, 0xAARRGGBB.
  uint32_t pixel(int x, int y);

  Canvas board;                    // the shared software canvas
  SDL_Surface* surface = nullptr;  // its surface
  SDL_Renderer* soft = nullptr;    // and renderer
};

// The messages of type `t` handed to Net::send, oldest first.
std::vector<json> sentOfType(const std::string& t);

}  // namespace zt
