// The demo pack's art of the plaza: the ground tiles and objects of an
// area (with its gates, signpost and anglers' board), the left panel and player list, the minimap with its fullness marks
// and dots, the chat strip, the electric signs, the worn-items and sign
// dialogs, a wandering pet, and the rods, floats and marks of fishing.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/plaza/plaza.h"

namespace mkpack {

namespace {

// Paints the plaza's sprites from plain rectangles, ovals and short labels, and files them under
// the sheet names given here. addPlazaDemo wraps the entry list and the manifest in one SheetArt,
// and each art function adds its sheets through it. Flat tiles, panels and buttons go through
// a.sheet and a.button, objects that stand on a tile through hudSheet with their offsets, and the
// pet, rods, floats and marks through frameStrip, after which their anchors are written into the
// manifest entry. Drawing callbacks paint back to front, so later calls cover earlier ones, and
// multi-frame ones must add the x they are given to reach their own frame.
const Rgb kSqRim{255, 214, 107}, kSqBody{12, 44, 92, 235}, kSqBand{30, 90, 160};

// Fills an ellipse pixel by pixel: walks the bounding box and keeps a pixel when its distance from
// the centre, scaled by the radii, is at most 1. Both radii must be non-zero, as they are
// divisors. The casts cut towards zero, so a box starting at -0.1 begins at pixel 0.
void sqOval(SDL_Surface* s, double cx, double cy, double rx, double ry, Rgb c) {
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) paint(s, x, y, 1, 1, c);
    }
}

// A 40 x 40 ground tile with a few specks of a second colour.
void groundTile(SheetArt& a, const std::string& name, Rgb base, Rgb speck) {
  a.sheet(name, 1, 40, 40, [base, speck](SDL_Surface* s, int, int) {
    paint(s, 0, 0, 40, 40, base);
    // The multipliers scatter the specks without a random source, so each run gives the same tile:
    // k = 0 lands at (5, 3), k = 3 at (44 % 37, 24) = (7, 24). The remainder is at most 36, so a 3
    // x 2 speck ends inside the 40-pixel tile and is not cut at a seam.
    for (int k = 0; k < 9; ++k) paint(s, (k * 13 + 5) % 37, (k * 7 + 3) % 37, 3, 2, speck);
  });
}

// The way out of an area: a stone gate in the hedge, and the paved
// threshold in front of it that takes the player through.
void gateArt(SheetArt& a) {
  a.sheet("O/SqGate", 1, 40, 40, [](SDL_Surface* s, int, int) {
    paint(s, 0, 0, 40, 40, {40, 96, 48});
    paint(s, 0, 0, 9, 40, {150, 140, 128});
    paint(s, 31, 0, 9, 40, {150, 140, 128});
    paint(s, 2, 2, 5, 36, {178, 168, 152});
    paint(s, 33, 2, 5, 36, {178, 168, 152});
    paint(s, 9, 6, 22, 34, {52, 40, 34});
    // Rounds the top of the dark opening: the oval rises to y 3, just under the gold strip at y 0
    // to 2.
    sqOval(s, 20, 8, 11, 5, {52, 40, 34});
    paint(s, 0, 0, 40, 3, {200, 170, 90});
  });
  a.sheet("O/SqDoorMat", 1, 40, 40, [](SDL_Surface* s, int, int) {
    paint(s, 0, 0, 40, 40, {176, 164, 140});
    framedBox(s, 3, 3, 34, 34, {255, 214, 107}, {214, 190, 140}, 2);
    for (int k = 0; k < 3; ++k) paint(s, 12 + 6 * k, 18, 4, 4, {150, 110, 50});
  });
  // The signpost of the square: a board on a post, the name painted on.
  std::vector<HudCell> post{{112, 70, [&a](SDL_Surface* s, int x, int y) {
                              paint(s, x + 52, y + 26, 8, 44, {110, 76, 40});
                              framedBox(s, x + 2, y + 2, 108, 30, {90, 60, 30}, {196, 150, 90}, 2);
                              a.text(s, "QUẢNG TRƯỜNG", 11, {x + 2, y + 4, 108, 26}, {70, 40, 16});
                            },
                            36, 30}};
  hudSheet(a.out, a.manifest, "O/SqSign", post);
  // The anglers' board: the month's best, to click. It fills the box in
  // which the plaza takes the mouse for it (20 px left of its cell, 100 px
  // above it), so the hint lands on its top edge.
  std::vector<HudCell> board{{80, 140, [&a](SDL_Surface* s, int x, int y) {
                               // The legs come first, so that the board, which reaches down to y
                               // 94, covers their tops at y 90.
                               paint(s, x + 12, y + 90, 6, 50, {110, 76, 40});
                               paint(s, x + 62, y + 90, 6, 50, {110, 76, 40});
                               framedBox(s, x + 2, y + 4, 76, 90, {90, 60, 30}, {236, 224, 190}, 3);
                               paint(s, x + 5, y + 7, 70, 18, {40, 110, 170});
                               a.text(s, "CÂU CÁ", 11, {x + 5, y + 7, 70, 18}, {255, 246, 220});
                               // Six lines of mock writing, each 6 pixels shorter than the one
                               // above: 56 down to 26.
                               for (int k = 0; k < 6; ++k) paint(s, x + 12, y + 34 + 9 * k, 56 - 6 * k, 3, {120, 100, 70});
                             },
                             20, 100}};
  hudSheet(a.out, a.manifest, "O/SqBoard", board);
}

void groundArt(SheetArt& a) {
  groundTile(a, "O/SqGrass", {86, 150, 72}, {110, 176, 90});
  groundTile(a, "O/SqStone", {176, 164, 140}, {150, 138, 116});
  a.sheet("O/SqWater", 1, 40, 40, [](SDL_Surface* s, int, int) {
    paint(s, 0, 0, 40, 40, {40, 110, 180});
    // The ripples step down the diagonal and end at x 36, clear of the tile's right edge.
    for (int k = 0; k < 3; ++k) paint(s, 6 + 9 * k, 10 + 9 * k, 12, 2, {120, 180, 230});
  });
  a.sheet("O/SqHedge", 1, 40, 40, [](SDL_Surface* s, int, int) {
    paint(s, 0, 0, 40, 40, {40, 96, 48});
    // The leaf clumps alternate between two heights, y 14 and y 24.
    for (int k = 0; k < 4; ++k) sqOval(s, 6 + 9 * k, 14 + (k % 2) * 10, 7, 7, {60, 126, 64});
  });
  // Objects stand on the bottom edge of their tile.
  std::vector<HudCell> lamp{{40, 90, [](SDL_Surface* s, int x, int y) {
                               paint(s, x + 18, y + 20, 4, 66, {60, 60, 70});
                               sqOval(s, x + 20, y + 14, 11, 11, {255, 236, 150});
                               paint(s, x + 12, y + 84, 16, 6, {50, 50, 60});
                             },
                             0, 50}};
  hudSheet(a.out, a.manifest, "O/SqLamp", lamp);
  // A negative offset lowers the top: the 30-high bench starts 10 pixels below the tile's top and
  // still ends at its bottom, 10 + 30 = 40.
  std::vector<HudCell> bench{{40, 30, [](SDL_Surface* s, int x, int y) {
                                paint(s, x + 2, y + 8, 36, 8, {150, 100, 60});
                                paint(s, x + 4, y + 16, 4, 12, {100, 70, 40});
                                paint(s, x + 32, y + 16, 4, 12, {100, 70, 40});
                              },
                              0, -10}};
  hudSheet(a.out, a.manifest, "O/SqBench", bench);
  std::vector<HudCell> tree{{44, 80, [](SDL_Surface* s, int x, int y) {
                               paint(s, x + 18, y + 50, 8, 30, {110, 76, 40});
                               sqOval(s, x + 22, y + 28, 20, 26, {46, 130, 60});
                               sqOval(s, x + 16, y + 22, 8, 8, {70, 160, 80});
                             },
                             2, 40}};
  hudSheet(a.out, a.manifest, "O/SqTree", tree);
  gateArt(a);
}

void panelArt(SheetArt& a) {
  a.sheet("V/LobbySquare/LeftSideUI_Img_BG", 1, 198, 566, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 198, 566, kSqRim, {8, 30, 70, 200}, 2);
    // A title band starts at the frame's thickness and is narrower by twice that, here 198 - 2 * 2
    // = 194, so the rim stays visible around it.
    paint(s, 2, 2, 194, 24, kSqBand);
  });
  a.button("V/LobbySquare/LeftSideUI_Bt_Hide", "<", 22, 22, {60, 130, 190}, 13);
  a.button("V/LobbySquare/LeftSideUI_Bt_Show", ">", 22, 22, {60, 130, 190}, 13);
  a.sheet("V/LobbySquare/UserList_Img_BG", 1, 165, 366, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 165, 366, {120, 190, 255}, {10, 40, 86, 230}, 2);
    paint(s, 2, 2, 161, 66, {20, 70, 130});
    a.text(s, "NGƯỜI TRONG KHU", 11, {0, 82, 165, 20}, {255, 225, 138});
    framedBox(s, 20, 110, 125, 236, {70, 120, 180}, {6, 26, 60, 230}, 1);
  });
  a.sheet("V/LobbySquare/ChatUI_Img_SmallBG", 1, 580, 55, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 580, 55, {120, 190, 255}, {6, 26, 60, 215}, 2);
  });
  for (int k = 1; k <= 2; ++k)
    a.sheet("V/LobbySquare/ElecDisplay" + std::to_string(k), 2, 110, 30, [k](SDL_Surface* s, int f, int x) {
      const Rgb rim = k == 1 ? Rgb{255, 120, 200} : Rgb{120, 220, 255};
      framedBox(s, x, 0, 110, 30, rim, {16, 10, 30}, 2);
      // Lamps alternate between the top edge (y 1) and the bottom edge (y 27). Adding the frame
      // number swaps them, so the lights seem to run when the two frames alternate.
      for (int i = 0; i < 9; ++i) paint(s, x + 6 + 12 * i, (i + f) % 2 ? 1 : 27, 4, 2, {255, 240, 120});
    });
}

void miniMapArt(SheetArt& a) {
  a.sheet("V/LobbySquare/MiniMap_Img_SquareBG", 1, 180, 130, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 180, 130, kSqRim, {30, 80, 50, 230}, 2);
    static constexpr int kX[3] = {0, 59, 117}, kY[3] = {0, 42, 83};
    // Nine area boxes, column i % 3 and row i / 3. Box 4 sits at (63, 46), which is its grid step
    // (59, 42) plus 4. The 63 x 46 overlays below keep the same 4-pixel margin around a 55 x 38
    // fill, so one placed at the grid step covers its box exactly.
    for (int i = 0; i < 9; ++i) framedBox(s, 1 + kX[i % 3] + 3, 1 + kY[i / 3] + 3, 55, 38, {90, 150, 90}, {60, 120, 70}, 1);
  });
  // The fill is translucent, so the map's box can show through it.
  a.sheet("V/LobbySquare/MiniMap_Img_SquareAlmostFull", 1, 63, 46,
          [](SDL_Surface* s, int, int) { paint(s, 4, 4, 55, 38, {255, 180, 60, 110}); });
  a.sheet("V/LobbySquare/MiniMap_Img_SquareFull", 1, 63, 46,
          [](SDL_Surface* s, int, int) { paint(s, 4, 4, 55, 38, {230, 60, 60, 130}); });
  a.sheet("V/LobbySquare/MiniMap_Img_AreaSelect", 1, 63, 46, [](SDL_Surface* s, int, int) {
    // Two nested one-pixel rings make a border 2 pixels thick and leave the middle unpainted.
    for (int k = 0; k < 2; ++k) {
      paint(s, k, k, 63 - 2 * k, 1, {255, 236, 90});
      paint(s, k, 45 - k, 63 - 2 * k, 1, {255, 236, 90});
      paint(s, k, k, 1, 46 - 2 * k, {255, 236, 90});
      paint(s, 62 - k, k, 1, 46 - 2 * k, {255, 236, 90});
    }
  });
  a.sheet("V/LobbySquare/MiniMap_Img_Etc", 3, 6, 6, [](SDL_Surface* s, int f, int x) {
    const Rgb c = f == 0 ? Rgb{255, 236, 60} : f == 1 ? Rgb{255, 255, 255} : Rgb{120, 210, 255};
    // The radius is slightly over 2.5 on purpose: pixel (0, 2) gives about 0.96 and is kept,
    // whereas 2.5 would give 1.04 and lose the dot's outer rows and columns.
    sqOval(s, x + 2.5, 2.5, 2.6, 2.6, c);
  });
  struct Family {
    const char* name;
    Rgb c;
  };
  for (const Family& fam : {Family{"Cafe", {190, 120, 70}}, Family{"Jewelry", {170, 110, 220}},
                            Family{"Pet", {240, 150, 60}}, Family{"Clothing", {90, 170, 220}}})
    for (const char* fill : {"", "AlmostFull", "Full"}) {
      // Copied into a std::string so that the comparison with "Full" below looks at the text and
      // not at pointers.
      const std::string f = fill;
      const Rgb tint = f.empty() ? fam.c : f == "Full" ? Rgb{220, 60, 60} : Rgb{250, 170, 50};
      // The fill word ends the sheet name, as in "MiniMap_Img_CafeFull", so these spellings are
      // part of the lookup key. Frame 1 differs from frame 0 only in its brighter rim.
      a.sheet(std::string("V/LobbySquare/MiniMap_Img_") + fam.name + f, 2, 22, 19, [tint](SDL_Surface* s, int i, int x) {
        framedBox(s, x, 0, 22, 19, i ? Rgb{255, 240, 140} : Rgb{30, 30, 30}, tint, 1);
      });
    }
}

void plazaDialogArt(SheetArt& a) {
  a.sheet("V/Square/SQ_DlgItem", 1, 418, 352, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 418, 352, kSqRim, kSqBody, 3);
    paint(s, 3, 3, 412, 34, kSqBand);
    a.text(s, "ĐỒ ĐANG MẶC", 15, {0, 8, 418, 26}, {255, 246, 220});
    framedBox(s, 45, 116, 106, 140, {120, 190, 255}, {20, 60, 110}, 1);
  });
  a.button("V/Square/SQ_DlgItemGotoShop", "MUA", 67, 17, {50, 150, 80}, 10);
  a.button("V/Square/SQ_DlgItemGotoShopAll", "MUA HẾT", 90, 30, {200, 120, 40}, 12);
  a.sheet("V/Dialog/Dlg_ElecDisplay", 1, 420, 292, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 420, 292, kSqRim, kSqBody, 3);
    paint(s, 3, 3, 414, 30, kSqBand);
    a.text(s, "BIỂN ĐIỆN TỬ", 15, {0, 5, 420, 26}, {255, 246, 220});
    framedBox(s, 42, 44, 54, 62, {120, 190, 255}, {20, 60, 110}, 1);
  });
}

void petArt(SheetArt& a) {
  // A round little cat: two frames per sheet, anchored at the bottom centre.
  for (const char* anim : {"Blink", "WalkingLeft", "WalkingRight", "WalkingUp", "WalkingDown"}) {
    const std::string name = std::string("Pet/Pet007_") + anim;
    // Only this sheet has the head on the left; the other four share the right-facing drawing.
    const bool left = std::string(anim) == "WalkingLeft";
    frameStrip(a.out, a.manifest, name, 2, 26, 24, [left](SDL_Surface* s, int f, int x) {
      // Frame 1 flattens the body by a pixel, which gives the pet a slight bounce.
      sqOval(s, x + 13, 15, 10, 8 - f, {250, 200, 120});
      sqOval(s, x + (left ? 7 : 19), 9, 6, 6, {250, 200, 120});
      paint(s, x + (left ? 5 : 17), 8, 2, 2, {40, 30, 20});
    });
    // Must follow frameStrip, which fills in the frames. Looping over an entry that does not exist
    // yet would do nothing and raise no error.
    for (json& fr : a.manifest[name]["frames"]) fr["ax"] = 13, fr["ay"] = 23;
  }
}

void rodArt(SheetArt& a) {
  // Frames: 0-1 unused, 2 held out to the left, 3 to the right, 4 pulled up, 5 swung.
  for (int level = 1; level <= 8; ++level) {
    char name[48];
    std::snprintf(name, sizeof name, "V/FishingObjects/Fishing%02d_Rod", level);
    const Rgb pole = level > 4 ? Rgb{200, 205, 220} : Rgb{140, 180, 80};
    frameStrip(a.out, a.manifest, name, 6, 60, 70, [pole](SDL_Surface* s, int f, int x) {
      for (int i = 0; i < 26; ++i) {
        // The pole climbs 2 pixels per step from the anchor, and dx sets its lean: -i left, 0
        // upright, i / 2 steep, i to the right. At i = 25 frame 2 reaches x 5, frame 3 x 55 and
        // frame 5 x 42, all within the 60-pixel cell. Frames 0 and 1 fall through to the same
        // drawing as 3.
        const int dx = f == 2 ? -i : f == 4 || f == 5 ? (f == 4 ? 0 : i / 2) : i;
        paint(s, x + 30 + dx, 68 - 2 * i, 3, 3, pole);
      }
    });
    for (json& fr : a.manifest[name]["frames"]) fr["ax"] = 30, fr["ay"] = 70;
    // The buffer is reused for the float's name, so the rod's anchors have to be set before this
    // line.
    std::snprintf(name, sizeof name, "V/FishingObjects/Fishing%02d_Cork", level);
    frameStrip(a.out, a.manifest, name, 2, 10, 12, [](SDL_Surface* s, int f, int x) {
      // The white half is painted second and covers the lower part of the red one. Both drop a
      // pixel in frame 1, so the float bobs.
      sqOval(s, x + 5, 4 + f, 4, 4, {230, 60, 50});
      sqOval(s, x + 5, 8 + f, 4, 3, {250, 250, 250});
    });
    for (json& fr : a.manifest[name]["frames"]) fr["ax"] = 5, fr["ay"] = 12;
  }
  frameStrip(a.out, a.manifest, "V/FishingObjects/FishingCatchWave02", 5, 40, 16, [](SDL_Surface* s, int f, int x) {
    // Frames 0 to 4 show 1, 2, 3, 1 and 2 bars. Each further bar lies 4 pixels lower and is 3
    // wider on either side, so the ripple stays centred on x 20.
    for (int k = 0; k <= f % 3; ++k) paint(s, x + 8 - 3 * k, 4 + 4 * k, 24 + 6 * k, 2, {200, 230, 255});
  });
  // Makes a captioned bubble of n frames, anchored at its bottom centre. The box is 22 high in a
  // 24-high cell, which leaves room for the one-pixel drop on odd frames; the caption uses the
  // same shift to stay inside it.
  auto mark = [&a](const std::string& name, int n, const std::string& text, Rgb c) {
    frameStrip(a.out, a.manifest, name, n, 64, 24, [&a, text, c](SDL_Surface* s, int f, int x) {
      framedBox(s, x, f % 2, 64, 22, {255, 255, 255}, c, 1);
      a.text(s, text, 11, {x, f % 2, 64, 22}, {255, 255, 255});
    });
    for (json& fr : a.manifest[name]["frames"]) fr["ax"] = 32, fr["ay"] = 24;
  };
  mark("V/FishingObjects/FishingCatchNotice", 2, "KÉO!", {220, 60, 50});
  mark("V/FishingObjects/FishingCatch_Under", 4, "...", {40, 100, 170});
  mark("V/FishingObjects/FishingCatch_Fail", 3, "Hụt", {110, 110, 120});
  mark("V/FishingObjects/FishingAbleNotice", 2, "Câu cá", {40, 150, 90});
}

}  // namespace

// Every step appends to the same list and manifest under sheet names of its own, and none reads
// what another has drawn.
void addPlazaDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  groundArt(a);
  panelArt(a);
  miniMapArt(a);
  plazaDialogArt(a);
  petArt(a);
  rodArt(a);
}

}  // namespace mkpack
