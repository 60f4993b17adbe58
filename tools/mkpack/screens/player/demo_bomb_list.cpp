// The demo pack's art of the water-bomb list and the items tab's equipment,
// quick-slot and premium-card pages: bombs with several pictures (their
// "st" lists are what the list counts turns by), the three page boards with
// their cells drawn in, the bought-block backgrounds and the slot numbers 7
// and 8.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/player/player.h"

namespace mkpack {

namespace {

const Rgb kBoardRim{255, 214, 107}, kBoardNavy{16, 48, 110, 240}, kBoardCell{34, 80, 150};

void bdDisc(SDL_Surface* s, int cx, int cy, int r, Rgb c) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) fill(s, cx + x, cy + y, 1, 1, c.r, c.g, c.b, c.a);
}

struct BombArt {
  const char* sheet;
  int pictures;  // frames, one "st" sequence each; 0 = no "st" list
  Rgb body;
};

// One bomb kind: each picture a water bomb with its own highlight and mark.
void bombSheet(SheetArt& a, const BombArt& b) {
  const int n = b.pictures > 0 ? b.pictures : 1;
  a.sheet(b.sheet, n, 48, 48, [&b, n](SDL_Surface* s, int f, int x) {
    bdDisc(s, x + 24, 26, 18, b.body);
    bdDisc(s, x + 24, 26, 14, lighter(b.body, 30));
    const int hx = x + 16 + (f * 16) / n;
    bdDisc(s, hx, 18, 4, {230, 245, 255});
    fill(s, x + 22, 2, 4, 8, 255, 170, 60);
    for (int i = 0; i <= f && n > 1; ++i) fill(s, x + 10 + 6 * i, 40, 4, 4, 255, 255, 255);
  });
  if (b.pictures <= 0) return;
  json st = json::array();
  for (int f = 0; f < b.pictures; ++f) st.push_back(json::array({json::array({f, 6})}));
  a.manifest[b.sheet]["st"] = st;
}

void boards(SheetArt& a) {
  // Equipment: ten cells in rows of four, each with room for its label.
  a.sheet("V/MyInfo/MP_Back_CharDeco", 1, 330, 250, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 330, 250, kBoardRim, kBoardNavy, 2);
    for (int i = 0; i < 10; ++i)
      framedBox(s, 17 + 75 * (i % 4), 7 + 78 * (i / 4), 67, 51, {90, 140, 210}, kBoardCell, 1);
  });
  // Quick slots: the eight fixed places around the figure.
  a.sheet("V/MyInfo/MP_Back_ItemDeco", 1, 330, 250, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 330, 250, kBoardRim, kBoardNavy, 2);
    const int at[8][2] = {{143, 44}, {63, 104}, {143, 164}, {223, 104}, {143, 9}, {24, 104}, {143, 199}, {262, 104}};
    for (const auto& p : at) framedBox(s, p[0] + 4, p[1] + 4, 29, 27, {120, 180, 240}, {24, 62, 128}, 1);
  });
  a.sheet("V/MyInfo/MP_Back_PremiumDeco", 1, 330, 250, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 330, 250, kBoardRim, kBoardNavy, 2);
  });
  // A bought block: 0 locked, 1 locked under the pointer, 2 open.
  for (int b = 0; b < 4; ++b)
    a.sheet("V/MyInfo/MP_BtItemBack0" + std::to_string(b), 3, 96, 82, [&a](SDL_Surface* s, int f, int x) {
      const Rgb body = f == 2 ? Rgb{30, 76, 150, 230} : f == 1 ? Rgb{70, 70, 110, 230} : Rgb{40, 40, 70, 200};
      framedBox(s, x, 0, 96, 82, f == 1 ? Rgb{255, 225, 138} : Rgb{120, 150, 200}, body, 1);
      if (f == 2) {
        for (int j = 0; j < 4; ++j) framedBox(s, x + 4 + 46 * (j % 2), 6 + 38 * (j / 2), 40, 30, {120, 180, 240}, {24, 62, 128}, 1);
      } else {
        a.text(s, "+4 ô", 12, {x, 28, 96, 26}, {255, 225, 138});
      }
    });
  a.sheet("V/MyInfo/MP_Img_Num78", 2, 33, 31, [&a](SDL_Surface* s, int f, int x) {
    a.text(s, std::to_string(f + 7), 10, {x + 2, 0, 14, 12}, {255, 225, 138});
  });
}

}  // namespace

void addBombListDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  const BombArt kBombs[] = {
      {"Bomb/BombWordStar", 5, {230, 90, 160}}, {"Bomb/BombChainCloud", 4, {120, 110, 230}},
      {"Bomb/BombTriColor", 3, {60, 180, 120}}, {"Bomb/BombCoconut", 0, {150, 110, 60}},
      {"Bomb/CandyBomb135", 6, {230, 140, 40}},
  };
  for (const BombArt& b : kBombs) bombSheet(a, b);
  boards(a);
}

}  // namespace mkpack
