// The demo art of the picture game's running stage: the frame around the two
// pictures, the top and bottom bars, the marks, the magnifier, the floating
// labels, the stageBannerArt and the continue and result stageDialogArt.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "mkpack/art/art.h"
#include "mkpack/screens/events/picture_stage.h"

namespace mkpack {

namespace {

// Draws the running stage of the picture game into a SheetArt supplied by the caller.
// pictureStageArt runs five steps, from the fixed frame and bars through the field marks to the
// banners and dialogs. Equal-sized frames go through SheetArt's own sheet call, frames of mixed
// sizes through stageStrip, and captioned boxes through stageLabel. Many sheets give each frame
// number a fixed meaning, so frames should be added or reordered with care.
constexpr Rgb kStageInk{255, 255, 255};
constexpr Rgb kStageGold{255, 214, 107};
constexpr Rgb kStageNavy{12, 30, 66};

using StageSize = std::pair<int, int>;

// Frames of their own sizes side by side, pivots at their top-left corners.
void stageStrip(SheetArt& art, const std::string& name, const std::vector<StageSize>& sizes,
                const std::function<void(SDL_Surface*, int, int, int, int)>& draw) {
  // A name already in the manifest is left alone, so the first strip drawn under it wins and a
  // repeat adds no second entry.
  if (art.manifest.contains(name)) return;
  std::vector<HudCell> cells;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto [w, h] = sizes[i];
    // Size and index are copied because they change with each pass of the loop, and w = w is
    // needed since C++17 does not let a lambda capture a structured binding directly. draw is held
    // by reference, so the cells are usable only while this call runs.
    cells.push_back({w, h, [&draw, i, w = w, h = h](SDL_Surface* s, int x, int) { draw(s, static_cast<int>(i), x, w, h); }});
  }
  hudSheet(art.out, art.manifest, name, cells);
}

// A filled disc, or a ring `rim` pixels wide when rim > 0.
void stageDisc(SDL_Surface* s, int cx, int cy, int r, Rgb c, int rim = 0) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x) {
      const int d = x * x + y * y;
      // Compares squared distances, which avoids a square root. With r 15 and rim 3 it keeps 144
      // to 225, so the pixel 12 right of the centre is drawn and the one 11 right is skipped.
      if (d > r * r || (rim > 0 && d < (r - rim) * (r - rim))) continue;
      fill(s, cx + x, cy + y, 1, 1, c.r, c.g, c.b, c.a);
    }
}

// Draws a framed caption. With several frames the box grows by a pixel on each side per frame
// while the text stays put, giving a small pop. The box starts 4 pixels inside its cell, so it
// fills the cell at frame 4 and more than five frames would spill into the neighbours.
void stageLabel(SheetArt& art, const std::string& name, const std::string& text, int w, int h, Rgb edge, Rgb body,
           int size, int n = 1) {
  art.sheet(name, n, w, h, [&](SDL_Surface* s, int i, int x0) {
    const int grow = n > 1 ? i * 2 : 0;
    framedBox(s, x0 + 4 - grow / 2, 4 - grow / 2, w - 8 + grow, h - 8 + grow, edge, body, 3);
    art.text(s, text, size, {x0, 0, w, h}, kStageInk);
  });
}

void stageFrameArt(SheetArt& art) {
  art.sheet("V/Game/SpotDiffStage", 1, 800, 600, [](SDL_Surface* s, int, int) {
    // Ten-pixel bands shade the background from (20, 40, 80) at the top to (20, 69, 129) at the
    // bottom.
    for (int y = 0; y < 600; y += 10) fill(s, 0, y, 800, 10, 20, 40 + y / 20, 80 + y / 12);
    // Each frame is 391 by 446, ten more each way than the 381 by 436 pictures hcPicture writes,
    // which leaves room for a border around them.
    framedBox(s, 12, 33, 391, 446, kStageGold, {30, 30, 30}, 3);
    framedBox(s, 397, 33, 391, 446, kStageGold, {30, 30, 30}, 3);
    // The colon between the clock's minutes and seconds.
    fill(s, 744, 14, 3, 3, 255, 200, 80);
    fill(s, 744, 22, 3, 3, 255, 200, 80);
  });
  // Frame 0 the key hints, 14 the top bar, 15 to 17 the gauge.
  std::vector<StageSize> sizes(18, {1, 1});
  // Frames left at 1 by 1 are fillers that no branch below draws. They keep the used frames at
  // their numbers, so the list must not be closed up.
  sizes[0] = {320, 30};
  sizes[14] = {406, 34};
  sizes[15] = {155, 14};
  sizes[16] = {4, 10};
  sizes[17] = {10, 10};
  stageStrip(art, "V/SpotDiff/HC_Img", sizes, [&art](SDL_Surface* s, int i, int x, int w, int h) {
    if (i == 0) {
      framedBox(s, x, 0, w, h, {90, 120, 170}, {10, 24, 52, 220}, 2);
      art.text(s, "Phím mũi tên: đi · Space: thả bom · Ctrl: kính lúp", 11, {x, 0, w, h}, {200, 225, 255});
    } else if (i == 14) {
      framedBox(s, x, 0, w, h, kStageGold, {16, 40, 86, 235}, 2);
      art.text(s, "HINT", 10, {x + 100, 8, 40, 18}, kStageGold);
    } else if (i == 15) {
      framedBox(s, x, 0, w, h, {200, 200, 220}, {10, 10, 20}, 2);
    } else if (i == 16) {
      fill(s, x, 0, w, h, 90, 220, 255);
    } else if (i == 17) {
      framedBox(s, x, 0, w, h, {255, 255, 200}, {255, 240, 80}, 2);
    }
  });
  art.sheet("V/SpotDiff/HC_mode_Icon", 7, 36, 22, [&art](SDL_Surface* s, int i, int x0) {
    framedBox(s, x0, 0, 36, 22, kStageGold, {180, 60, 40}, 2);
    // Frame 6 is the one with a real caption; the six before it show a question mark.
    art.text(s, i == 6 ? "Đơn" : "?", 11, {x0, 0, 36, 22}, kStageInk);
  });
}

void stageBottomArt(SheetArt& art) {
  art.sheet("V/SpotDiff/HC_Bottomback", 1, 800, 116, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 800, 116, kStageGold, {16, 34, 70}, 3);
    fill(s, 28, 60, 600, 4, 120, 150, 200);
  });
  art.sheet("V/SpotDiff/HC_Stagebar_L", 1, 3, 20, [](SDL_Surface* s, int, int) { fill(s, 0, 0, 3, 20, 255, 225, 138); });
  art.sheet("V/SpotDiff/HC_Stagebar_S", 1, 2, 8, [](SDL_Surface* s, int, int) { fill(s, 0, 0, 2, 8, 200, 215, 240); });
  // Frames 0-9 the small marks' digits, 10-19 the wide digits of two-digit marks.
  std::vector<StageSize> digits(20, {12, 14});
  // The second ten frames are larger, so a mark's digit d is at frame d when small and at d + 10
  // when wide.
  for (int i = 10; i < 20; ++i) digits[static_cast<size_t>(i)] = {26, 18};
  stageStrip(art, "V/SpotDiff/HC_Count", digits, [&art](SDL_Surface* s, int i, int x, int w, int h) {
    // Frame 13 shows 13 % 10 = 3 in the large gold style, while frame 3 shows the same digit small
    // and pale.
    art.text(s, std::to_string(i % 10), i < 10 ? 10 : 17, {x, 0, w, h}, i < 10 ? Rgb{200, 215, 240} : kStageGold);
  });
  art.sheet("V/SpotDiff/HC_Point", 6, 88, 54, [](SDL_Surface* s, int i, int x0) {
    // The offset runs 0, 1, 2, 3, 2, 1, a bob that loops smoothly. The marker's middle is at 44,
    // half of the 88 pixel frame.
    const int bob = i < 3 ? i : 6 - i;
    framedBox(s, x0 + 36, 30 + bob, 16, 16, {120, 20, 20}, {250, 80, 80}, 2);
    fill(s, x0 + 42, 46 + bob, 4, 6, 250, 80, 80);
  });
  // The first item becomes the end of the sprite name and the second the body colour; the five
  // figures share one shape.
  const std::pair<const char*, Rgb> npcs[] = {{"Walk", {90, 170, 90}},
                                              {"Hurry", {230, 120, 40}},
                                              {"Blink", {90, 140, 220}},
                                              {"Fluster", {200, 80, 200}},
                                              {"Escape", {160, 160, 160}}};
  for (const auto& [name, body] : npcs)
    art.sheet(std::string("V/SpotDiff/HC_NPC_") + name, 2, 70, 62, [body = body](SDL_Surface* s, int i, int x0) {
      stageDisc(s, x0 + 35, 22 + i * 2, 16, body);
      fill(s, x0 + 22, 38 + i * 2, 26, 18, body.r, body.g, body.b);
      // The eyes are 5 pixels high in frame 0 and 2 in frame 1, so the two frames read as a blink
      // as the figure dips 2 pixels.
      fill(s, x0 + 28, 18 + i * 2, 4, i == 0 ? 5 : 2, 20, 20, 20);
      fill(s, x0 + 38, 18 + i * 2, 4, i == 0 ? 5 : 2, 20, 20, 20);
    });
  art.sheet("V/Item/ItemHCHint", 1, 50, 50, [](SDL_Surface* s, int, int) {
    // The half-clear glass goes down first, then the opaque rim over its edge, then the handle as
    // twelve small squares stepping diagonally away from it.
    stageDisc(s, 22, 20, 15, {190, 230, 255, 200});
    stageDisc(s, 22, 20, 15, {120, 90, 40}, 3);
    for (int k = 0; k < 12; ++k) fill(s, 31 + k, 29 + k, 5, 5, 120, 90, 40);
  });
  art.sheet("V/SpotDiff/HC_ItemCount", 13, 14, 18, [&art](SDL_Surface* s, int i, int x0) {
    // The x is at frame 12 here but at frame 10 in HC_StartView_Count, so the two number sheets
    // can't share one frame lookup.
    art.text(s, i < 10 ? std::to_string(i) : i == 12 ? "x" : "", 13, {x0, 0, 14, 18}, kStageInk);
  });
  art.button("V/SpotDiff/HC_Bt_Close", "X", 34, 24, {180, 50, 50}, 14);
}

void stageFieldArt(SheetArt& art) {
  art.sheet("V/SpotDiff/HC_Check01", 8, 50, 52, [](SDL_Surface* s, int i, int x0) {
    // The ring grows 3 pixels a frame and stops at 24. Uncapped, frame 7 would reach 31 and leave
    // the 50 pixel frame.
    stageDisc(s, x0 + 25, 26, std::min(10 + i * 3, 24), {255, 60, 60}, 4);
  });
  art.sheet("V/SpotDiff/HC_Hint_Zoom01", 1, 140, 140, [](SDL_Surface* s, int, int) {
    stageDisc(s, 70, 70, 69, {255, 230, 120}, 4);
  });
  art.sheet("V/SpotDiff/HC_Hint_ZoomEffect", 4, 74, 74, [](SDL_Surface* s, int i, int x0) {
    // Radii run 12, 20, 28 and 36. The last touches the edge of the 74 pixel frame, so a fifth
    // frame would need a larger cell.
    stageDisc(s, x0 + 37, 37, 12 + i * 8, {255, 255, 255, 200}, 3);
  });
  art.sheet("V/Game/Snow_effect_Hit", 8, 60, 60, [](SDL_Surface* s, int i, int x0) {
    // The splash fades as it widens, from alpha 240 to 65 in frame 7. The cast to a byte needs a
    // value that isn't negative, which holds up to frame 9.
    stageDisc(s, x0 + 30, 34, 8 + i * 3, {150, 220, 255, static_cast<uint8_t>(240 - i * 25)});
  });
  art.sheet("V/Game/Stun", 4, 44, 20, [](SDL_Surface* s, int i, int x0) {
    // Three sparks move 4 pixels right per frame and wrap at 36. In frame 3 they sit at 12, 26 and
    // 4, the third having passed the end.
    for (int k = 0; k < 3; ++k) framedBox(s, x0 + 4 + ((k * 14 + i * 4) % 36), 4 + (k % 2) * 6, 8, 8, {160, 130, 0}, {255, 240, 80}, 1);
  });
  stageLabel(art, "V/SpotDiff/HC_Success", "ĐÚNG!", 80, 30, {20, 120, 40}, {60, 200, 90}, 14, 3);
  stageLabel(art, "V/SpotDiff/HC_Perfect", "TUYỆT ĐỈNH!", 120, 34, {160, 80, 0}, {255, 170, 40}, 15, 3);
  stageLabel(art, "V/SpotDiff/HC_Fail", "SAI", 44, 26, {120, 20, 20}, {220, 60, 60}, 13, 3);
  art.sheet("V/SpotDiff/HC_Hint_Ef", 12, 36, 36, [](SDL_Surface* s, int i, int x0) {
    static const Rgb kBursts[4] = {{255, 120, 120}, {255, 220, 80}, {120, 220, 255}, {255, 140, 255}};
    // Four bursts of three frames each: i / 3 picks the colour and i % 3 the radius. Frame 7 is
    // the third colour at radius 11.
    stageDisc(s, x0 + 18, 18, 6 + (i % 3) * 5, kBursts[i / 3], 3);
  });
}

void stageBannerArt(SheetArt& art) {
  stageLabel(art, "V/SpotDiff/HC_Start_01", "SẴN SÀNG", 250, 70, kStageGold, {200, 70, 40}, 28);
  stageLabel(art, "V/SpotDiff/HC_Start_02", "TÌM NÀO!", 200, 60, kStageGold, {40, 120, 200}, 26);
  stageLabel(art, "V/SpotDiff/HC_Start_00", "Tìm điểm khác nhau", 268, 56, {137, 253, 254}, kStageNavy, 20);
  std::vector<StageSize> sizes(10, {100, 100});
  // Frame 0 is the wide caption for the next picture; frames 1 to 9 are square and show their own
  // number.
  sizes[0] = {276, 64};
  stageStrip(art, "V/SpotDiff/HC_Stage", sizes, [&art](SDL_Surface* s, int i, int x, int w, int h) {
    framedBox(s, x, 0, w, h, kStageGold, i == 0 ? kStageNavy : Rgb{200, 70, 40}, 3);
    art.text(s, i == 0 ? "TRANH TIẾP THEO" : std::to_string(i), i == 0 ? 20 : 48, {x, 0, w, h}, kStageInk);
  });
}

void stageDialogArt(SheetArt& art) {
  stageLabel(art, "V/SpotDiff/HC_ImgGameEndFail", "HẾT GIỜ", 240, 70, {255, 140, 120}, {170, 40, 40}, 30);
  stageLabel(art, "V/SpotDiff/HC_ImgGameEndClear", "HOÀN THÀNH", 332, 70, kStageGold, {40, 150, 70}, 30);
  art.sheet("V/SpotDiff/HC_Single_ResultDlg", 1, 628, 320, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 628, 320, {137, 253, 254}, {10, 36, 80, 245}, 3);
    framedBox(s, 66, 106, 128, 128, kStageGold, {20, 50, 100}, 2);
  });
  art.sheet("V/SpotDiff/HC_Single_Rank", 6, 120, 120, [&art](SDL_Surface* s, int i, int x0) {
    // Ranks run from lowest to highest in the same order as kHcRanks in the pack's map buttons.
    // The last two, from index 4, are gold.
    static const char* const kRanks[6] = {"D", "C", "B", "A", "S", "SS"};
    art.text(s, kRanks[i], 56, {x0, 0, 120, 120}, i >= 4 ? kStageGold : kStageInk);
  });
  stageLabel(art, "V/SpotDiff/HC_Complete", "TRỌN BỘ!", 130, 44, {255, 120, 200}, {150, 30, 110}, 18);
  art.button("V/SpotDiff/HC_Challenge_bt", "Xong", 104, 40, {40, 160, 70}, 16);
}

}  // namespace

// The steps write different sheet names and share nothing but art, so none depends on another
// having run first. pictureGamePackEntries calls this before it writes the manifest.
void pictureStageArt(SheetArt& art) {
  stageFrameArt(art);
  stageBottomArt(art);
  stageFieldArt(art);
  stageBannerArt(art);
  stageDialogArt(art);
}

}  // namespace mkpack
