// Shared pieces of the boss stage overlay tests: sheets whose frames carry
// their index in the red channel, and a monster record.
#pragma once
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "figure_fixture.h"
#include "match/match.h"
#include "match/boss/boss_overlay_parts.h"

namespace zt {

// n frames, frame i coloured (base + i, 255 - i, blue).
inline std::vector<SDL_Color> indexed(int n, int base = 0, Uint8 blue = 90) {
  std::vector<SDL_Color> out;
  for (int i = 0; i < n; ++i) out.push_back({Uint8(base + i), Uint8(255 - i), blue, 255});
  return out;
}

inline FigSheet sheetOf(const std::string& name, int n, int w = 8, int h = 8, Uint8 blue = 90, int base = 0) {
  FigSheet s;
  s.name = name;
  s.w = w, s.h = h;
  s.colours = indexed(n, base, blue);
  return s;
}

inline BossObj monster(int id, float x, float y) {
  BossObj m;
  m.id = id;
  m.x = m.ox = x;
  m.y = m.oy = y;
  return m;
}

class BossOverlayTest : public FigureTest {
 protected:
  OverlayOrigin origin(float mapX = 20, float mapY = 40) const {
    return OverlayOrigin{mapX, mapY, mapX, mapY, nowTicks()};
  }
  // The red channel of the pixel, or -1 when it is black.
  int red(int x, int y) {
    const uint32_t p = pixel(x, y);
    return (p & 0xFFFFFF) == 0 ? -1 : int((p >> 16) & 255);
  }
  bool black(int x, int y) { return (pixel(x, y) & 0xFFFFFF) == 0; }
};

}  // namespace zt
