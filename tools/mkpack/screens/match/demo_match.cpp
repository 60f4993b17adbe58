// Demo art of the match screen: the stage around the playfield. The
// playfield of a normal map lies at (20, 41), 15 x 13 cells of 40 px; the
// HUD sits on the right.
#include "mkpack/art/art.h"
#include "mkpack/screens/match/match.h"

namespace mkpack {

void addMatchDemo(std::vector<Entry>& out, nlohmann::json&) {
  SDL_Surface* s = newSurface(800, 600);
  for (int y = 0; y < 600; y += 4) fill(s, 0, y, 800, 4, 18, static_cast<uint8_t>(40 + y / 12), 80);
  // The frame of the playfield and, inside it, a checked floor that the
  // world pass covers with tiles once it draws.
  fill(s, 14, 35, 612, 532, 230, 190, 90);
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 15; ++c) {
      const bool light = (r + c) % 2 == 0;
      fill(s, 20 + c * 40, 41 + r * 40, 40, 40, light ? 120 : 104, light ? 180 : 164, light ? 90 : 78);
    }
  // The HUD column and the player card places; its top is left plain for
  // the match title and the timer the HUD writes there.
  fill(s, 640, 35, 146, 532, 28, 60, 110);
  for (int i = 0; i < 8; ++i) fill(s, 650, 84 + i * 58, 126, 50, 44, 90, 150);
  out.push_back({"game/bg/Game/XKStage.jpg", png(s)});
  SDL_FreeSurface(s);
}

}  // namespace mkpack
