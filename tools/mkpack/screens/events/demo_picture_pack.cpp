// The demo picture pack "hc.dat": its marker sprite, the stage maps of six
// themes, the start panel, questions and theme list, and two small pictures
// with their difference overlays.
#include <cstdio>
#include <string>
#include <vector>

#include "mkpack/art/art.h"
#include "mkpack/screens/events/events.h"
#include "mkpack/screens/events/picture_stage.h"

namespace mkpack {

namespace {

// Builds a self-contained picture pack in memory and returns it as a list of entries.
// pictureGamePackEntries owns the list and the manifest, lends both to one SheetArt, and runs the
// theme, map, panel, picture and stage steps over it. The manifest is turned into text and
// appended last, because it has to describe the sheets drawn before it. Themes are counted from 0
// in the code and from 1 in the sprite names.
constexpr Rgb kHcThemeSky[6] = {{64, 150, 210}, {52, 130, 70}, {40, 120, 170}, {200, 120, 150}, {150, 170, 200},
                                {70, 50, 120}};
// Each string is both the button's label and the end of its sprite name, so changing one here
// renames sprites too.
const char* const kHcRanks[6] = {"D", "C", "B", "A", "S", "SS"};

// Paints the map as a stack of 800 by 600 pieces. The piece number is one digit after a fixed 0,
// so the naming pattern holds for up to ten pieces.
void hcMapPieces(SheetArt& art, const std::string& prefix, int pieces, Rgb sky) {
  for (int j = 0; j < pieces; ++j)
    art.sheet(prefix + "_0" + std::to_string(j), 1, 800, 600, [&](SDL_Surface* s, int, int) {
      for (int y = 0; y < 600; y += 20) {
        // The shade depends on the height within the whole stack, not within the piece, so the
        // gradient runs on across the joins. The last band of piece 0 gets 580 / 40 - 20 = -6 and
        // the first band of piece 1 gets 600 / 40 - 20 = -5.
        const Rgb c = lighter(sky, (j * 600 + y) / 40 - 20);
        fill(s, 0, y, 800, 20, c.r, c.g, c.b);
      }
      // A few islands so the map's scrolling shows.
      for (int k = 0; k < 4; ++k) framedBox(s, 60 + k * 180, 80 + (k * 137) % 400, 120, 60, lighter(sky, 60),
                                            lighter(sky, 30), 3);
    });
}

// Takes t from 0 to 5, since it indexes the sky table directly. Theme 0 writes names starting with
// HC_Theme1.
void hcThemeArt(SheetArt& art, int t) {
  const std::string p = "V/SpotDiff/HC_Theme" + std::to_string(t + 1);
  const Rgb sky = kHcThemeSky[t];
  // The first four themes have three map pieces and the last two have two.
  hcMapPieces(art, p, t <= 3 ? 3 : 2, sky);
  for (int r = 0; r < 6; ++r) {
    art.button(p + "_SmallBtn_" + kHcRanks[r], kHcRanks[r], 34, 34, {230, 160, 40}, 13);
    art.button(p + "_BigBtn_" + kHcRanks[r], kHcRanks[r], 44, 44, {220, 90, 60}, 16);
    art.button(p + "_FinalBtn_" + kHcRanks[r], kHcRanks[r], 64, 56, {200, 60, 160}, 18);
  }
  art.sheet(p + "_FinalEffect", 4, 120, 60, [](SDL_Surface* s, int i, int x0) {
    // Each frame is inset by 6 pixels at the sides and 4 at top and bottom, so the glow shrinks
    // around its centre. Frame 3 is 84 by 36, placed at (18, 12).
    framedBox(s, x0 + i * 6, i * 4, 120 - i * 12, 60 - i * 8, {255, 240, 150}, {255, 210, 80, 120}, 2);
  });
  art.sheet(p + "_PointerNormal", 6, 34, 40, [](SDL_Surface* s, int i, int x0) {
    // The lift goes 0, 2, 4, 6, 4, 2, so the pointer bobs and the last frame leads back to the
    // first without a jump.
    const int lift = i < 3 ? i * 2 : (6 - i) * 2;
    framedBox(s, x0 + 7, 4 - lift + 4, 20, 20, {120, 20, 20}, {240, 60, 60}, 2);
    fill(s, x0 + 14, 28 - lift, 6, 10, 240, 60, 60);
  });
  art.button(p + "_CloseBtn", "X", 40, 40, {180, 50, 50}, 18);
}

void hcPanelArt(SheetArt& art) {
  art.sheet("V/SpotDiff/HC_joystic", 1, 240, 200, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 240, 200, {255, 214, 107}, {20, 44, 90, 235}, 3);
  });
  art.button("V/SpotDiff/HC_Bt_start", "BẮT ĐẦU", 200, 56, {40, 160, 70}, 20);
  art.button("V/SpotDiff/Bt_Newstart", "Làm mới", 84, 30, {60, 110, 190}, 12);
  art.button("V/SpotDiff/Bt_Coin", "Sạc xu", 56, 30, {200, 140, 30}, 12);
  art.sheet("V/SpotDiff/HC_CoinOn", 1, 12, 12, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 12, 12, {150, 100, 10}, {255, 210, 60}, 2);
  });
  art.sheet("V/SpotDiff/HC_StartView_Count", 11, 8, 12, [&art](SDL_Surface* s, int i, int x0) {
    // Frame 10 holds the x that goes with a count, after the ten digits whose frame number is
    // their value.
    art.text(s, i < 10 ? std::to_string(i) : "x", 11, {x0, 0, 8, 12}, {255, 255, 255});
  });
  art.button("V/SpotDiff/Bt_map", "Chủ đề", 92, 80, {70, 120, 60}, 14);
  art.sheet("V/SpotDiff/HC_Single_ThemeSel_Bg", 1, 96, 140, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 96, 140, {255, 214, 107}, {12, 30, 66}, 2);
  });
  art.sheet("V/SpotDiff/HC_Single_ThemeSel_Focus", 1, 88, 24, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 88, 24, {255, 225, 138}, {255, 225, 138, 60}, 2);
  });
  // Uses the same colours and the same numbering from 1 as hcThemeArt, so a list button matches
  // its map.
  for (int k = 0; k < 6; ++k)
    art.button("V/SpotDiff/HC_Single_ThemeSel_ThumBtn" + std::to_string(k + 1), "Chủ đề " + std::to_string(k + 1), 80,
               20, kHcThemeSky[k], 11);
  art.button("V/SpotDiff/HC_Single_ThemeSel_Arrow_Up", "▲", 24, 12, {90, 90, 140}, 9);
  art.button("V/SpotDiff/HC_Single_ThemeSel_Arrow_Down", "▼", 24, 12, {90, 90, 140}, 9);
  for (const char* bg : {"V/SpotDiff/HC_Start_bg", "V/SpotDiff/HC_Continue_bg"})
    art.sheet(bg, 1, 400, 240, [](SDL_Surface* s, int, int) {
      framedBox(s, 0, 0, 400, 240, {137, 253, 254}, {10, 36, 80, 245}, 3);
    });
  art.button("V/SpotDiff/HC_Start_bt", "Bắt đầu", 100, 40, {40, 160, 70}, 15);
  art.button("V/SpotDiff/HC_Coin_bt", "Dùng 1 xu", 100, 40, {200, 140, 30}, 14);
  art.button("V/SpotDiff/HC_Stop_bt", "Thôi", 100, 40, {170, 50, 50}, 15);
}

void hcMapArt(SheetArt& art) {
  art.sheet("V/SpotDiff/HC_Bar01", 1, 10, 6, [](SDL_Surface* s, int, int) { fill(s, 0, 0, 10, 6, 250, 240, 200); });
  art.sheet("V/SpotDiff/HC_Bar02", 1, 6, 10, [](SDL_Surface* s, int, int) { fill(s, 0, 0, 6, 10, 250, 240, 200); });
  art.sheet("V/SpotDiff/HC_ballon", 11, 24, 30, [](SDL_Surface* s, int i, int x0) {
    framedBox(s, x0 + 2, i % 3, 20, 24, {140, 20, 60}, {250, 90, 130}, 2);
  });
  art.sheet("V/SpotDiff/HC_Bigballon", 9, 32, 40, [](SDL_Surface* s, int i, int x0) {
    framedBox(s, x0 + 2, i % 3, 28, 34, {20, 60, 140}, {90, 160, 250}, 2);
  });
  art.sheet("V/SpotDiff/HC_Single_RewardTooltip", 10, 44, 44, [&art](SDL_Surface* s, int i, int x0) {
    // Five rewards in two states: frames 0 to 4 are blue and 5 to 9 the same icons in grey. Frame
    // 7 is icon 7 % 5 = 2, greyed.
    const bool got = i >= 5;
    framedBox(s, x0, 0, 44, 44, {255, 214, 107}, got ? Rgb{90, 90, 90} : Rgb{40, 90, 170}, 2);
    static const char* const kIcons[5] = {"EXP", "Quà", "Kính", "Xu", "?"};
    art.text(s, kIcons[i % 5], 11, {x0, 0, 44, 44}, {255, 255, 255});
  });
  art.sheet("V/SpotDiff/HC_Arrow_Up", 4, 64, 24, [](SDL_Surface* s, int i, int x0) {
    fill(s, x0 + 16, 8 + i, 32, 12, 255, 225, 138);
  });
  art.sheet("V/SpotDiff/HC_Arrow_Down", 4, 64, 24, [](SDL_Surface* s, int i, int x0) {
    fill(s, x0 + 16, 4 + i, 32, 12, 255, 225, 138);
  });
}

// A picture of the stage screen and its overlays, one per difference.
void hcPicture(SheetArt& art, const std::string& name, Rgb ground, int overlays) {
  art.image("hc/" + name + "/b.jpg", 381, 436, [&](SDL_Surface* s) {
    fill(s, 0, 0, 381, 436, ground.r, ground.g, ground.b);
    for (int k = 0; k < 6; ++k) framedBox(s, 20 + k * 55, 40 + (k * 71) % 300, 50, 70, {40, 40, 40}, lighter(ground, 50));
  });
  for (int i = 1; i <= overlays; ++i) {
    // Holds the longest text an int can give here, 17 characters and the terminator.
    char file[24];
    // Overlays are numbered from 1 and padded to two digits, so three of them become w01, w02 and
    // w03.
    std::snprintf(file, sizeof file, "/w%02d.png", i);
    art.image("hc/" + name + file, 40, 40, [](SDL_Surface* s) {
      framedBox(s, 0, 0, 40, 40, {120, 20, 20}, {240, 200, 40}, 3);
    });
  }
}

}  // namespace

std::vector<Entry> pictureGamePackEntries() {
  std::vector<Entry> out;
  // The pack carries its own manifest, separate from the one passed to the add functions.
  json manifest = json::object();
  SheetArt art{out, manifest, {}};
  // The lambda paints nothing; this sheet is there for its name.
  art.sheet("V/SpotDiff/__hcpack", 1, 1, 1, [](SDL_Surface*, int, int) {});
  for (int t = 0; t < 6; ++t) hcThemeArt(art, t);
  hcMapArt(art);
  hcPanelArt(art);
  hcPicture(art, "pic_lake", {90, 170, 120}, 3);
  hcPicture(art, "pic_tower", {170, 140, 100}, 3);
  pictureStageArt(art);
  // Must stay after all the drawing, since dump takes a copy of the manifest as it stands and a
  // sheet added later would be absent from it.
  out.push_back({"hc/manifest.json", manifest.dump()});
  return out;
}

}  // namespace mkpack
