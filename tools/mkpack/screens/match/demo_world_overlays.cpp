// Demo art of the in-world overlays: the chat log's loudspeaker icon, the
// ground traps with their flash frames, the trapped bubble and my start
// arrow.
#include <cmath>
#include <functional>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/match/match.h"

namespace mkpack {
namespace {

// n frames of w x h side by side, pivot (ax, ay), painted by draw(s, i, x0);
// skipped when the manifest already has the sheet.
void overlaySheet(std::vector<Entry>& out, json& manifest, const std::string& name, int n, int w, int h, int ax,
                  int ay, const std::function<void(SDL_Surface*, int, int)>& draw) {
  if (manifest.contains(name)) return;
  SDL_Surface* s = newSurface(n * w, h);
  json frames = json::array();
  for (int i = 0; i < n; ++i) {
    draw(s, i, i * w);
    frames.push_back({{"l", i * w}, {"t", 0}, {"r", i * w + w}, {"b", h}, {"ax", ax}, {"ay", ay}});
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}};
}

}  // namespace

void addWorldOverlaysDemo(std::vector<Entry>& out, json& manifest) {
  // The loudspeaker icon of the match log: a small yellow horn.
  overlaySheet(out, manifest, "V/Dialog/SpeakerIcon", 1, 11, 11, 0, 0, [](SDL_Surface* s, int, int x0) {
    for (int x = 1; x < 11; ++x) {
      const int half = 1 + (x - 1) * 4 / 10;
      fill(s, x0 + x, 5 - half, 1, 2 * half + 1, 120, 70, 0);
      if (x > 1 && x < 10) fill(s, x0 + x, 6 - half, 1, 2 * half - 1, 255, 200, 40);
    }
    fill(s, x0, 4, 2, 3, 120, 70, 0);
  });
  // Ground traps: 4 closed frames, 4 "hit" frames, 4 flash frames; the
  // pivot is the cell's bottom-left corner.
  overlaySheet(out, manifest, "V/Item/TrapGround", 12, 40, 40, 0, 40, [](SDL_Surface* s, int i, int x0) {
    const uint8_t glow = static_cast<uint8_t>(i >= 8 ? 255 : 140 + 20 * (i % 4));
    for (int k = 0; k < 5; ++k) {
      fill(s, x0 + 6 + 7 * k, 8, 1, 26, 90, 60, glow / 2);
      fill(s, x0 + 6, 8 + 6 * k, 29, 1, 90, 60, glow / 2);
    }
    if (i >= 4) disc(s, x0 + 20, 21, i >= 8 ? 12 : 5, {255, glow, 80, 200});
  });
  // The trapped bubble: growing (0-5), whole (6) and bursting (7-9).
  overlaySheet(out, manifest, "Bomb/Bubble00", 10, 48, 56, 4, 52, [](SDL_Surface* s, int i, int x0) {
    const int r = i < 6 ? 10 + 3 * i : i == 6 ? 24 : 24 + 3 * (i - 6);
    const uint8_t a = static_cast<uint8_t>(i <= 6 ? 150 : 150 - 40 * (i - 6));
    disc(s, x0 + 24, 30, r, {120, 200, 255, a});
    disc(s, x0 + 24 - r / 3, 30 - r / 3, r / 5 + 1, {255, 255, 255, a});
  });
  // My start arrow: a yellow arrow pointing down, bobbing through eight frames.
  overlaySheet(out, manifest, "V/Game/StartIndicator", 8, 40, 40, 0, 0, [](SDL_Surface* s, int i, int x0) {
    const int dy = i < 4 ? i : 8 - i;
    fill(s, x0 + 14, 2 + dy, 12, 18, 255, 210, 40);
    for (int k = 0; k < 14; ++k) fill(s, x0 + 6 + k, 20 + k + dy, 28 - 2 * k, 1, 255, 210, 40);
  });
}

}  // namespace mkpack
