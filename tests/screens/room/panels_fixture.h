// Fixture of the room panel tests: an 800 x 600 software canvas read back,
// small coloured sheets or the demo pack, the real text layer and the test
// clock, with the room and the player's state put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "json.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace zt {

using PanelSheet = ColourSheet;

class PanelsTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Loads the demo pack (the art `mkpack --demo` writes) into gfx.
  void loadDemo();
  // Loads a main pack holding only these sheets (and these extra entries).
  void loadSheets(const std::vector<PanelSheet>& sheets, const std::vector<std::string>& images = {});
  uint32_t pixel(int x, int y);
  void clear();
  // A new frame: the per-frame input cleared, the sound latch too.
  void nextFrame();
  // The mouse at (x, y); click: the left button released there this frame.
  void mouse(int x, int y, bool click = false);
  // The messages of type t handed to Net::send, oldest first.
  std::vector<json> sent(const std::string& t) const;
  // The REST calls started ({"method", "url", "body"}), oldest first.
  std::vector<json> requests() const;
  // Runs the callback of the oldest call still waiting with this reply.
  void answer(const json& reply);

  Canvas canvas;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

inline uint32_t argbOf(uint8_t r, uint8_t g, uint8_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

}  // namespace zt
