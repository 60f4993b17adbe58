// Fixture of the plaza scene's tests: the software canvas with small
// coloured sheets for the plaza's buttons and art, the test clock, held keys
// and a random source set by the test, the scripted peer, and whole plaza
// frames run one at a time.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "json.h"
#include "support/canvas.h"
#include "support/fixture.h"
#include "support/plaza_peer.h"

struct Pl;

namespace zt {

class PlazaSceneTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One plaza frame of dt seconds with this frame's input as it stands,
  // then the input of the frame cleared (the mouse kept).
  void frame(float dt = 1.0f / 60);
  // One frame with the mouse at (x, y), pressed and released there when `click`.
  void mouse(int x, int y, bool click);
  // One frame with Escape pressed.
  void escape();
  // One frame with the wheel turned by `steps` at (x, y).
  void wheel(int x, int y, int steps);
  // One frame with the key code pressed this frame.
  void press(int32_t key);
  // The clock moved on by ms.
  static void later(uint32_t ms);
  // The local player's record.
  static Pl& me();
  // A grid of rows x cols: walls on the border, floor inside.
  static json boxGrid(int rows, int cols);
  // Whether a text was drawn at this size and colour, any weight.
  static bool drew(const std::string& text);
  // The plaza messages the client sent since the last call, oldest first.
  std::vector<json> sent() { return peer.take(); }
  // The messages of one type among them.
  std::vector<json> sentOf(const std::string& t);

  Canvas canvas;
  PlazaPeer peer;
  std::set<int32_t> held;     // scancodes held
  std::vector<int> randoms;   // the random source's answers, repeated in turn
  size_t randomAt = 0;

 private:
  std::function<int()> ownRand;
};

}  // namespace zt
