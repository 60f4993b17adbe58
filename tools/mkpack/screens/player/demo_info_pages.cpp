// The demo pack's art of the personal-info pages: the slot decoration board
// with its ladder check box, the emotion board, the cell highlights, the
// self-introduction and record backgrounds, the match record's backdrop and
// the change-password button.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/player/player.h"

namespace mkpack {

namespace {

const Rgb kInfoRim{255, 214, 107}, kInfoNavy{16, 48, 110, 240}, kInfoCell{34, 80, 150};

void slotBoardArt(SheetArt& a) {
  a.sheet("V/MyInfo/MP_Back_SlotDeco", 1, 330, 240, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 330, 240, kInfoRim, kInfoNavy, 2);
    for (int i = 0; i < 10; ++i)
      framedBox(s, 10 + 62 * (i % 5), i < 5 ? 15 : 130, 59, 74, {90, 140, 210}, kInfoCell, 1);
  });
  // Frames: 0 hidden, 3 shown (ticked), 4 hidden under the pointer.
  a.sheet("V/MyInfo/MP_BtLadderCheckBox", 5, 12, 14, [](SDL_Surface* s, int f, int x) {
    framedBox(s, x, 1, 12, 12, {200, 220, 255}, f == 4 ? Rgb{255, 240, 190} : Rgb{240, 246, 255}, 1);
    if (f == 3) paint(s, x + 3, 4, 6, 6, {20, 120, 220});
  });
  a.sheet("V/MyInfo/MP_Back_Emotion", 1, 330, 250, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 330, 250, kInfoRim, kInfoNavy, 2);
    paint(s, 10, 6, 310, 42, {30, 70, 140});
    for (int i = 0; i < 8; ++i) framedBox(s, 17 + 75 * (i % 4), i < 4 ? 68 : 155, 67, 56, {90, 140, 210}, kInfoCell, 1);
  });
  // Frame 4 the filled emotion cell, 5 its hover ring, 6 a worn item's slot
  // and 7 its hover ring, 8 a slot cell's backdrop, 10 a bag cell's hover,
  // 15 a filled quick slot's hover and 16-21 the quick slots' numbers 1-6.
  a.sheet("V/MyInfo/MP_Img", 22, 73, 80, [&](SDL_Surface* s, int f, int x) {
    if (f <= 3) framedBox(s, x, 0, 73, 62, {90, 140, 210}, {30, 70, 140}, 2);
    if (f == 4) framedBox(s, x, 0, 73, 62, {120, 180, 240}, {50, 100, 180}, 2);
    if (f == 5 || f == 7 || f == 10 || f == 15) framedBox(s, x, 0, 73, 62, {255, 225, 138}, {0, 0, 0, 0}, 2);
    if (f == 6) framedBox(s, x, 0, 73, 62, {120, 180, 240}, {40, 80, 150}, 2);
    if (f == 8) framedBox(s, x, 0, 65, 80, {150, 110, 220}, {70, 50, 130}, 2);
    if (f >= 16) {
      framedBox(s, x, 0, 14, 14, {255, 225, 138}, {200, 90, 20}, 1);
      a.text(s, std::to_string(f - 15), 9, {x, 0, 14, 14}, {255, 255, 255});
    }
  });
}

void infoPageArt(SheetArt& a) {
  a.sheet("V/MyInfo/MP_BackProfile", 1, 330, 145, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 330, 145, kInfoRim, kInfoNavy, 2);
    paint(s, 99, 55, 217, 55, {230, 240, 252});
  });
  a.sheet("V/MyInfo/MP_BackInfoRecord", 1, 330, 225, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 330, 225, kInfoRim, kInfoNavy, 2);
    for (int r = 0; r < 3; ++r) paint(s, 12, 18 + 24 * r, 306, 20, {24, 62, 128});
  });
  a.image("game/ui/MyInfo/MP_Back_Empty.png", 326, 370,
          [](SDL_Surface* s) { framedBox(s, 0, 0, 326, 370, kInfoRim, kInfoNavy, 2); });
  a.button("V/MyInfo/MP_BtChangePW", "Đổi mật khẩu", 110, 29, {40, 110, 200}, 11);
}

}  // namespace

void addInfoPagesDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  slotBoardArt(a);
  infoPageArt(a);
}

}  // namespace mkpack
