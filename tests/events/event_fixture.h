// Fixture of the event dialogs' tests: the software canvas with small
// coloured sheets for the dialogs' art, the test clock, a logged-in player
// and the modal layer run one frame at a time.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "json.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace zt {

class EventDialogTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new frame: this frame's input cleared, the mouse kept.
  void nextFrame();
  // One pass of the modal layer.
  void frame();
  // One pass with the mouse at (x, y); with click, a pass with the press
  // there and one with the release.
  void mouse(int x, int y, bool click);
  // One pass with Escape pressed.
  void escape();
  // A new frame at test time t, the mouse kept.
  void at(uint32_t t);
  // mouse() at test time t.
  void atMouse(uint32_t t, int x, int y, bool click);
  // The body of the newest logged request to `url`.
  static json lastBody(const std::string& url);

  Canvas canvas;
};

}  // namespace zt
