// What the demo's packs and test server must hold: every picture a screen
// asks for and does not find is recorded by gfx (a sheet, a frame, an icon
// or portrait drawn as a question mark, a frame with nothing on it), and a
// test that plays the demo fails naming each one, except the placeholders a
// screen means the player to see.
#pragma once
#include <string>
#include <vector>

namespace zt {

// A recorded line a screen means, and why it is meant; with `prefix` every
// line that begins with it.
struct MeantMiss {
  std::string line;
  std::string why;
  bool prefix = false;
};

// Those every screen of the demo means.
const std::vector<MeantMiss>& meantDemoMisses();
// Fails naming each line gfx recorded that neither meantDemoMisses nor
// `alsoMeant` holds.
void expectNoPictureMisses(const std::vector<MeantMiss>& alsoMeant = {});

}  // namespace zt
