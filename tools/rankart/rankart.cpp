// Draws the rankings board's 24 built-in images (row frames, rank cells,
// tabs, the own-row strip, medals, ribbons and digit strips) and writes them
// as PNG data into a C++ source file:
//   zx_rankart OUT.cpp
// The images are plain shapes, so they are drawn here rather than kept as
// binary files in the tree. Their sizes are fixed: the board's layout and
// the digit cutting depend on them.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "imagegen/image_gen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using imagegen::argb;
using imagegen::fill;
using imagegen::frame;
using imagegen::Img;

// Passes the tool's name along with every image request, so the drawing functions below give just
// a size.
Img make(int w, int h) { return imagegen::make(w, h, "zx_rankart"); }

struct Rgb {
  int r, g, b;
};

// Sits beside the imported four-number form under one name; the argument types choose between
// them.
uint32_t argb(Rgb c, int a = 255) { return argb(c.r, c.g, c.b, a); }
// Works in whole percents, rounds down and caps each channel at 255, so a bright tone can shift
// hue when lightened: {255, 200, 80} at 115 gives {255, 230, 92}.
Rgb scale(Rgb c, int pct) {
  return {std::min(255, c.r * pct / 100), std::min(255, c.g * pct / 100), std::min(255, c.b * pct / 100)};
}

// Tests each pixel of the square around the centre, so the disc is 2r + 1 pixels wide. Radius 11
// at (12, 13) covers columns 1 to 23 and rows 2 to 24, and callers must leave that much room.
void disc(Img& im, int cx, int cy, int r, uint32_t c) {
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i)
      if (i * i + j * j <= r * r) fill(im, cx + i, cy + j, 1, 1, c);
}

// A panel with cut corners, a rim and a lighter upper half.
Img panel(int w, int h, Rgb body, Rgb rim, int rimW) {
  Img im = make(w, h);
  // Three overlapping rectangles step the corners: at the top left just (0,0), (1,0) and (0,1)
  // stay undrawn, and likewise at the other three.
  fill(im, 2, 0, w - 4, h, argb(rim));
  fill(im, 0, 2, w, h - 4, argb(rim));
  fill(im, 1, 1, w - 2, h - 2, argb(rim));
  fill(im, rimW, rimW, w - 2 * rimW, h - 2 * rimW, argb(body, 235));
  // Drawn after the body, over its top half. A 42 pixel row with a rim of 2 has 38 inner rows, and
  // the lighter tone takes the first 19.
  fill(im, rimW, rimW, w - 2 * rimW, (h - 2 * rimW) / 2, argb(scale(body, 125), 235));
  fill(im, rimW + 1, rimW, w - 2 * rimW - 2, 1, argb(255, 255, 255, 90));
  return im;
}

Img row(Rgb rim) { return panel(38, 42, {14, 48, 104}, rim, 2); }

Img rankCell(Rgb tone) {
  Img im = make(27, 41);
  fill(im, 2, 2, 22, 37, argb(scale(tone, 45), 230));
  fill(im, 2, 2, 22, 18, argb(scale(tone, 60), 230));
  // The divider stands in column 24, right after the cell's body, which ends at column 23.
  fill(im, 24, 2, 1, 37, argb(tone, 200));
  return im;
}

Img ownStrip() {
  Img im = make(43, 46);
  // The two rectangles leave out a single pixel at each corner, a smaller cut than the panel's
  // three.
  fill(im, 1, 0, 41, 46, argb(255, 214, 90));
  fill(im, 0, 1, 43, 44, argb(255, 214, 90));
  fill(im, 3, 3, 37, 38, argb(34, 70, 140, 245));
  fill(im, 3, 3, 37, 14, argb(52, 96, 176, 245));
  // The thicker foot the strip stands on.
  fill(im, 3, 41, 37, 2, argb(180, 130, 40));
  return im;
}

Img selFrame() {
  Img im = make(24, 26);
  frame(im, 0, 0, 24, 26, 2, argb(255, 236, 160, 230));
  // The inner line starts where the 2 pixel outer one ends, hence 20 by 22 inside 24 by 26.
  // Nothing is drawn further in.
  frame(im, 2, 2, 20, 22, 1, argb(255, 255, 255, 110));
  return im;
}

Img tab(int w, int h, Rgb body, Rgb rim) {
  Img im = make(w, h);
  fill(im, 2, 0, w - 4, h, argb(rim));
  // This rectangle reaches the last row, so only the top corners are cut and the tab's foot stays
  // square.
  fill(im, 0, 2, w, h - 2, argb(rim));
  // The body stops one row above the bottom, which leaves a rim of two pixels at the top and sides
  // but one below.
  fill(im, 2, 2, w - 4, h - 3, argb(body));
  fill(im, 2, 2, w - 4, (h - 3) / 2, argb(scale(body, 115)));
  return im;
}

Img goArrow() {
  Img im = make(25, 26);
  disc(im, 12, 13, 11, argb(120, 180, 240));
  disc(im, 12, 13, 9, argb(20, 60, 130));
  // A 3 pixel bar moves right one pixel every two rows, from column 9 in row 7 to column 12 in row
  // 13. The next loop takes it back from 11 to 9, which makes an arrowhead pointing right.
  for (int i = 0; i < 7; ++i) fill(im, 9 + i / 2, 7 + i, 3, 1, argb(255, 225, 138));
  for (int i = 0; i < 6; ++i) fill(im, 11 - i / 2, 14 + i, 3, 1, argb(255, 225, 138));
  return im;
}

Img emptyPicture() {
  Img im = make(66, 66);
  disc(im, 33, 33, 31, argb(20, 60, 120, 200));
  // A plain cup on a stand.
  fill(im, 20, 16, 26, 18, argb(159, 196, 240));
  fill(im, 23, 34, 20, 4, argb(159, 196, 240));
  fill(im, 30, 38, 6, 8, argb(159, 196, 240));
  fill(im, 22, 46, 22, 4, argb(159, 196, 240));
  // The handles end at column 19 and start again at column 46, so they touch the cup, which spans
  // columns 20 to 45.
  frame(im, 13, 18, 7, 10, 2, argb(159, 196, 240));
  frame(im, 46, 18, 7, 10, 2, argb(159, 196, 240));
  return im;
}

Img medal(int w, Rgb tone) {
  Img im = make(w, 25);
  const int cx = w / 2;
  // The two ribbon ends come first because the disc, which starts at row 6, has to cover their
  // lower rows.
  fill(im, cx - 7, 0, 5, 10, argb(200, 40, 40));
  fill(im, cx + 2, 0, 5, 10, argb(40, 90, 200));
  // Centre 15 and radius 9 end at row 24, the last of the 25. The width must be at least 19 for
  // the disc to fit.
  disc(im, cx, 15, 9, argb(scale(tone, 60)));
  disc(im, cx, 15, 7, argb(tone));
  disc(im, cx - 2, 13, 2, argb(255, 255, 255, 170));
  return im;
}

Img ribbon(int w, Rgb tone) {
  Img im = make(w, 24);
  fill(im, 1, 0, w - 2, 16, argb(tone));
  fill(im, 1, 0, 2, 16, argb(scale(tone, 70)));
  // Cuts the swallowtail: the gap between the tails widens by a pixel on both sides every two
  // rows. At width 16 the left tail shrinks from columns 1-7 to 1-4 and the right one from 9-14 to
  // 12-14. The right tail lines up with the body's edge only for even widths.
  for (int i = 0; i < 8; ++i) {
    fill(im, 1, 16 + i, w / 2 - 1 - i / 2, 1, argb(tone));
    fill(im, w / 2 + 1 + i / 2, 16 + i, w / 2 - 2 - i / 2, 1, argb(tone));
  }
  disc(im, w / 2, 7, 4, argb(255, 244, 200));
  return im;
}

// Which of the seven segments (top, upper right, lower right, bottom, lower
// left, upper left, middle) each digit lights.
const char* const kSegments[10] = {"111111.", ".11....", "11.11.1", "1111..1", ".11..11",
                                   "1.11.11", "1.11111", "111....", "1111111", "1111.11"};
// Where the board's digit drawing cuts each digit, at twice the strip's scale.
const int kDigitRect[10][4] = {{27, 32, 25, 32}, {104, 2, 15, 30}, {27, 2, 25, 30}, {53, 2, 24, 30},
                               {79, 32, 24, 32}, {104, 32, 24, 32}, {79, 2, 24, 30}, {0, 32, 26, 32},
                               {0, 2, 25, 30},  {53, 32, 25, 32}};

void digit(Img& im, int d, int x, int y, int w, int h, Rgb tone) {
  const int t = 3;
  // Top row of the middle bar. The upper and lower side bars both include this row, so they meet
  // without a gap.
  const int mid = y + h / 2 - 1;
  // The order must match the character order of kSegments, since one index s reads both.
  const SDL_Rect seg[7] = {{x + 1, y, w - 2, t},         {x + w - t, y + 1, t, h / 2 - 1},
                           {x + w - t, mid, t, h - h / 2}, {x + 1, y + h - t, w - 2, t},
                           {x, mid, t, h - h / 2},         {x, y + 1, t, h / 2 - 1},
                           {x + 1, mid, w - 2, t}};
  // All outlines are drawn before any colour. In a single pass the outline of a later segment
  // would darken the ends of those already coloured.
  for (int pass = 0; pass < 2; ++pass)
    for (int s = 0; s < 7; ++s) {
      if (kSegments[d][s] != '1') continue;
      const SDL_Rect& r = seg[s];
      if (pass == 0)
        fill(im, r.x - 1, r.y - 1, r.w + 2, r.h + 2, argb(20, 20, 40, 220));
      else
        fill(im, r.x, r.y, r.w, r.h, argb(tone));
    }
}

Img digitStrip(Rgb tone) {
  Img im = make(64, 32);
  for (int d = 0; d < 10; ++d) {
    const int* r = kDigitRect[d];
    // Halves the rectangle to strip scale, start rounded down and size rounded up. Digit 0, {27,
    // 32, 25, 32}, becomes x 13, y 16, 13 wide and 16 high, and so ends just before digit 9's cell
    // at x 26.
    const int x = r[0] / 2, y = r[1] / 2, w = (r[2] + 1) / 2, h = (r[3] + 1) / 2;
    // One pixel of margin keeps each digit's outline inside its own cell.
    digit(im, d, x + 1, y + 1, std::max(4, w - 2), h - 2, tone);
  }
  return im;
}

}  // namespace

// Exits with 2 on wrong usage, 1 when the output stream has failed and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zx_rankart OUT.cpp\n");
    return 2;
  }
  const std::string out = argv[1];
  const Rgb blue{120, 180, 240}, gold{255, 206, 70}, silver{214, 224, 240}, bronze{222, 140, 80};
  // In the order of the client's table.
  const std::vector<std::function<Img()>> images = {
      [&] { return row(blue); },       [&] { return row(gold); },         [&] { return row(silver); },
      [&] { return row(bronze); },     [&] { return rankCell(blue); },    [&] { return rankCell(gold); },
      [&] { return rankCell(silver); }, [&] { return rankCell(bronze); }, ownStrip,
      selFrame,                        [] { return tab(63, 23, {255, 200, 80}, {150, 90, 10}); },
      [] { return tab(34, 22, {16, 50, 110}, {90, 140, 210}); },
      goArrow,                         emptyPicture,                      [&] { return medal(32, gold); },
      [&] { return medal(32, silver); }, [&] { return medal(28, bronze); }, [&] { return ribbon(16, gold); },
      [&] { return ribbon(16, silver); }, [&] { return ribbon(18, bronze); },
      [] { return digitStrip({255, 255, 255}); }, [&] { return digitStrip(gold); },
      [&] { return digitStrip(silver); }, [&] { return digitStrip(bronze); }};
  std::string src =
      "// Generated by tools/rankart at build time: the rankings board's built-in images as PNG data.\n"
      "#include <cstdint>\n\nnamespace {\n";
  // The table rows are gathered apart from src because every kImg array has to be defined before
  // kPngs names it.
  std::string table;
  for (size_t i = 0; i < images.size(); ++i) {
    // Each image is drawn only when the loop reaches it. Its place in the list becomes both the
    // array's number and the index that rankArtPng takes, so reordering the list changes what
    // callers get.
    const std::vector<unsigned char> bytes = imagegen::png(images[i](), out + ".tmp.png", "zx_rankart");
    src += imagegen::byteArray("kImg" + std::to_string(i), bytes);
    table += "    {kImg" + std::to_string(i) + ", sizeof kImg" + std::to_string(i) + "},\n";
  }
  // The generated lookup answers an index outside the table with nullptr and leaves *size as it
  // was.
  src += "struct Png {\n  const unsigned char* data;\n  uint32_t size;\n};\nconst Png kPngs[] = {\n" + table +
         "};\n}  // namespace\n\n"
         "const unsigned char* rankArtPng(int index, uint32_t* size) {\n"
         "  if (index < 0 || index >= static_cast<int>(sizeof kPngs / sizeof kPngs[0])) return nullptr;\n"
         "  *size = kPngs[index].size;\n  return kPngs[index].data;\n}\n";
  std::ofstream f(out, std::ios::binary);
  f << src;
  return f ? 0 : 1;
}
