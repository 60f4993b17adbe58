// Fixture of the guild panel and dialogs: the modal layer on a software
// canvas with a few plain sheets for the sprite buttons, a fresh guild
// state and the test clock. No link is up, so every send fails and is
// still logged.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace zt {

class GuildTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new frame with no input, the mouse parked at (1, 1).
  void idle();
  // One pass of the modal layer with this frame's input as set.
  void frame();
  void clickAt(int x, int y);
  void keys(bool enter, bool escape);
  // Enter on a yes/no question once it accepts answers.
  void confirmYes();
  // The guild messages sent with this op, oldest first ("" = every guild message).
  std::vector<json> sentGuild(const std::string& op) const;
  // Whether a text was drawn at this size, colour and weight.
  static bool drawn(const std::string& text, int size, Color c, bool bold);
  uint32_t pixel(int x, int y) const { return canvas.pixel(x, y); }
  // A guild with the player in `role` and `members` plain members named m1, m2, ...
  static json guildOf(const std::string& role, int members);

  Canvas canvas;
};

// The fill of an enabled button drawn without art.
inline constexpr uint32_t kPlainButton = 0xFF0089FF;

}  // namespace zt
