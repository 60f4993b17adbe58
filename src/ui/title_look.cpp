// The drawn title look of the entry screens: the sky with clouds and
// bubbles, the outlined title, a panel widened from a narrower sprite and
// an outlined two-part headline. Everything follows the clock, so it
// animates without stored state.
#include <cstdlib>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "ui/ui.h"

namespace {

const Color kLogoRing{12, 48, 110, 255};

// Two overlapping rounded rectangles make one cloud; the phase is its head start in pixels along
// the drift.
struct Cloud {
  int phase;
  SDL_Rect big;
  int bigR;
  SDL_Rect small;
  int smallR;
};

// Rectangles are relative to the cloud's drift position p.
const Cloud kClouds[] = {
    {90, {-160, 90, 120, 60}, 30, {-130, 60, 60, 60}, 30},
    {260, {-144, 48, 88, 44}, 22, {-122, 26, 44, 44}, 22},
    {560, {-166, 77, 132, 66}, 33, {-133, 44, 66, 66}, 33},
    {720, {-140, 40, 80, 40}, 20, {-120, 20, 40, 40}, 20},
    {420, {-136, 182, 72, 36}, 18, {-118, 164, 36, 36}, 18},
};

// Bold and centred on x, so the outline helpers can shift copies by whole pixels around one
// anchor.
void titleText(const std::string& text, int x, int y, int size, Color colour) {
  gfx.text(text, x, y, size, colour, true, 1, 0, false);
}

// Eight copies, one pixel off in each direction, go down first; the coloured text must come last
// to cover their middle.
void drawOutlined(const Color& ring, const std::string& text, int x, int y, int size, Color colour) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx != 0 || dy != 0) titleText(text, x + dx, y + dy, size, ring);
  titleText(text, x, y, size, colour);
}

}  // namespace

void drawSkyBackdrop() {
  const uint32_t t = nowTicks();
  for (int y = 0; y < 600; y += 4) {
    float f = y / 600.0f;
    // At the last band, y 596, the channels reach about 147, 219 and 251, so none overflows its
    // byte.
    gfx.fill({0, y, 800, 4}, {uint8_t(28 + 120 * f), uint8_t(110 + 110 * f), uint8_t(214 + 38 * f), 255});
  }
  const int c = static_cast<int>(t / 120);
  const Color cloud{255, 255, 255, 150};
  for (const Cloud& k : kClouds) {
    // One pixel per 120 ms. The wrap at 1000 goes unseen: at p 0 every puff ends left of x 0, and
    // at p 999 it starts past x 800.
    int p = (c + k.phase) % 1000;
    gfx.round({p + k.big.x, k.big.y, k.big.w, k.big.h}, k.bigR, cloud);
    gfx.round({p + k.small.x, k.small.y, k.small.w, k.small.h}, k.smallR, cloud);
  }
  for (int i = 0; i < 18; ++i) {
    int s = i % 2 == 0 ? 6 : 13;
    int v = 18 + (13 * i) % 30;
    // Bubble 1 starts 53 px up and rises 31 px a second: after one second d is 84 and its centre
    // is at y 516.
    int d = static_cast<int>(53 * i + v * (t / 1000.0f)) % 640;
    int cx = (31 + 97 * i) % 800, cy = 600 - d;
    gfx.round({cx - s, cy - s, 2 * s, 2 * s}, s, {200, 240, 255, 90});
    int q = s / 2;
    gfx.round({cx - q, cy - 1 - q, q, q}, s / 4, {255, 255, 255, 170});
  }
}

void drawTitleLogo(int x, int y, int size) {
  static const char* const kTitle = "ZINDRA";
  for (int dx = -3; dx <= 3; ++dx) {
    // The offsets leave out the corners, such as (3, 3) and (3, 2), which rounds the thick
    // outline.
    int adx = std::abs(dx);
    if (adx <= 1)
      for (int dy : {-3, 3}) titleText(kTitle, x + dx, y + dy, size, kLogoRing);
    if (adx <= 2)
      for (int dy : {-2, 2}) titleText(kTitle, x + dx, y + dy, size, kLogoRing);
    if (adx == 2 || adx == 3)
      for (int dy : {-1, 0, 1}) titleText(kTitle, x + dx, y + dy, size, kLogoRing);
  }
  titleText(kTitle, x, y, size, {255, 214, 64, 255});
  int size2 = size * 11 / 20;
  // At size 40 the subtitle is 22 high and starts 46 px below y.
  int y2 = y + size + size / 6;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      if (dy != 0 || dx != 0) titleText("RAZUZI", x + dx, y2 + dy, size2, kLogoRing);
  titleText("RAZUZI", x, y2, size2, {255, 255, 255, 255});
}

void drawSheetPart(const char* sheet, int srcX, int srcY, int w, int h, int dstX, int dstY) {
  if (w < 1 || h < 1) return;
  SavedRenderState clip(gfx.renderer);
  clip.replaceClip({dstX, dstY, w, h});
  // The whole frame is drawn, shifted so that (srcX, srcY) lands on the target; the clip set
  // before it cuts away the rest.
  gfx.drawPivot(sheet, 0, dstX - srcX, dstY - srcY, 255);
}

void drawWideStrip(const char* sheet, int srcY, int h, int dstY) {
  drawSheetPart(sheet, 0, srcY, 250, h, 170, dstY);
  // Twelve copies of columns 250 to 261 fill x 420 to 563; half a copy then closes the gap before
  // the right end at 570.
  for (int x = 420; x <= 552; x += 12) drawSheetPart(sheet, 250, srcY, 12, h, x, dstY);
  drawSheetPart(sheet, 250, srcY, 6, h, 564, dstY);
  drawSheetPart(sheet, 262, srcY, 60, h, 570, dstY);
}

void drawOutlinedPair(const Color* outline, const std::string& first, Color firstColour, const std::string& second,
                      int y, int size) {
  // Measured bold, as titleText draws. Widths 100 and 60 give left 320 and centres 370 and 450, so
  // the texts meet at 420.
  int w1 = gfx.textW(first, size, true), w2 = gfx.textW(second, size, true);
  int left = 400 - (w1 + w2) / 2;
  drawOutlined(*outline, first, left + w1 / 2, y, size, firstColour);
  drawOutlined(*outline, second, left + w1 + w2 / 2, y, size, {255, 255, 255, 255});
}
