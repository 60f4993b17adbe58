/*
 * Compares the lines gfx recorded for pictures it could not find with two lists of intended ones,
 * the demo's own and the caller's, and fails the test with all the others in one message.
 */
#include "support/picture_misses.h"

#include <gtest/gtest.h>

#include "gfx/gfx.h"

namespace zt {

const std::vector<MeantMiss>& meantDemoMisses() {
  static const std::vector<MeantMiss> meant = {
      {"frame Bomb/Bomb00 ", "a bomb's idle animation counts on through its frames, which wrap", true},
      {"frame V/Game/Sensor ", "the sensor cells blink by a count that wraps", true},
      {"blank V/Shop/S_DlgLotShutter 0", "the lucky game's shutter, open, covers nothing"},
      {"blank V/Game/HurryUp 5", "the banner's letters, one frame each: the space between its words"},
      {"portrait C07x", "the rankings' careless row: its character, cleaned, is none the packs know"},
      {"portrait ", "the rankings' row without a character"},
  };
  return meant;
}

void expectNoPictureMisses(const std::vector<MeantMiss>& alsoMeant) {
  auto meantLine = [&](const std::string& line) {
    // A prefix entry ends in a space to stop at the whole name: "frame Bomb/Bomb00 " covers "frame
    // Bomb/Bomb00 7" but not "frame Bomb/Bomb001 7". Without prefix the line must be equal, so
    // "portrait " excuses only a line with nothing after the space.
    for (const auto* list : {&meantDemoMisses(), &alsoMeant})
      for (const MeantMiss& m : *list)
        if (m.prefix ? line.compare(0, m.line.size(), m.line) == 0 : line == m.line) return true;
    return false;
  };
  std::string misses;
  for (const std::string& line : gfx.missed.lines())
    if (!meantLine(line)) misses += "\n  " + line;
  EXPECT_TRUE(misses.empty()) << "pictures the demo asked for and did not find:" << misses;
}

}  // namespace zt
