// The emote panel and the item panel: demo art. Emote icons for the codes
// the demo accounts own (H065 comes with the room's art): round faces in
// their own colours with a mouth of their own.
#include <vector>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/match/match.h"

namespace mkpack {

namespace {

// A 40 x 40 face: a disc, two eyes and a mouth of `mouth` (0 smile, 1 open,
// 2 flat, 3 frown).
void face(SDL_Surface* s, Rgb body, int mouth) {
  const Rgb ink{50, 25, 0};
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const int dx = 2 * x - 39, dy = 2 * y - 39;
      if (dx * dx + dy * dy <= 36 * 36) paint(s, x, y, 1, 1, dx * dx + dy * dy > 32 * 32 ? ink : body);
    }
  paint(s, 12, 13, 5, 6, ink);
  paint(s, 23, 13, 5, 6, ink);
  switch (mouth) {
    case 0:
      paint(s, 12, 25, 3, 3, ink);
      paint(s, 14, 27, 12, 3, ink);
      paint(s, 25, 25, 3, 3, ink);
      break;
    case 1:
      paint(s, 15, 24, 10, 8, ink);
      paint(s, 17, 27, 6, 3, {220, 80, 80});
      break;
    case 2:
      paint(s, 12, 27, 16, 3, ink);
      break;
    default:
      paint(s, 14, 25, 12, 3, ink);
      paint(s, 12, 27, 3, 3, ink);
      paint(s, 25, 27, 3, 3, ink);
  }
}

}  // namespace

void addKeyActionsDemo(std::vector<Entry>& out, json& manifest) {
  struct Icon {
    const char* code;
    Rgb body;
    int mouth;
  };
  const Icon icons[] = {{"H066", {120, 200, 255}, 1}, {"H067", {150, 230, 120}, 0}, {"H068", {255, 160, 200}, 3},
                        {"H069", {200, 170, 255}, 2}, {"H070", {255, 190, 90}, 1},  {"H071", {140, 230, 220}, 0},
                        {"H072", {240, 240, 240}, 2}, {"H073", {255, 120, 100}, 3}, {"H074", {180, 220, 90}, 1}};
  for (const Icon& icon : icons) {
    SDL_Surface* s = newSurface(40, 40);
    face(s, icon.body, icon.mouth);
    const std::string name = std::string("Emotion/icon_") + icon.code;
    out.push_back({"sprites/" + name + ".png", png(s)});
    SDL_FreeSurface(s);
    manifest[name] = {{"frames", json::array({{{"l", 0}, {"t", 0}, {"r", 40}, {"b", 40}, {"ax", 0}, {"ay", 0}}})}};
  }
}

}  // namespace mkpack
