// The demo pack's art for the adventure stage and what follows it: the
// stage's forest floor, the chapter result with its reward boxes, digit
// strips and outcome stamp, and the gear viewer of another player with its
// experience bar and number sprites. Generated shapes only.
#include <cmath>
#include <string>
#include <vector>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/match/match.h"

namespace mkpack {

namespace {

void advPanel(SDL_Surface* s, int x, int y, int w, int h, Rgb edge, Rgb body) { framedBox(s, x, y, w, h, edge, body, 3); }

// The stage floor under the 20 x 12 map: grass in cells, a darker path.
void stageFloor(SDL_Surface* s) {
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 20; ++c) {
      const Uint8 g = static_cast<Uint8>(120 + ((c * 7 + r * 5) % 4) * 8);
      fill(s, c * 40, r * 40, 40, 40, 60, g, 60);
      fill(s, c * 40 + 6 + (c * 13 + r) % 20, r * 40 + 8 + (r * 11 + c) % 20, 4, 3, 40, 100, 40);
    }
  for (int x = 0; x < 800; ++x) {
    const int y = 250 + static_cast<int>(40 * std::sin(x / 90.0));
    fill(s, x, y, 1, 34, 150, 126, 80);
  }
}

// The box picture: closed (lid shut) or open, in its colours.
void boxPicture(SDL_Surface* s, int x, bool open, Rgb body, Rgb band, int glow) {
  if (glow > 0) framedBox(s, x + 18 - glow, 14 - glow, 87 + 2 * glow, 56 + 2 * glow, {255, 240, 150, 160}, {255, 240, 150, 60}, 2);
  framedBox(s, x + 20, 30, 83, 40, {40, 24, 10}, body);
  if (open) {
    framedBox(s, x + 16, 6, 91, 14, {40, 24, 10}, lighter(body, 30));
    fill(s, x + 26, 34, 71, 30, 30, 20, 10);
  } else {
    framedBox(s, x + 16, 18, 91, 16, {40, 24, 10}, lighter(body, 30));
    fill(s, x + 56, 18, 11, 52, band.r, band.g, band.b);
  }
}

void resultArt(SheetArt& a) {
  a.sheet("V/RPG/RPG_ResultDlg", 1, 615, 368, [&a](SDL_Surface* s, int, int) {
    advPanel(s, 0, 0, 615, 368, {255, 214, 107}, {18, 44, 38, 245});
    fill(s, 3, 3, 609, 34, 30, 90, 70);
    a.text(s, "KẾT QUẢ PHIÊU LƯU", 18, {0, 3, 615, 34}, {255, 236, 150});
    advPanel(s, 58, 42, 190, 92, {120, 170, 140}, {12, 32, 28});   // the four rows
    advPanel(s, 250, 42, 110, 92, {120, 170, 140}, {12, 32, 28});  // the outcome
    advPanel(s, 372, 42, 180, 92, {120, 170, 140}, {12, 32, 28});  // the gains
    a.text(s, "EXP", 12, {384, 50, 60, 20}, {150, 220, 255});
    a.text(s, "Vàng", 12, {384, 91, 60, 20}, {255, 220, 120});
    fill(s, 30, 252, 555, 1, 120, 170, 140);
  });
  a.sheet("V/RPG/RPG_Result_Lose", 1, 96, 44, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 96, 44, {120, 20, 20}, {210, 60, 50});
    a.text(s, "THUA", 22, {0, 0, 96, 44}, {255, 240, 230});
  });
  // Digits 0-9 of the experience, 10-19 of the coins.
  a.sheet("V/RPG/RPG_Result_Count", 20, 16, 22, [&a](SDL_Surface* s, int i, int x) {
    const Rgb c = i < 10 ? Rgb{150, 220, 255} : Rgb{255, 220, 120};
    a.text(s, std::to_string(i % 10), 18, {x, 0, 16, 22}, c);
  });
  // Frame 2 a closed box that cannot be picked, 3 the hover light.
  a.sheet("V/RPG/RPG_Result_Bt_01", 4, 123, 74, [](SDL_Surface* s, int i, int x) {
    if (i == 3)
      fill(s, x, 0, 123, 74, 255, 255, 255, 120);
    else
      boxPicture(s, x, false, {110, 100, 90}, {150, 150, 150}, 0);
  });
  a.sheet("V/RPG/RPG_Result_Bt_02", 3, 123, 74, [](SDL_Surface* s, int i, int x) {
    boxPicture(s, x, false, {190, 70, 40}, {250, 210, 80}, 2 + 2 * i);
  });
  a.sheet("V/RPG/RPG_Result_Bt_03", 1, 123, 74,
          [](SDL_Surface* s, int, int x) { boxPicture(s, x, true, {190, 70, 40}, {250, 210, 80}, 0); });
  a.sheet("V/RPG/RPG_Result_IDbox", 1, 123, 22,
          [](SDL_Surface* s, int, int x) { framedBox(s, x, 0, 123, 22, {255, 214, 107}, {60, 50, 20}, 2); });
  a.sheet("V/RPG/RPG_Result_IDempty", 1, 123, 22,
          [](SDL_Surface* s, int, int x) { framedBox(s, x, 0, 123, 22, {90, 110, 100}, {24, 40, 36}, 2); });
}

void viewerArt(std::vector<Entry>& out, json& manifest, SheetArt& a) {
  a.sheet("V/RPGMyInfo/RPG_UP_Stage", 1, 720, 450, [&a](SDL_Surface* s, int, int) {
    advPanel(s, 0, 0, 720, 450, {255, 214, 107}, {16, 36, 60, 250});
    fill(s, 3, 3, 714, 40, 30, 70, 120);
    a.text(s, "TRANG BỊ PHIÊU LƯU", 18, {0, 3, 720, 40}, {255, 236, 150});
    advPanel(s, 24, 70, 310, 250, {110, 150, 200}, {10, 24, 44});   // the hero
    advPanel(s, 120, 110, 127, 118, {80, 110, 160}, {20, 40, 70});  // the character box
    for (const SDL_Point p : {SDL_Point{42, 114}, {42, 171}, {258, 114}})
      framedBox(s, p.x, p.y, 67, 53, {110, 150, 200}, {26, 48, 80}, 2);
    advPanel(s, 370, 80, 326, 30, {110, 150, 200}, {24, 50, 84});   // the room line
    advPanel(s, 370, 122, 326, 290, {110, 150, 200}, {10, 24, 44}); // the statistics
  });
  // Frames 26-35 the hit-point digits, 36 their separator, 37 the bar, 38-40
  // its fill (green, yellow, red), 41-50 the percent digits, 51 "%", 52 ".".
  std::vector<HudCell> cells(53);
  for (int d = 0; d < 10; ++d) {
    cells[26 + d] = {10, 14, [&a, d](SDL_Surface* s, int x, int y) { a.text(s, std::to_string(d), 13, {x, y, 10, 14}, {255, 120, 110}); }};
    cells[41 + d] = {9, 12, [&a, d](SDL_Surface* s, int x, int y) { a.text(s, std::to_string(d), 11, {x, y, 9, 12}, {255, 255, 255}); }};
  }
  cells[36] = {4, 14, [](SDL_Surface* s, int x, int y) { fill(s, x + 1, y + 10, 2, 3, 255, 120, 110); }};
  cells[37] = {94, 14, [](SDL_Surface* s, int x, int y) { framedBox(s, x, y, 94, 14, {140, 170, 210}, {20, 30, 50}, 1); }};
  const Rgb fills[3] = {{90, 220, 90}, {240, 210, 60}, {240, 110, 60}};
  for (int k = 0; k < 3; ++k) cells[38 + k] = {1, 13, [c = fills[k]](SDL_Surface* s, int x, int y) { fill(s, x, y + 1, 1, 12, c.r, c.g, c.b); }};
  cells[51] = {9, 12, [&a](SDL_Surface* s, int x, int y) { a.text(s, "%", 11, {x, y, 9, 12}, {255, 255, 255}); }};
  cells[52] = {6, 12, [](SDL_Surface* s, int x, int y) { fill(s, x + 2, y + 9, 2, 2, 255, 255, 255); }};
  // Frame 11 the selection frame of an item cell.
  cells[11] = {66, 55, [](SDL_Surface* s, int x, int y) {
    for (int k = 0; k < 2; ++k) {
      fill(s, x + k, y + k, 66 - 2 * k, 1, 255, 220, 80);
      fill(s, x + k, y + 54 - k, 66 - 2 * k, 1, 255, 220, 80);
      fill(s, x + k, y + k, 1, 55 - 2 * k, 255, 220, 80);
      fill(s, x + 65 - k, y + k, 1, 55 - 2 * k, 255, 220, 80);
    }
  }};
  // The hero screen's: 12 the shortcut slot's hover frame, 13 a material
  // slot, 18-25 the shortcut slot numbers, 53-62 the gold digits, 64 the coin.
  cells.resize(65);
  cells[12] = {54, 48, [](SDL_Surface* s, int x, int y) {
    fill(s, x + 15, y + 9, 37, 2, 255, 230, 120);
    fill(s, x + 15, y + 44, 37, 2, 255, 230, 120);
    fill(s, x + 15, y + 9, 2, 37, 255, 230, 120);
    fill(s, x + 50, y + 9, 2, 37, 255, 230, 120);
  }};
  cells[13] = {67, 58, [](SDL_Surface* s, int x, int y) { framedBox(s, x, y, 67, 58, {110, 150, 200}, {20, 40, 70}, 1); }};
  for (int k = 0; k < 8; ++k)
    cells[18 + k] = {10, 11, [&a, k](SDL_Surface* s, int x, int y) {
      fill(s, x, y, 10, 11, 20, 40, 80);
      a.text(s, std::to_string(k + 1), 9, {x, y, 10, 11}, {255, 236, 150});
    }};
  for (int d = 0; d < 10; ++d)
    cells[53 + d] = {10, 14, [&a, d](SDL_Surface* s, int x, int y) { a.text(s, std::to_string(d), 13, {x, y, 10, 14}, {255, 220, 120}); }};
  cells[64] = {16, 16, [](SDL_Surface* s, int x, int y) {
    fill(s, x + 3, y + 1, 10, 14, 230, 180, 40);
    fill(s, x + 1, y + 3, 14, 10, 230, 180, 40);
    fill(s, x + 6, y + 4, 4, 8, 150, 100, 20);
  }};
  hudSheet(out, manifest, "V/RPGMyInfo/RPG_MP_Img", cells);
  a.button("V/RPGMyInfo/RPG_MP_BtExit", "Đóng", 90, 30, {150, 60, 50}, 13);
}

}  // namespace

void addAdventureStageDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  a.image("sprites/V/RPG/XKStage.jpg", 800, 600, stageFloor);
  resultArt(a);
  viewerArt(out, manifest, a);
  // The icon the demo adventure catalogue gives its items.
  a.sheet("V/Item/Sword_01", 1, 40, 40, [](SDL_Surface* s, int, int x) {
    for (int i = 0; i < 26; ++i) fill(s, x + 8 + i, 30 - i, 4, 4, 210, 220, 235);
    fill(s, x + 6, 26, 12, 4, 150, 100, 40);
    fill(s, x + 10, 22, 4, 12, 150, 100, 40);
  });
}

}  // namespace mkpack
