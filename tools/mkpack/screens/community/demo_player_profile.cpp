// The demo pack's art of another player's profile: the stage, its tab bar,
// the info page's backgrounds and record boxes, the action buttons, and the
// couple page with its rings.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/community/community.h"

namespace mkpack {

namespace {

// Draws the profile's sheets through one SheetArt, which carries the entry list and the manifest
// from helper to helper. The helpers use separate sheet names and none reads what another made, so
// each can be changed alone. Within a sheet the order of drawing matters: frames and bodies come
// first, and the panes, rows and labels are laid over them.
const Rgb kRimGold{255, 214, 107}, kDeepNavy{16, 48, 110, 240}, kColumn{30, 88, 168}, kPage{24, 70, 140};
// Subtracted from the stage's coordinates to make them relative to the sheet: the left column at
// (200, 84) is painted at (16, 69).
constexpr int kLeft = 184, kTop = 15;

void playerStageArt(SheetArt& a) {
  a.sheet("V/MyInfo/UP_Stage", 1, 604, 545, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 604, 545, kRimGold, kDeepNavy, 3);
    a.text(s, "Trang người chơi", 15, {14, 6, 220, 22}, {255, 236, 160});
    framedBox(s, 200 - kLeft, 84 - kTop, 212, 418, {90, 140, 210}, kColumn);
    // Lands at x 30 to 214 in a column that spans 16 to 228, which leaves 14 px on either side.
    paint(s, 214 - kLeft, 128 - kTop, 184, 178, {120, 176, 232});
    framedBox(s, 216 - kLeft, 324 - kTop, 170, 22, kRimGold, {14, 34, 70}, 1);
    framedBox(s, 418 - kLeft, 84 - kTop, 364, 466, {90, 140, 210}, kPage);
  });
  // Left cap, the stretched middle, right cap.
  a.sheet("V/MyInfo/MP_TabBarMyInfo", 3, 4, 30, [](SDL_Surface* s, int i, int x) {
    // A frame's colour changes only from row to row, never along x, so stretching the middle piece
    // sideways does not distort it.
    paint(s, x, 0, 4, 30, i == 1 ? Rgb{170, 230, 120} : Rgb{120, 190, 80});
    paint(s, x, 28, 4, 2, {60, 120, 40});
  });
  a.sheet("V/MyInfo/MP_BarMyInfo", 3, 4, 18, [](SDL_Surface* s, int i, int x) {
    paint(s, x, 0, 4, 18, i == 1 ? Rgb{40, 140, 60} : Rgb{30, 110, 50});
  });
}

void infoArt(SheetArt& a) {
  a.sheet("V/MyInfo/UP_Back_InfoProfile", 1, 356, 140, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 356, 140, {90, 140, 210}, {20, 60, 124}, 2);
    framedBox(s, 16, 51, 78, 22, {120, 176, 232}, {34, 90, 170}, 1);
    framedBox(s, 104, 52, 242, 56, {120, 176, 232}, {14, 44, 96}, 1);
  });
  // Both record boxes share one layout; only the sheet name and the body colour depend on the
  // pass.
  for (int k = 0; k < 2; ++k) {
    const bool ladder = k == 0;
    a.sheet(ladder ? "V/MyInfo/MP_BackLadderRecord" : "V/MyInfo/MP_BackWinningRecord", 1, 358, 234,
            [ladder](SDL_Surface* s, int, int) {
              framedBox(s, 0, 0, 358, 234, {90, 140, 210}, ladder ? Rgb{22, 66, 130} : Rgb{30, 56, 120}, 2);
              // Rows are 20 px high at a pitch of 24, so the third ends at 18 + 48 + 20 = 86, just
              // above the band at 88.
              for (int row = 0; row < 3; ++row) {
                paint(s, 16, 18 + 24 * row, 78, 20, {40, 100, 180});
                paint(s, 100, 18 + 24 * row, 240, 20, {12, 38, 84});
              }
              paint(s, 6, 88, 346, 18, {150, 220, 240});
              for (int row = 0; row < 3; ++row) {
                paint(s, 16, 106 + 24 * row, 78, 20, {40, 100, 180});
                // The last row has one wide value. The first two split the same span into value,
                // label and value, and both forms end at x 340.
                paint(s, 100, 106 + 24 * row, row == 2 ? 240 : 70, 20, {12, 38, 84});
                if (row < 2) {
                  paint(s, 175, 106 + 24 * row, 70, 20, {40, 100, 180});
                  paint(s, 250, 106 + 24 * row, 90, 20, {12, 38, 84});
                }
              }
              paint(s, 6, 188, 346, 40, {18, 50, 104});
            });
  }
  a.button("V/MyInfo/MP_BtRank", "XẾP", 40, 22, {90, 110, 150}, 10);
}

void actionArt(SheetArt& a) {
  a.button("V/MyInfo/UP_BtRefresh", "TẢI", 40, 21, {40, 120, 200}, 10);
  a.button("V/MyInfo/UP_BtWhisper", "THÌ THẦM", 90, 26, {120, 70, 190}, 11);
  a.button("V/MyInfo/UP_BtAddFriends", "KẾT BẠN", 101, 26, {40, 150, 70}, 11);
}

void coupleArt(SheetArt& a) {
  // Frame 0 a single player's page, 1 a couple's.
  a.sheet("V/Couple/CC_BackUserinfoCouple", 2, 356, 410, [](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 356, 410, {240, 150, 200}, {60, 30, 90}, 2);
    // The single page has one pane and stops here; the two portrait panes and the wide box below
    // belong to the couple's frame.
    if (i == 0) {
      framedBox(s, x + 64, 50, 200, 70, {255, 200, 230}, {250, 232, 244}, 1);
      return;
    }
    framedBox(s, x + 30, 106, 110, 140, {255, 200, 230}, {90, 50, 120}, 1);
    framedBox(s, x + 190, 106, 110, 140, {255, 200, 230}, {90, 50, 120}, 1);
    framedBox(s, x + 20, 286, 316, 80, {255, 200, 230}, {40, 20, 70}, 1);
  });
  // Fifteen rings, their stones warming with the grade.
  a.sheet("V/Couple/CC_CoupleRing", 15, 40, 40, [](SDL_Surface* s, int i, int x) {
    paint(s, x + 8, 12, 24, 24, {230, 200, 90});
    // The open middle, with alpha 0, comes after the gold square because it lies inside it,
    // leaving a band 4 px wide.
    paint(s, x + 12, 16, 16, 16, {60, 30, 90, 0});
    // The same formula colours the proposal's ring pictures in demo_couples.cpp, so change both
    // together. Grade 14 gives red 246 and blue 90; an index of 16 would reach 264 and wrap.
    paint(s, x + 14, 2, 12, 10, {static_cast<uint8_t>(120 + 9 * i), 80, static_cast<uint8_t>(230 - 10 * i)});
  });
  a.button("V/Couple/CC_BtRequestCouple", "CẦU HÔN", 110, 30, {220, 80, 150}, 13);
  // The help button is the couple pages' art.
}

}  // namespace

void addPlayerProfileDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  playerStageArt(a);
  infoArt(a);
  actionArt(a);
  coupleArt(a);
}

}  // namespace mkpack
