// Fixture of the fishing dialogs' tests: the software canvas with small
// coloured sheets for the fishing art, the test clock, a logged-in player
// holding rods and baits, and the fishing dialogs run one frame at a time.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace zt {

// Arrow and button frames: normal, pressed, disabled, hover.
inline constexpr uint32_t kFishBtnNormal = 0xFF5A5A5A, kFishBtnOff = 0xFF282828;

class FishDialogTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new frame: this frame's input cleared, the mouse kept.
  void nextFrame();
  // One pass of the fishing dialogs with the input as it stands.
  void pass();
  // A new frame without input, the mouse kept, and one pass.
  void frame();
  // One pass with the mouse at (x, y), pressed and released there when `click`.
  void mouse(int x, int y, bool click);
  // One pass with Enter or Escape pressed.
  void enter();
  void escape();
  // One pass with the wheel turned by `steps` at (x, y).
  void wheel(int x, int y, int steps);
  // Whether any text drawn so far reads exactly `text`, at any size or colour.
  static bool drew(const std::string& text);
  // Whether `text` was drawn as wrapped lines of this size and colour: the
  // drawn lines, longest first, put together give the whole text.
  static bool drewWrapped(const std::string& text, int size, Color colour);
  // The profile's inventory of fishing gear: item key -> count.
  static void holdGear(const json& inventory);

  Canvas canvas;
};

}  // namespace zt
