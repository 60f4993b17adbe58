// Fixture of the overlay tests: an 800 x 600 software canvas, the demo
// pack's art, the real text layer and the test clock.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "json.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace zt {

class OverlayTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One pass of the overlays as the frame loop runs them: the friend
  // window's upkeep, then the first overlay group; the frame's input is
  // cleared afterwards.
  void frame();
  // A click at (x, y): one pass runs with the press, and the release is
  // the input of the next pass.
  void clickAt(int x, int y);
  // The messages of type t handed to Net::send, oldest first.
  std::vector<json> sent(const std::string& t) const;
  // The "t" of every message handed to Net::send, oldest first.
  std::vector<std::string> sentTypes() const;
  // Paths of the REST calls started, oldest first.
  std::vector<std::string> requested() const;
  // The canvas pixel (x, y) as ARGB.
  uint32_t pixel(int x, int y);

  Canvas canvas;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

}  // namespace zt
