// The adventure hero screen's art: its four tabs, the stats and bag
// panels, the delete and strengthen buttons, and the field items' icons.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/player/player.h"

namespace mkpack {

namespace {

// Paints one sheet per tab, with the four states side by side. `x` is the left edge of state i, so
// all drawing is offset by it.
void heroTabArt(SheetArt& a) {
  struct Tab {
    const char* name;
    const char* label;
  };
  const Tab tabs[] = {{"V/RPGMyInfo/RPG_MP_Tab_MyInfo", "Chỉ số"},
                      {"V/RPGMyInfo/RPG_MP_Tab_Deco", "Trang trí"},
                      {"V/RPGMyInfo/RPG_MP_Tab_Item", "Túi đồ"},
                      {"V/RPGMyInfo/RPG_MP_Tab_Skill", "Phép"}};
  // Frames: 0 normal, 1 pressed, 2 disabled, 3 selected.
  for (const Tab& t : tabs)
    a.sheet(t.name, 4, 64, 26, [&a, &t](SDL_Surface* s, int i, int x) {
      // Frame 0 is the fallback at the end of the chain. The rim is derived from this colour, so a
      // change here carries over to it.
      const Rgb body = i == 2 ? Rgb{70, 78, 92} : i == 3 ? Rgb{230, 170, 60} : i == 1 ? Rgb{30, 70, 130} : Rgb{44, 96, 170};
      framedBox(s, x, 0, 64, 26, lighter(body, 60), body, 2);
      a.text(s, t.label, 11, {x, 0, 64, 26}, i == 2 ? Rgb{150, 150, 160} : Rgb{255, 255, 255});
    });
}

void heroPanelArt(SheetArt& a) {
  a.sheet("V/RPGMyInfo/RPG_MP_MyInfo", 1, 320, 300, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 320, 300, {110, 150, 200}, {12, 30, 58, 240}, 2);
    // The header stays inside the 2 pixel rim: 320 - 4 = 316 wide.
    fill(s, 2, 2, 316, 34, 30, 70, 130);
    // Seven rules 27 pixels apart, at rows 84 to 246, with a margin of 24 on both sides.
    for (int r = 0; r < 7; ++r) fill(s, 24, 84 + 27 * r, 272, 1, 60, 90, 140);
  });
  a.sheet("V/RPGMyInfo/RPG_MP_Item", 1, 320, 390, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 320, 390, {110, 150, 200}, {12, 30, 58, 240}, 2);
    // Four rows of four cells. Cell 15 starts at 236, 187 and ends just above row 242, which
    // leaves a small gap before the strip at 246. A taller cell or wider row step would run into
    // that strip.
    for (int k = 0; k < 16; ++k)
      framedBox(s, 20 + 72 * (k % 4), 10 + 59 * (k / 4), 66, 55, {70, 100, 150}, {22, 44, 80}, 1);
    fill(s, 8, 246, 304, 24, 24, 52, 96);
    framedBox(s, 8, 280, 304, 104, {70, 100, 150}, {16, 36, 66}, 1);
  });
  // Frames: 0 normal, 1 pressed, 2 disabled, 3 hovered.
  a.sheet("V/RPGMyInfo/RPG_MP_Dig_BtDelete", 4, 24, 12, [](SDL_Surface* s, int i, int x) {
    const Rgb body = i == 2 ? Rgb{90, 90, 100} : i == 1 ? Rgb{150, 40, 40} : i == 3 ? Rgb{230, 90, 80} : Rgb{190, 60, 60};
    framedBox(s, x, 0, 24, 12, lighter(body, 50), body, 1);
    // Draws a white cross of 6 by 6 pixels, one diagonal per fill. It runs from x + 9 to x + 14
    // and from row 3 to 8, which centres it in the 24 by 12 frame.
    for (int d = 0; d < 6; ++d) {
      fill(s, x + 9 + d, 3 + d, 1, 1, 255, 255, 255);
      fill(s, x + 14 - d, 3 + d, 1, 1, 255, 255, 255);
    }
  });
  a.button("V/RPGMyInfo/RPG_MP_BtStrengthen", "Cường hoá", 72, 26, {200, 120, 40}, 11);
}

// Each icon is a coloured tile with a short mark. The mark may have two letters, as in "Kh".
void fieldIconArt(SheetArt& a) {
  struct Icon {
    const char* name;
    Rgb colour;
    const char* mark;
  };
  const Icon icons[] = {{"V/Item/AdvNeedle", {150, 160, 190}, "K"},
                        {"V/Item/AdvWater", {60, 150, 230}, "B"},
                        {"V/Item/AdvDrill", {200, 140, 60}, "Kh"}};
  for (const Icon& i : icons)
    a.sheet(i.name, 1, 40, 40, [&a, &i](SDL_Surface* s, int, int) {
      framedBox(s, 0, 0, 40, 40, lighter(i.colour, 50), i.colour, 2);
      a.text(s, i.mark, 18, {0, 0, 40, 40}, {255, 255, 255});
    });
}

// The strengthen dialog, the all-skills dialog and the skill icons.
void heroDialogArt(SheetArt& a) {
  a.sheet("V/RPGMyInfo/RPG_MP_Dig_Strengthen", 1, 394, 548, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 394, 548, {255, 214, 107}, {16, 36, 60, 250}, 3);
    fill(s, 3, 3, 388, 44, 30, 70, 130);
    a.text(s, "CƯỜNG HOÁ", 15, {10, 3, 240, 44}, {255, 236, 150});
    framedBox(s, 40, 76, 314, 90, {110, 150, 200}, {10, 24, 44}, 1);
    // Starts at row 164 while the box above ends at 165, so the two overlap by two rows. Painted
    // second, this one's top rim covers the other's bottom rim.
    framedBox(s, 46, 164, 302, 132, {70, 100, 150}, {16, 36, 66}, 1);
  });
  a.button("V/RPGMyInfo/RPG_MP_Dig_BtTop_Strengthen", "Cường", 62, 26, {44, 96, 170}, 11);
  a.button("V/RPGMyInfo/RPG_MP_Dig_BtTop_Repair", "Tu sửa", 62, 26, {44, 96, 170}, 11);
  // The two wide tabs carry no label, only the button's shape and colour.
  a.button("V/RPGMyInfo/RPG_MP_Tab_L", "", 162, 24, {30, 70, 130}, 11);
  a.button("V/RPGMyInfo/RPG_MP_Tab_R", "", 162, 24, {30, 70, 130}, 11);
  a.button("V/RPGMyInfo/RPG_MP_Dig_BtAdd", "+", 16, 16, {40, 150, 70}, 11);
  a.button("V/RPGMyInfo/RPG_MP_Dig_BtStrengthen", "Cường hoá", 110, 34, {200, 120, 40}, 13);
  a.button("V/RPGMyInfo/RPG_MP_Dig_BtRepair", "Tu sửa", 110, 34, {150, 80, 170}, 13);
  a.sheet("V/RPGMyInfo/RPG_MP_DigSkill", 1, 490, 390, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 490, 390, {255, 214, 107}, {16, 36, 60, 250}, 3);
    fill(s, 3, 3, 484, 40, 30, 70, 130);
    a.text(s, "TẤT CẢ KỸ NĂNG", 15, {0, 3, 490, 40}, {255, 236, 150});
  });
  a.button("V/RPGMyInfo/RPG_MP_BtAllSkill", "Tất cả", 72, 26, {44, 96, 170}, 11);
  a.button("V/Etc/BtItemBagLeft", "<", 26, 22, {44, 96, 170}, 13);
  a.button("V/Etc/BtItemBagRight", ">", 26, 22, {44, 96, 170}, 13);
  // The skills' icons are the boss stage overlay's art.
}

}  // namespace

// Adds to the caller's entries and manifest and leaves writing the manifest out to the caller. The
// four steps use different sheet names and don't read each other's results, so their order is
// free.
void addHeroScreenDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  heroTabArt(a);
  heroPanelArt(a);
  fieldIconArt(a);
  heroDialogArt(a);
}

}  // namespace mkpack
