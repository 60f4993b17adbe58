// Draws the nine built-in images of the bomb list (panel, buttons, marks and
// the bomb-slot card) and writes them as PNG data into a C++ source file:
//   zx_blimages OUT.cpp
// The images are plain shapes, so they are drawn here rather than kept as
// binary files in the tree.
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

Img make(int w, int h) { return imagegen::make(w, h, "zx_blimages"); }


// A box with a lighter top half, a dark outline and a one-pixel highlight.
void bevel(Img& im, int x, int y, int w, int h, int r, int g, int b) {
  // The dark fill covers the whole box, and the inset fills after it leave one pixel showing as
  // the outline. Drawn later, it would hide them.
  fill(im, x, y, w, h, argb(r / 3, g / 3, b / 3));
  fill(im, x + 1, y + 1, w - 2, h - 2, argb(r, g, b));
  // The cap keeps a channel within one byte. The brightest tone passed in now, 220, becomes 250
  // and stays under it. An odd inner height rounds down: a 21-pixel box gets 9 light rows and 10
  // plain ones.
  fill(im, x + 1, y + 1, w - 2, (h - 2) / 2, argb(std::min(255, r + 30), std::min(255, g + 30), std::min(255, b + 30)));
  fill(im, x + 2, y + 1, w - 4, 1, argb(255, 255, 255, 160));
}

// A filled triangle pointing left (dir -1) or right (dir 1) centred at (cx, cy).
void arrow(Img& im, int cx, int cy, int size, int dir, uint32_t c) {
  // Columns run from the base to the tip and shrink evenly about cy. Size 12 starts 9 pixels tall
  // (2*4 + 1) and ends 3 tall (2*(4 - 3) + 1). With cx 14 a right arrow fills x 8 to 19, a left
  // one x 20 down to 9.
  for (int i = 0; i < size; ++i) {
    const int half = i * 2 / 3;
    const int x = dir > 0 ? cx - size / 2 + i : cx + size / 2 - i;
    fill(im, x, cy - (size / 3 - half / 2), 1, 2 * (size / 3 - half / 2) + 1, c);
  }
}

// The centre pixel counts, so a disc is 2r + 1 pixels across: radius 11 gives 23.
void disc(Img& im, int cx, int cy, int r, uint32_t c) {
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i)
      if (i * i + j * j <= r * r) fill(im, cx + i, cy + j, 1, 1, c);
}

Img back() {
  Img im = make(703, 464);
  fill(im, 0, 0, 703, 464, argb(24, 36, 70));
  frame(im, 0, 0, 703, 464, 3, argb(120, 170, 230));
  frame(im, 3, 3, 697, 458, 1, argb(10, 16, 34));
  // The slot area across the top.
  fill(im, 16, 16, 671, 78, argb(34, 54, 100));
  frame(im, 16, 16, 671, 78, 1, argb(90, 130, 200));
  // The 2 x 9 grid.
  fill(im, 16, 106, 671, 270, argb(30, 46, 86));
  // Steps of 74 and 124 put the last cell at (616, 244), ending at x 681 inside the area's right
  // edge of 687. Each outline has the size of sel(), and cell() fits within it with two pixels to
  // spare on every side.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 9; ++c) frame(im, 24 + c * 74, 120 + r * 124, 65, 58, 1, argb(70, 100, 160));
  // The paging bar and the confirm bar.
  fill(im, 16, 384, 671, 28, argb(20, 30, 60));
  fill(im, 16, 418, 671, 34, argb(42, 64, 112));
  frame(im, 16, 418, 671, 34, 1, argb(90, 130, 200));
  return im;
}

// Five button states stacked downwards, 30 rows each. A change to the count or the row height has
// to change the image height of 150 too.
Img btok() {
  Img im = make(102, 150);
  const int tone[5][3] = {{60, 160, 80}, {40, 120, 60}, {60, 160, 80}, {90, 200, 110}, {110, 110, 110}};
  for (int f = 0; f < 5; ++f) {
    bevel(im, 0, f * 30, 102, 30, tone[f][0], tone[f][1], tone[f][2]);
    // A check mark.
    for (int i = 0; i < 6; ++i) fill(im, 40 + i, f * 30 + 13 + i, 3, 3, argb(255, 255, 255));
    // The long stroke sets off beside the short one's last dot, (45, 18), and climbs to (57, 7)
    // within the frame.
    for (int i = 0; i < 12; ++i) fill(im, 46 + i, f * 30 + 18 - i, 3, 3, argb(255, 255, 255));
  }
  return im;
}

Img pager(int dir) {
  Img im = make(29, 84);
  const int tone[4][3] = {{70, 110, 180}, {100, 150, 220}, {50, 80, 140}, {90, 90, 90}};
  for (int f = 0; f < 4; ++f) {
    bevel(im, 0, f * 21, 29, 21, tone[f][0], tone[f][1], tone[f][2]);
    // The last state is grey, so its arrow is dimmed as well.
    arrow(im, 14, f * 21 + 10, 12, dir, f == 3 ? argb(150, 150, 150) : argb(255, 255, 255));
  }
  return im;
}

Img info() {
  Img im = make(37, 125);
  const int tone[5][3] = {{70, 110, 180}, {230, 170, 60}, {70, 110, 180}, {100, 150, 220}, {90, 90, 90}};
  for (int f = 0; f < 5; ++f) {
    // The darker, larger disc goes first so that a rim of it remains around the second. Radius 11
    // about row 12 covers rows 1 to 23 of the 25, so neighbouring states never touch.
    disc(im, 18, f * 25 + 12, 11, argb(tone[f][0] / 3, tone[f][1] / 3, tone[f][2] / 3));
    disc(im, 18, f * 25 + 12, 10, argb(tone[f][0], tone[f][1], tone[f][2]));
    fill(im, 17, f * 25 + 6, 3, 3, argb(255, 255, 255));
    fill(im, 17, f * 25 + 10, 3, 8, argb(255, 255, 255));
  }
  return im;
}

// Only the border is drawn; the middle is left as make() returns it.
Img sel() {
  Img im = make(65, 58);
  frame(im, 0, 0, 65, 58, 3, argb(255, 214, 64));
  frame(im, 3, 3, 59, 52, 1, argb(255, 246, 180, 200));
  return im;
}

Img cell() {
  Img im = make(61, 54);
  fill(im, 0, 0, 61, 54, argb(16, 24, 48));
  frame(im, 0, 0, 61, 54, 1, argb(80, 110, 170));
  fill(im, 1, 1, 59, 1, argb(255, 255, 255, 40));
  return im;
}

Img ticket() {
  Img im = make(15, 17);
  fill(im, 0, 2, 15, 13, argb(120, 70, 10));
  fill(im, 1, 3, 13, 11, argb(240, 180, 50));
  // Colour 0 has zero alpha. The two notches sit on rows 7 to 9, the middle of the ticket's body.
  fill(im, 0, 7, 2, 3, 0);
  fill(im, 13, 7, 2, 3, 0);
  fill(im, 4, 6, 7, 1, argb(120, 70, 10));
  fill(im, 4, 9, 7, 1, argb(120, 70, 10));
  return im;
}

Img card() {
  Img im = make(28, 33);
  fill(im, 0, 0, 28, 33, argb(40, 50, 90));
  fill(im, 1, 1, 26, 31, argb(230, 200, 90));
  fill(im, 3, 3, 22, 27, argb(50, 90, 170));
  disc(im, 14, 18, 7, argb(20, 40, 90));
  disc(im, 14, 18, 6, argb(70, 150, 230));
  fill(im, 12, 15, 2, 2, argb(255, 255, 255));
  // Drawn after the discs because its lowest row, 11, overlaps the top of the outer one.
  fill(im, 13, 8, 2, 4, argb(240, 200, 80));
  return im;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zx_blimages OUT.cpp\n");
    return 2;
  }
  const std::string out = argv[1];
  // The position in this list becomes the number in the kImg array names, and the string is the
  // name the generated lookup answers to. The pager needs a direction, hence the two lambdas.
  const std::vector<std::pair<std::string, std::function<Img()>>> images = {
      {"back", back}, {"btok", btok}, {"left", [] { return pager(-1); }}, {"right", [] { return pager(1); }},
      {"info", info}, {"sel", sel},   {"cell", cell},                     {"ticket", ticket},
      {"card", card}};
  std::string src =
      "// Generated by tools/blimages at build time: the bomb list's built-in images as PNG data.\n"
      "#include <string_view>\n\nnamespace {\n";
  // The lookup lines are gathered apart from the arrays, since the generated function has to come
  // after the arrays it refers to.
  std::string table;
  for (size_t i = 0; i < images.size(); ++i) {
    const std::vector<unsigned char> bytes = imagegen::png(images[i].second(), out + ".tmp.png", "zx_blimages");
    src += imagegen::byteArray("kImg" + std::to_string(i), bytes);
    // The length comes from sizeof because PNG data holds zero bytes, which would end a view built
    // from the pointer alone.
    table += "  if (name == \"" + images[i].first + "\") return {reinterpret_cast<const char*>(kImg" +
             std::to_string(i) + "), sizeof kImg" + std::to_string(i) + "};\n";
  }
  // The namespace closes before the function, so other sources can link to the lookup but not to
  // the arrays. An unknown name yields an empty view.
  src += "}  // namespace\n\nstd::string_view builtinBombListPng(std::string_view name) {\n" + table +
         "  return {};\n}\n";
  std::ofstream f(out, std::ios::binary);
  f << src;
  // An output file that cannot be opened leaves the stream failed, which gives exit code 1; wrong
  // usage gives 2.
  return f ? 0 : 1;
}
