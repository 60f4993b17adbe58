// The demo pack's art of the bear key game and the treasure-island board.
#include <algorithm>
#include <cmath>
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/events/events.h"

namespace mkpack {

namespace {

// Tests each pixel of the square around the centre, so the disc is 2r + 1 pixels across and r = 0
// still gives one pixel. Each pixel is painted at most once per call.
void ball(SDL_Surface* s, int cx, int cy, int r, Rgb c) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r) paint(s, cx + x, cy + y, 1, 1, c);
}

// A sitting bear in the 90 x 115 cell whose body fills x 15-76, y 40-110;
// `grow` 0..1 scales it from its feet, `crack` draws that many cracks.
void bear(SDL_Surface* s, int x0, Rgb fur, double grow, int crack, bool eyesShut) {
  // Needed because r() below never returns less than 1: a bear of size zero would otherwise leave
  // specks in its cell.
  if (grow <= 0) return;
  // Heights are measured upwards from `feet`, so the bear grows and shrinks without leaving the
  // ground.
  const int cx = x0 + 45, feet = 110;
  // Scales a full-size length and rounds down, but not below 1. At a scale of 0.72 the body's
  // radius of 27 becomes 19.
  auto r = [grow](int v) { return std::max(1, static_cast<int>(v * grow)); };
  // The parts are painted from back to front, each over the ones before it, so this order must
  // hold: the belly would vanish under the body, and the muzzle under the head.
  ball(s, cx, feet - r(26), r(27), fur);                          // body
  ball(s, cx, feet - r(26), r(16), lighter(fur, 60));             // belly
  ball(s, cx, feet - r(60), r(20), fur);                          // head
  ball(s, cx - r(16), feet - r(76), r(7), lighter(fur, -30));     // ears
  ball(s, cx + r(16), feet - r(76), r(7), lighter(fur, -30));
  ball(s, cx, feet - r(53), r(7), lighter(fur, 70));              // muzzle
  paint(s, cx - 2, feet - r(55), 4, 3, {40, 20, 10});
  // The eyes' positions scale with the bear, but their size in pixels does not, so they stay
  // visible on a small bear.
  const int eyeH = eyesShut ? 1 : 4;
  paint(s, cx - r(8) - 1, feet - r(66), 3, eyeH, {30, 20, 10});
  paint(s, cx + r(8) - 1, feet - r(66), 3, eyeH, {30, 20, 10});
  // At full size the cracks start 20 pixels left of centre and stand 9 apart, odd ones 12 lower.
  // Five of them reach from -20 to +16.
  for (int k = 0; k < crack; ++k) paint(s, cx - r(20) + r(9) * k, feet - r(50) + (k % 2) * r(12), 3, r(22), {40, 20, 10});
}

void bearArt(SheetArt& a) {
  // The letter ends the names of the kind's four sheets, and it also picks the smaller scale for P
  // below.
  const struct {
    char letter;
    Rgb fur;
  } kinds[3] = {{'G', {90, 180, 80}}, {'B', {200, 70, 60}}, {'P', {150, 90, 200}}};
  for (const auto& k : kinds) {
    const std::string base = std::string("V/Shop/S_DlgMarbleCoin_");
    const Rgb fur = k.fur;
    const double size = k.letter == 'P' ? 0.72 : 1.0;
    // The scale runs from an eighth of the full size in frame 0 to the full size in frame 7. It is
    // never zero, so no frame is blank.
    a.sheet(std::string(base).append("Appear").append(1, k.letter), 8, 90, 115,
            [fur, size](SDL_Surface* s, int i, int x) { bear(s, x, fur, size * (i + 1) / 8.0, 0, false); });
    // Frames 0-3 idle (a blink on 3), 4-7 hovered: brighter and bobbing.
    a.sheet(base + "Blink" + k.letter, 8, 90, 115, [fur, size](SDL_Surface* s, int i, int x) {
      // The glow is painted first so that it lies behind the bear. It shrinks with the kind:
      // radius 36 at full size, 25 for P.
      if (i >= 4) ball(s, x + 45, 110 - static_cast<int>(30 * size), static_cast<int>(36 * size), {255, 240, 150, 110});
      // The bob is a change of scale: frames 5 and 7 are drawn at 96 percent, which lowers the
      // head while the feet stay put.
      bear(s, x, i >= 4 ? lighter(fur, 35) : fur, size * (i >= 4 && i % 2 ? 0.96 : 1.0), 0, i == 3);
    });
    // Each count of cracks lasts two frames: 1, 1, 2, 2 and so on up to 5, 5. The cap would only
    // matter if the strip grew beyond ten frames.
    a.sheet(base + "Break" + k.letter, 10, 90, 115,
            [fur, size](SDL_Surface* s, int i, int x) { bear(s, x, fur, size, std::min(5, i / 2 + 1), true); });
    // Over the seven frames the fur's alpha falls from 230 to 50 and the scale from 1.0 to 0.4. A
    // longer strip needs a smaller alpha step, since at frame 8 the value would drop below zero
    // and wrap.
    a.sheet(base + "Die" + k.letter, 7, 90, 115, [fur, size](SDL_Surface* s, int i, int x) {
      bear(s, x, {fur.r, fur.g, fur.b, static_cast<uint8_t>(230 - 30 * i)}, size * (1.0 - i * 0.1), 4, true);
    });
  }
  // Frames 0-3 the own prize (gold), 4-7 another bear's (grey).
  a.sheet("V/Shop/S_DlgMarbleCoin_DisplayItem", 8, 90, 115, [](SDL_Surface* s, int i, int x) {
    const Rgb rim = i < 4 ? Rgb{255, 200, 40} : Rgb{170, 170, 170};
    // The rim's radius alternates between 27 and 28 while the pale disc stays at 22, so the ring
    // seems to pulse.
    ball(s, x + 46, 83, 27 + (i % 2), rim);
    ball(s, x + 46, 83, 22, {255, 250, 235});
  });
  // The name decides the picture: a final B makes the bears red, and a leading 02 gives four
  // bears, not five.
  for (const char* name : {"01", "02", "01B", "02B"}) {
    const bool red = std::string(name).back() == 'B';
    const int n = std::string(name).rfind("02", 0) == 0 ? 4 : 5;
    a.sheet(std::string("V/Shop/S_DlgMarbleCoin_Shuffle_") + name, 15, 380, 130, [red, n](SDL_Surface* s, int i, int x) {
      const Rgb fur = red ? Rgb{200, 70, 60} : Rgb{90, 180, 80};
      for (int b = 0; b < n; ++b) {
        // Fifteen frames cover one full turn, so frame 14 meets frame 0 and the strip can loop
        // without a jump. Adding b puts each bear about one radian ahead of its neighbour.
        const double phase = i / 14.0 * 6.283 + b;
        // Five bears stand 68 pixels apart and four stand 85 apart, each swaying up to 18 either
        // way. The last of five then reaches at most 20 + 272 + 18 + 30 + 26 = 366, inside the 380
        // pixel cell.
        const int bx = x + 20 + b * 340 / n + static_cast<int>(18 * std::sin(phase));
        ball(s, bx + 30, 80 + static_cast<int>(10 * std::cos(phase)), 26, fur);
        ball(s, bx + 30, 52, 15, lighter(fur, 20));
      }
    });
  }
  a.sheet("V/Shop/MarbleCoin_Dlg_Back", 1, 560, 575, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 560, 575, {255, 214, 107}, {250, 236, 205, 250}, 3);
    paint(s, 3, 3, 554, 34, {90, 160, 70});
    a.text(s, "ĐẬP GẤU — CHÌA GẤU", 16, {0, 6, 560, 26}, {255, 255, 240});
    paint(s, 20, 200, 520, 220, {210, 235, 190});                  // the meadow
    framedBox(s, 126, 456, 50, 52, {120, 80, 40}, {255, 246, 220}, 2);  // the keys (244, 473)
    framedBox(s, 200, 540, 274, 17, {120, 80, 40}, {90, 60, 30}, 2);    // the gauge (318, 556)
    paint(s, 242, 457, 232, 72, {110, 70, 40});                    // the message board (360, 487)
  });
  // The boxes for the keys, the gauge and the message sit at the same coordinates as on the normal
  // board, so what is drawn over them fits both. Move them in both places.
  a.sheet("V/Shop/MarbleCoin_Dlg_Back_Bonus", 1, 560, 575, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 560, 575, {255, 214, 107}, {236, 222, 250, 250}, 3);
    paint(s, 3, 3, 554, 34, {140, 80, 190});
    a.text(s, "GẤU MAY MẮN — 12 CON", 16, {0, 6, 560, 26}, {255, 255, 240});
    paint(s, 20, 180, 520, 230, {225, 210, 245});
    framedBox(s, 126, 456, 50, 52, {90, 50, 120}, {245, 236, 255}, 2);
    framedBox(s, 200, 540, 274, 17, {90, 50, 120}, {60, 30, 90}, 2);
    paint(s, 242, 457, 232, 72, {90, 50, 120});
  });
  a.sheet("V/Shop/MarbleCoin_GaugeBar", 1, 266, 11, [](SDL_Surface* s, int, int) {
    // One column at a time, green rises from 120 at the left to 239 at the right, which turns the
    // bar from orange to yellow and stays within a byte.
    for (int x = 0; x < 266; ++x) paint(s, x, 0, 1, 11, {255, static_cast<uint8_t>(120 + x * 120 / 266), 40});
  });
  a.sheet("V/Shop/MarbleCoin_Bonus_Effect", 6, 40, 40, [](SDL_Surface* s, int i, int x) {
    for (int k = 0; k < 4; ++k) {
      // The four dots are 1.575 radians apart, about a quarter turn. Each frame turns them by
      // 1.05, so six frames make roughly one full circle and the strip loops.
      const double ang = (i + k * 1.5) * 1.05;
      ball(s, x + 20 + static_cast<int>(13 * std::cos(ang)), 20 + static_cast<int>(13 * std::sin(ang)), 3,
           {255, 250, 150});
    }
  });
  // "+" and the ten digits.
  a.sheet("V/Shop/MarbleCoin_Bt_BonusNumber", 11, 14, 18, [&a](SDL_Surface* s, int i, int x) {
    // The plus sign takes frame 0, so a digit d is in frame d + 1: 7 is in frame 8.
    a.text(s, i == 0 ? "+" : std::to_string(i - 1), 15, {x, 0, 14, 18}, {255, 230, 60});
  });
  a.sheet("V/Item/BearKey", 1, 40, 40, [](SDL_Surface* s, int, int) {
    // The disc and the darker one over it make the ring of the key; the two bars are its shaft and
    // its tooth.
    ball(s, 13, 20, 10, {250, 200, 40});
    ball(s, 13, 20, 4, {120, 80, 20});
    paint(s, 22, 18, 16, 5, {250, 200, 40});
    paint(s, 32, 22, 3, 7, {250, 200, 40});
  });
  a.button("V/Shop/MarbleCoin_Bt_Goshop", "MUA NGAY", 84, 24, {220, 110, 40}, 11);
  a.button("V/Shop/MarbleCoin_Bt_BonusOpen", "CHÌA VÀNG", 84, 24, {200, 160, 30}, 11);
  a.button("V/Shop/MarbleCoin_Bt_NormalMode", "THƯỜNG", 86, 32, {90, 160, 70}, 12);
  a.button("V/Shop/MarbleCoin_Bt_BloodMode", "THÁCH THỨC", 86, 32, {190, 60, 50}, 11);
  a.button("V/Shop/MarbleCoin_Bt_Regenerate", "GẤU MỚI", 86, 28, {70, 130, 190}, 12);
  a.button("V/Shop/MarbleCoin_Bt_PreviewSelect", "XEM TRƯỚC", 100, 28, {120, 90, 200}, 12);
  a.button("V/Shop/MarbleCoin_Bt_PreviewCancel", "HỦY XEM", 100, 28, {150, 80, 120}, 12);
  // The number is part of the drawn label, so it does not follow a value changed elsewhere.
  a.button("V/Shop/MarbleCoin_Bt_BonusRegenerate", "GẤU MỚI (150)", 130, 30, {120, 90, 200}, 12);
  a.button("V/Shop/MarbleCoin_Bt_BonusClose", "ĐÓNG", 62, 28, {150, 80, 120}, 12);
  a.button("V/Shop/MarbleCoin_Bt_Yes", "CÓ", 56, 26, {70, 150, 60}, 13);
  a.button("V/Shop/MarbleCoin_Bt_No", "KHÔNG", 62, 26, {170, 60, 60}, 12);
  a.button("V/Shop/MarbleCoin_Bt_Close", "X", 40, 40, {170, 60, 60}, 18);
  for (const char* side : {"Left", "Right"})
    a.sheet(std::string("V/Shop/MarbleCoin_Bt_") + side, 3, 22, 26, [side](SDL_Surface* s, int i, int x) {
      const bool left = std::string(side) == "Left";
      // Frames 0 and 1 look the same; only frame 2 is greyed.
      const Rgb c = i == 2 ? Rgb{150, 140, 130} : Rgb{250, 200, 60};
      // Eleven strips shrink from 22 rows to 2, moving away from the flat side to form a triangle.
      // Each is 2 pixels wide but moves by 1, so no gaps show.
      for (int k = 0; k < 11; ++k) paint(s, x + (left ? 16 - k : 5 + k), 2 + k, 2, 22 - 2 * k, c);
    });
}

// Where the ring's cells lie on the board (top-left of each 56 x 60 cell).
const int kCells[23][2] = {{-100, -100}, {109, 129}, {189, 117}, {266, 124}, {351, 133}, {434, 116},
                           {522, 112},   {589, 125}, {670, 162}, {716, 238}, {714, 308}, {714, 381},
                           {655, 428},   {563, 439}, {472, 463}, {386, 468}, {291, 454}, {198, 456},
                           {111, 445},   {45, 402},  {25, 327},  {36, 253},  {43, 181}};

void marbleArt(SheetArt& a) {
  a.sheet("V/Quest/Marble_main_Back3", 1, 800, 600, [&a](SDL_Surface* s, int, int) {
    paint(s, 0, 0, 800, 600, {40, 120, 190});
    for (int y = 150; y < 470; ++y) {
      // Each row's distance from the centre row 310, as a share of the half height 170, gives the
      // half width of an ellipse: 330 at the centre, about 111 at row 150. The rows stop short of
      // the full ellipse, so the island's top and bottom are flat.
      const double t = (y - 310) / 170.0;
      // The maximum keeps the square root from a negative value if the rows are ever extended
      // beyond the ellipse.
      const int half = static_cast<int>(330 * std::sqrt(std::max(0.0, 1 - t * t)));
      paint(s, 400 - half, y, 2 * half, 1, {230, 210, 150});
    }
    paint(s, 150, 190, 500, 250, {120, 180, 90});
    a.text(s, "ĐẢO KHO BÁU", 22, {250, 20, 300, 40}, {255, 250, 220});
    // Starts at 1 because entry 0 of kCells lies off the board. The index is therefore also the
    // number shown in the cell.
    for (int c = 1; c <= 22; ++c) {
      framedBox(s, kCells[c][0], kCells[c][1], 56, 60, {120, 80, 30}, {250, 235, 190, 255}, 2);
      a.text(s, std::to_string(c), 13, {kCells[c][0], kCells[c][1] + 36, 56, 20}, {120, 80, 30});
    }
    // Counters' frames and labels: dice at 635/657, chests at 269/291.
    framedBox(s, 600, 262, 110, 60, {120, 80, 30}, {255, 250, 230}, 2);
    a.text(s, "Xúc xắc", 12, {600, 266, 110, 16}, {120, 80, 30});
    framedBox(s, 234, 273, 110, 60, {120, 80, 30}, {255, 250, 230}, 2);
    a.text(s, "Hòm báu", 12, {234, 277, 110, 16}, {120, 80, 30});
    a.text(s, "Không tự mở", 12, {610, 559, 108, 20}, {255, 255, 255});
  });
  // Here the frame number is the digit itself, with no sign in front as in the bonus number sheet.
  a.sheet("V/Quest/Marble_Main_Count", 10, 20, 26, [&a](SDL_Surface* s, int i, int x) {
    a.text(s, std::to_string(i), 18, {x, 0, 20, 26}, {190, 60, 20});
  });
  // The sheet names end in 2 to 4, but the boxes are labelled 1 to 3 from b + 1.
  const char* const boxes[3] = {"V/Quest/Marble_main_Bt_2", "V/Quest/Marble_main_Bt_3", "V/Quest/Marble_main_Bt_4"};
  for (int b = 0; b < 3; ++b)
    a.sheet(boxes[b], 4, 57, 64, [&a, b](SDL_Surface* s, int i, int x) {
      const Rgb wood = i == 2 ? Rgb{150, 140, 130} : i == 3 ? Rgb{250, 190, 40} : Rgb{170, 100, 40};
      framedBox(s, x + 4, 18, 49, 40, {90, 50, 20}, wood, 3);
      paint(s, x + 4, 30, 49, 3, {90, 50, 20});
      a.text(s, std::to_string(b + 1), 13, {x, 0, 57, 18}, {255, 255, 255});
    });
  // The cell has the size of the chest cells, so a stamp drawn at a chest's position falls across
  // its front.
  a.sheet("V/Quest/Marble_main_Stamp", 1, 57, 64, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 2, 22, 53, 20, {200, 30, 30}, {255, 240, 240, 220}, 2);
    a.text(s, "ĐÃ NHẬN", 9, {2, 22, 53, 20}, {200, 30, 30});
  });
  a.sheet("V/Quest/Marble_main_arrow", 4, 20, 20, [](SDL_Surface* s, int i, int x) {
    // Rows narrowing from 16 pixels to 2 make an arrow that points down. Odd frames sit one pixel
    // lower, so it nods.
    for (int k = 0; k < 8; ++k) paint(s, x + 2 + k, 4 + k + i % 2, 16 - 2 * k, 1, {255, 60, 60});
  });
  a.sheet("V/Quest/Marble_main_Bt_1", 4, 120, 60, [&a](SDL_Surface* s, int i, int x) {
    const Rgb c = i == 1 ? Rgb{150, 40, 30} : i == 2 ? Rgb{140, 130, 120} : i == 3 ? Rgb{250, 110, 60} : Rgb{210, 70, 40};
    framedBox(s, x, 0, 120, 60, {255, 214, 107}, c, 3);
    a.text(s, "LĂN XÚC XẮC", 14, {x, 0, 120, 60}, {255, 255, 255});
  });
  // Has the size and label of the button above, so one can replace the other in place. Its frames
  // are steps of brightness, 0 to 30, and not button states.
  a.sheet("V/Quest/Marble_main_Bt_1_1", 4, 120, 60, [&a](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 120, 60, {255, 250, 180}, lighter({210, 70, 40}, 10 * i), 3);
    a.text(s, "LĂN XÚC XẮC", 14, {x, 0, 120, 60}, {255, 255, 200});
  });
  // Draws a die of `size` pixels centred on (37, 37) of a 74 pixel cell. `face` must be 1 to 6; it
  // is both the row of kPips and the number of pips read from it.
  auto pips = [](SDL_Surface* s, int x, int face, int size) {
    // Each pair is a column and a row, 0 to 2, on a 3 x 3 grid. The empty first row lets the face
    // index the table directly.
    static const int kPips[7][6][2] = {{},
                                       {{1, 1}},
                                       {{0, 0}, {2, 2}},
                                       {{0, 0}, {1, 1}, {2, 2}},
                                       {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
                                       {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
                                       {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}};
    framedBox(s, x + 37 - size / 2, 37 - size / 2, size, size, {120, 20, 20}, {255, 255, 255}, 2);
    // A quarter of the size puts the pips at one, two and three quarters of the die. At size 40
    // the step is 10, so the single pip of face 1 lands at 37 - 20 + 20 = 37, the centre.
    const int step = size / 4;
    for (int k = 0; k < face; ++k)
      ball(s, x + 37 - size / 2 + step * (1 + kPips[face][k][0]), 37 - size / 2 + step * (1 + kPips[face][k][1]),
           std::max(2, size / 14), {200, 30, 30});
  };
  // The rolling die changes its face every frame and steps through the sizes 30, 36, 42 and 48, so
  // it seems to tumble towards the viewer.
  a.sheet("V/Quest/Marble_dice", 16, 74, 74, [pips](SDL_Surface* s, int i, int x) { pips(s, x, i % 6 + 1, 30 + (i % 4) * 6); });
  // One sheet for each result, with the face fixed while the die grows from 40 to 64 pixels, still
  // inside its 74 pixel cell.
  for (int f = 1; f <= 6; ++f)
    a.sheet("V/Quest/Marble_dice_" + std::to_string(f), 9, 74, 74,
            [pips, f](SDL_Surface* s, int i, int x) { pips(s, x, f, 40 + 3 * i); });
  // Frames 0 to 2 are the same empty box, frame 3 is tinted, and frame 4 carries the tick.
  a.sheet("V/Quest/Marble_BtCheckBox", 5, 20, 20, [](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 20, 20, {90, 60, 30}, i == 3 ? Rgb{255, 250, 200} : Rgb{255, 255, 255}, 2);
    if (i == 4)
      for (int k = 0; k < 6; ++k) {
        // The two strokes of the tick: a short one falling from (4, 9) to (9, 11) and a steeper
        // one rising from (8, 12) to (13, 7).
        paint(s, x + 4 + k, 9 + k / 2, 2, 2, {40, 140, 40});
        paint(s, x + 8 + k, 12 - k, 2, 2, {40, 140, 40});
      }
  });
  a.sheet("V/Quest/Marble_Event_Back", 1, 426, 280, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 426, 280, {255, 214, 107}, {255, 244, 215, 250}, 3);
    paint(s, 3, 3, 420, 30, {220, 150, 40});
    a.text(s, "PHẦN THƯỞNG", 15, {0, 6, 426, 24}, {255, 255, 240});
  });
  a.button("V/Quest/Marble_Event_Bt", "NHẬN", 100, 30, {70, 150, 60}, 13);
  a.sheet("V/Quest/Marble_Item", 1, 48, 48, [](SDL_Surface* s, int, int) {
    framedBox(s, 4, 14, 40, 30, {90, 50, 20}, {220, 150, 40}, 3);
    paint(s, 4, 24, 40, 3, {90, 50, 20});
    // The lock is painted last so that it covers the band across the chest.
    paint(s, 21, 22, 6, 8, {255, 240, 120});
  });
  a.button("V/Quest/Marble_Dlg_NM-ListBt_Exit", "X", 40, 36, {170, 60, 60}, 16);
}

}  // namespace

// Both halves add their sheets through the same SheetArt, which carries `out` and `manifest`.
// Neither reads what the other has drawn, so they can be changed separately.
void addBearMarbleDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  bearArt(a);
  marbleArt(a);
}

}  // namespace mkpack
