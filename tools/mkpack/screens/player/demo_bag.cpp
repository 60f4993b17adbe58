// The demo pack's art of the bag: its background with eight empty cells and
// the buy-more button.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/player/player.h"

namespace mkpack {

void addBagDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  // The cells sit 22 + 72 i right and 8 + 59 r down of the corner.
  a.sheet("V/MyInfo/MP_ItemBag", 1, 301, 121, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 301, 121, {255, 214, 107}, {16, 48, 110, 235}, 2);
    for (int i = 0; i < 8; ++i)
      framedBox(s, 22 + 72 * (i % 4), 8 + 59 * (i / 4), 65, 54, {70, 110, 180}, {28, 66, 130}, 1);
  });
  a.sheet("V/MyInfo/MP_BtBuyBag", 3, 41, 26, [&](SDL_Surface* s, int i, int x) {
    const Rgb base = i == 0 ? Rgb{200, 130, 40} : i == 1 ? Rgb{230, 160, 60} : Rgb{160, 100, 30};
    framedBox(s, x, 0, 41, 26, {255, 230, 160}, base, 1);
    a.text(s, "+ TÚI", 10, {x, 0, 41, 26}, {255, 255, 255});
  });
}

}  // namespace mkpack
