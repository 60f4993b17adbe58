// The end-of-match words whose letters drop in, their cells and the result
// sound of a banner phase.
#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/field/field.h"
#include "match/hud/hud.h"
#include "platform/platform.h"

// Draws banner words letter by letter on a 30 ms step clock counted from startFxT, and plays the
// result sound on that same clock. drawDropInWord works out each letter's height, scale and glow
// and hands them to drawBannerCell, which shifts everything by this shared origin.
BannerOrigin bannerOrigin;

void drawBannerCell(const std::string& sheet, int frame, uint8_t glow, float x, float y, float s) {
  x += bannerOrigin.x;
  y += bannerOrigin.y;
  Sheet* sh = gfx.frames(sheet) > 0 ? gfx.sheet(sheet) : nullptr;
  if (!sh || !sh->tex || frame < 0 || static_cast<size_t>(frame) >= sh->frames.size()) return;
  if (s == 1.f) {
    gfx.drawPivot(sheet, frame, x, y, 255);
  } else {
    const Frame& f = sh->frames[static_cast<size_t>(frame)];
    const float w = static_cast<float>(f.r - f.l), h = static_cast<float>(f.b - f.t);
    // Scales about the cell's centre rather than its pivot: a 40 pixel wide cell at 1.5 starts 10
    // pixels further left.
    const float left = x - f.ax + w / 2 - w * s / 2, top = y - f.ay + h / 2 - h * s / 2;
    gfx.drawCell(sheet, frame, left, top, s, 255);
  }
  if (glow > 0) gfx.drawPivot(sheet, frame, x, y, glow, DrawLook{kWhite, true});
}

void drawDropInWord(const std::string& sheet, const int* xs, int n, int baseY, bool bounce) {
  const uint32_t now = nowTicks();
  const int32_t since = static_cast<int32_t>(now - startFxT);
  if (startFx < 0 || since < 240) return;
  // Step 0 falls at 240 ms. Letter j drops at step 3 * j, passing through one middle position
  // before it rests.
  const int t = since / 30 - 8;
  const int e = t - 3 * n;
  for (int j = 0; j < n; ++j) {
    const int y = t < 3 * j ? baseY + 41 : t == 3 * j ? baseY + 141 : baseY + 241;
    float scale = 1.f;
    uint8_t glow = 0;
    if (bounce && e >= 0 && e < 10) {
      const int u = (e + 1) % 10;
      // The first letter swells from 1.3 to 2.8 at e = 5, then shrinks back to 1.0 at e = 9.
      if (j == 0) scale = static_cast<float>((u < 7 ? u : 10 - u) * 3 + 10) / 10.f;
    } else if (bounce && e >= 10) {
      // Three steps dark, three lit, giving five flashes before e reaches 40.
      if ((e - 10) % 6 >= 3 && e < 40) glow = 150;
    }
    drawBannerCell(sheet, j, glow, static_cast<float>(xs[j] + 20), static_cast<float>(y), scale);
  }
}

void playResultJingle(int delay, const std::string& name) {
  // resultFx latches the sound, so calling this every frame plays it once, at the first call past
  // the delay.
  if (resultFx != 0) return;
  const int32_t elapsed = startFx >= 0 ? static_cast<int32_t>(nowTicks() - startFxT) / 30 : 0;
  if (elapsed < delay) return;
  resultFx = 1;
  if (name == "Win" || name == "Lose" || name == "Draw") gfx.bgm("");
  gfx.play(name);
}
