// The demo adventure pack "rpgeq.dat": the hero information stage the
// client checks the pack by, the quest board with its list marks, digits
// and stamp, the hero pick with its two cards, level digits and running
// heroes, and the icons of the demo adventure items. The new-hero
// introduction's pages are the story pages of the main pack's tutorial art.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/player/player.h"

namespace mkpack {

namespace {

// Unpacks an Rgb into the separate channels that fill takes, alpha included, so a translucent
// colour keeps its alpha on the way.
void advBox(SDL_Surface* s, int x, int y, int w, int h, Rgb c) { fill(s, x, y, w, h, c.r, c.g, c.b, c.a); }

// Paints the disc as one horizontal strip per row, 2r + 1 rows in all, each row once. The root
// never sees a negative number because dy stays within -r to r. With r = 3 the middle row is 7
// pixels wide, and the top and bottom rows are 1 pixel each.
void advDisc(SDL_Surface* s, int cx, int cy, int r, Rgb c) {
  for (int dy = -r; dy <= r; ++dy) {
    const int half = static_cast<int>(std::sqrt(static_cast<double>(r * r - dy * dy)));
    advBox(s, cx - half, cy + dy, 2 * half + 1, 1, c);
  }
}

// Paints one strip per row, from exactly `top` on the first row to exactly `bottom` on the last.
// The result is opaque: the alpha of both colours is ignored.
void advGradient(SDL_Surface* s, int x, int y, int w, int h, Rgb top, Rgb bottom) {
  for (int j = 0; j < h; ++j) {
    // The bytes widen to int, so a channel may also fall. From 60 to 20 over 24 rows, row 12 gives
    // 60 - 480 / 23 = 40 and row 23 gives 20. The max keeps a strip one row high from dividing by
    // zero.
    const auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * j / std::max(h - 1, 1)); };
    advBox(s, x, y + j, w, 1, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255});
  }
}

// A small hero: body, round head, cap in the hero's colour; `step` swings
// the legs.
void advHero(SDL_Surface* s, int cx, int top, Rgb cap, int step) {
  // The head covers rows top + 4 to top + 52. The cap and the face go on after it, since they lie
  // over the same pixels.
  advDisc(s, cx, top + 28, 24, {255, 210, 160});
  advBox(s, cx - 26, top + 2, 52, 12, cap);
  advDisc(s, cx - 8, top + 26, 3, {30, 30, 50});
  advDisc(s, cx + 8, top + 26, 3, {30, 30, 50});
  advBox(s, cx - 7, top + 38, 14, 3, {190, 70, 60});
  advBox(s, cx - 18, top + 54, 36, 40, lighter(cap, -30));
  // Only the parity of `step` counts. An even step puts the legs at cx - 20 and cx + 10, wide
  // apart; an odd one puts them at cx - 8 and cx - 2, where they overlap. The feet end at row top
  // + 119, which callers must leave room for.
  const int swing = (step % 2) ? 6 : -6;
  advBox(s, cx - 14 + swing, top + 94, 10, 26, {50, 50, 80});
  advBox(s, cx + 4 - swing, top + 94, 10, 26, {50, 50, 80});
}

void stageArt(SheetArt& a) {
  // The hero screen's body: the hero at the left, the tab panels at the right.
  a.sheet("V/RPGMyInfo/RPG_MP_Stage", 1, 720, 546, [&](SDL_Surface* s, int, int) {
    // The full-size frame has to come first, as everything below is painted over it. Its rim is 3
    // pixels thick, so the title gradient starts at 3 and is 720 - 6 = 714 wide.
    framedBox(s, 0, 0, 720, 546, {255, 214, 107}, {16, 36, 60, 250}, 3);
    advGradient(s, 3, 3, 714, 24, {60, 140, 200}, {20, 60, 120});
    framedBox(s, 20, 76, 330, 200, {110, 150, 200}, {10, 24, 44}, 2);
    framedBox(s, 124, 114, 121, 110, {80, 110, 160}, {20, 40, 70}, 1);
    for (const SDL_Point p : {SDL_Point{42, 114}, {42, 171}, {258, 114}})
      framedBox(s, p.x, p.y, 67, 53, {110, 150, 200}, {26, 48, 80}, 2);
    framedBox(s, 20, 290, 330, 230, {110, 150, 200}, {10, 24, 44}, 2);
    // The eight shortcut slots: five over three, 42 px apart.
    for (int i = 0; i < 8; ++i)
      framedBox(s, 83 + 42 * (i % 5), 428 + 42 * (i / 5), 37, 37, {80, 110, 160}, {22, 42, 72}, 1);
    advBox(s, 360, 466, 340, 22, {24, 50, 84});
  });
}

// Makes the board as one sheet, then a second sheet of small parts whose position in the cell list
// is their frame number, then the four buttons.
void questBoardArt(SheetArt& a) {
  a.sheet("V/RPG/RPG_Quest_Dlg", 1, 492, 478, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 492, 478, {255, 214, 107}, {18, 44, 96, 248}, 3);
    advBox(s, 3, 3, 486, 36, {30, 80, 170});
    a.text(s, "NHIỆM VỤ PHIÊU LƯU", 16, {0, 3, 340, 36}, {255, 236, 140});
    // The quest giver beside the story sheet.
    framedBox(s, 18, 50, 124, 214, {90, 140, 210}, {30, 74, 140}, 1);
    // The centre 80 is the middle of the giver's panel, 18 + 124 / 2.
    advHero(s, 80, 100, {230, 120, 60}, 0);
    // The story sheet: parchment under the title bar.
    framedBox(s, 142, 50, 196, 216, {150, 110, 60}, {236, 222, 188}, 2);
    advBox(s, 144, 52, 192, 24, {60, 100, 170});
    // The list at the right.
    framedBox(s, 338, 44, 136, 370, {90, 140, 210}, {14, 36, 82}, 1);
    // The reward row.
    framedBox(s, 18, 340, 320, 72, {90, 140, 210}, {24, 60, 120}, 1);
    // The caption's box spans rows 330 to 341 and crosses the reward row's top rim at 340, so it
    // is written after that row.
    a.text(s, "Phần thưởng", 10, {18, 330, 100, 12}, {200, 220, 255});
  });
  std::vector<HudCell> cells(41);
  cells[0] = {126, 19, [](SDL_Surface* s, int x, int y) { advBox(s, x, y, 126, 19, {60, 110, 190}); }};
  cells[1] = {14, 14, [](SDL_Surface* s, int x, int y) {
                advDisc(s, x + 7, y + 7, 6, {255, 210, 60});
                advBox(s, x + 6, y + 3, 2, 6, {120, 60, 0});
              }};
  cells[2] = {14, 14, [](SDL_Surface* s, int x, int y) {
                advBox(s, x + 2, y + 6, 10, 8, {150, 160, 180});
                advBox(s, x + 4, y + 1, 6, 6, {110, 120, 140});
                advBox(s, x + 6, y + 3, 2, 3, {14, 36, 82});
              }};
  // A cell of one pixel with no painter holds a frame number that has no picture here, so the
  // numbers after it don't shift.
  cells[3] = {1, 1, nullptr};
  cells[4] = {126, 2, [](SDL_Surface* s, int x, int y) { advBox(s, x, y, 126, 2, {162, 247, 255}); }};
  // Must run before the digits and the stamp are set, because it resets all cells from 5 to 40.
  // Afterwards 5-15, 26, 27, 38 and 39 are still blanks.
  for (int i = 5; i < 41; ++i) cells[static_cast<size_t>(i)] = {1, 1, nullptr};
  for (int d = 0; d < 10; ++d) {
    // Two sets of digits in different colours: digit 7 is frame 23 in the first and 35 in the
    // second. Only the size is set here; the painters follow once the font is at hand.
    cells[static_cast<size_t>(16 + d)] = {9, 14, nullptr, 0, 0};
    cells[static_cast<size_t>(28 + d)] = {9, 14, nullptr, 0, 0};
  }
  cells[40] = {150, 70, nullptr, 0, 0};
  // The digits and the stamp carry text: painted with the label font below.
  LabelFont& font = a.font;
  for (int d = 0; d < 10; ++d) {
    const std::string t = std::to_string(d);
    // The digit's text is captured by value, since `t` is gone after this pass of the loop while
    // the painter runs later. The font is captured by reference and belongs to `a`, which outlives
    // the cells.
    cells[static_cast<size_t>(16 + d)].paint = [&font, t](SDL_Surface* s, int x, int y) {
      font.write(s, t, 12, {x, y, 9, 14}, {255, 214, 60});
    };
    cells[static_cast<size_t>(28 + d)].paint = [&font, t](SDL_Surface* s, int x, int y) {
      font.write(s, t, 12, {x, y, 9, 14}, {120, 230, 255});
    };
  }
  cells[40].paint = [&font](SDL_Surface* s, int x, int y) {
    framedBox(s, x, y, 150, 70, {200, 40, 40}, {255, 230, 230, 120}, 4);
    font.write(s, "ĐÃ XONG", 22, {x, y, 150, 70}, {200, 40, 40});
  };
  // Every size and painter has to be in place by this call, which turns the list into the sheet.
  hudSheet(a.out, a.manifest, "V/RPG/RPG_Quest_Img", cells);
  a.button("V/RPG/RPG_BtQuest-Accept", "Nhận", 88, 28, {40, 150, 70}, 13);
  a.button("V/RPG/RPG_BtQuest-OK", "Đồng ý", 88, 28, {36, 104, 196}, 13);
  a.button("V/RPG/RPG_BtQuest-Reward", "Nhận thưởng", 96, 28, {200, 130, 30}, 12);
  a.button("V/RPG/RPG_BtClose_Quest", "Đóng", 100, 30, {170, 50, 50}, 13);
}

// Each hero gets three cards and two running animations. Card 3 has its own smaller size and the
// figure drawn in; cards 1 and 2 leave the figure to the separate animation sheets.
void heroPickArt(SheetArt& a) {
  a.sheet("V/RPG/RPG_Dig_SelCha", 1, 744, 496, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 744, 496, {255, 214, 107}, {16, 40, 90, 246}, 3);
    advBox(s, 3, 3, 738, 36, {30, 80, 170});
    a.text(s, "CHỌN ANH HÙNG", 16, {0, 3, 744, 36}, {255, 236, 140});
  });
  const Rgb caps[2] = {{60, 170, 90}, {210, 80, 150}};
  for (int hero = 0; hero < 2; ++hero) {
    char name[64];
    // Names count heroes from 1, so hero 0 gives "V/RPG/RPG_SelCha_Box01_3". The same buffer is
    // refilled for each later sheet of this hero.
    std::snprintf(name, sizeof name, "V/RPG/RPG_SelCha_Box%02d_3", hero + 1);
    a.sheet(name, 1, 207, 332, [&](SDL_Surface* s, int, int) {
      framedBox(s, 0, 0, 207, 332, {120, 150, 200}, {28, 52, 100, 230}, 2);
      advHero(s, 103, 60, lighter(caps[hero], -40), 0);
    });
    for (int state = 1; state <= 2; ++state) {
      std::snprintf(name, sizeof name, "V/RPG/RPG_SelCha_Box%02d_%d", hero + 1, state);
      a.sheet(name, 1, 274, 350, [&](SDL_Surface* s, int, int) {
        // State 2 is the bright look with a golden rim, state 1 the greyed one. The animation
        // below follows the same split with the cap's colour.
        framedBox(s, 0, 0, 274, 350, state == 2 ? Rgb{255, 214, 107} : Rgb{160, 170, 190},
                  state == 2 ? Rgb{40, 80, 150, 240} : Rgb{50, 60, 90, 240}, 3);
        advBox(s, 3, 3, 268, 32, lighter(caps[hero], -60));
        framedBox(s, 14, 208, 70, 70, {120, 150, 200}, {20, 40, 80}, 1);
        framedBox(s, 14, 286, 246, 50, {120, 150, 200}, {20, 40, 80}, 1);
      });
      std::snprintf(name, sizeof name, "V/RPG/RPG_SelCha_BT%02d_%dAni", hero + 1, state);
      a.sheet(name, 4, 274, 200, [&](SDL_Surface* s, int f, int x) {
        // The centre is half of the 274 pixel frame. Odd frames sit 3 pixels lower, which
        // coincides with the closed legs of advHero, so four frames give two poses played twice.
        advHero(s, x + 137, 44 + (f % 2) * 3, state == 2 ? caps[hero] : Rgb{140, 140, 150}, f);
      });
    }
  }
  LabelFont& font = a.font;
  // Digits take frames 0-9 and the level caption frame 20; 10-19 stay blanks so that the caption
  // keeps its number.
  std::vector<HudCell> lv(21, HudCell{1, 1, nullptr});
  for (int d = 0; d < 10; ++d) {
    const std::string t = std::to_string(d);
    lv[static_cast<size_t>(d)] = {18, 22, [&font, t](SDL_Surface* s, int x, int y) {
                                    font.write(s, t, 18, {x, y, 18, 22}, {255, 226, 90});
                                  }};
  }
  lv[20] = {38, 18, [&font](SDL_Surface* s, int x, int y) {
              framedBox(s, x, y, 38, 18, {255, 214, 107}, {120, 60, 20}, 1);
              font.write(s, "CẤP", 11, {x, y, 38, 18}, {255, 236, 140});
            }};
  hudSheet(a.out, a.manifest, "V/RPG/RPG_SelCha_Lv", lv);
  a.sheet("V/RPG/RPG_SelCha_ReadyBox", 1, 210, 320, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 210, 320, {120, 150, 200}, {24, 48, 96, 230}, 2);
    a.text(s, "Sẵn sàng lên đường", 14, {0, 10, 210, 24}, {255, 236, 140});
    a.text(s, "Túi đồ riêng", 12, {0, 120, 210, 20}, {200, 220, 255});
    a.text(s, "Ô tắt riêng", 12, {0, 150, 210, 20}, {200, 220, 255});
    a.text(s, "Nhiệm vụ riêng", 12, {0, 180, 210, 20}, {200, 220, 255});
  });
}

void itemIconArt(SheetArt& a) {
  struct Icon {
    const char* name;
    Rgb colour;
    const char* mark;
  };
  // Two entries share the mark "G", so only their colour tells them apart.
  const Icon icons[] = {{"V/Item/AdvHelmet", {90, 170, 80}, "M"},  {"V/Item/AdvArmor", {70, 120, 200}, "A"},
                        {"V/Item/AdvStaff", {190, 130, 60}, "G"},  {"V/Item/AdvShell", {200, 200, 210}, "V"},
                        {"V/Item/AdvGem", {60, 200, 220}, "N"},    {"V/Item/AdvGemRetry", {200, 90, 200}, "S"},
                        {"V/Item/AdvGemKeep", {240, 200, 60}, "G"}};
  for (const Icon& i : icons)
    a.sheet(i.name, 1, 40, 40, [&](SDL_Surface* s, int, int) {
      framedBox(s, 0, 0, 40, 40, lighter(i.colour, 50), i.colour, 2);
      a.text(s, i.mark, 20, {0, 0, 40, 40}, {255, 255, 255});
    });
}

}  // namespace

// Builds a pack of its own with a fresh manifest, rather than adding to one passed in by the
// caller.
std::vector<Entry> adventurePackEntries() {
  json manifest = json::object();
  std::vector<Entry> out;
  // The painters add their images to `out` and their frames to `manifest` through this object, so
  // both must outlive it.
  SheetArt art{out, manifest, {}};
  stageArt(art);
  questBoardArt(art);
  heroPickArt(art);
  itemIconArt(art);
  // The manifest is turned into text last; a sheet added after this line would have its image in
  // the pack but no frames listed.
  out.push_back({"rpgeq/manifest.json", manifest.dump()});
  return out;
}

}  // namespace mkpack
