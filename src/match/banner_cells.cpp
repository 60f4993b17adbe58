// Banner cells, dropped-in words, the result jingle and timed effect frames.
#include "match/banner_cells.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "gfx/gfx.h"
#include "match/effects.h"
#include "match/world.h"
#include "dispatch/match_events.h"
#include "platform/platform.h"

// Turns match clocks into banner drawing, sound and effect frames. Cell drawing adds the shared
// origin itself, so callers pass banner-relative positions. The word and the jingle both count
// 30-ms ticks from startFxT while startFx is not negative, and resultFx is the latch that keeps
// the jingle from repeating.
float bannerOriginX = 0, bannerOriginY = 0;

void drawBannerCell(const std::string& sheet, int frame, uint8_t glow, float x, float y, float scale) {
  x += bannerOriginX;
  y += bannerOriginY;
  Sheet* s = gfx.sheet(sheet);
  if (!s || !s->tex || frame < 0 || frame >= static_cast<int>(s->frames.size())) return;
  if (scale == 1.f) {
    gfx.drawPivot(sheet, frame, x, y);
  } else {
    const Frame& f = s->frames[static_cast<size_t>(frame)];
    const float w = static_cast<float>(f.r - f.l), h = static_cast<float>(f.b - f.t);
    const int k = std::max(s->scale, 1);
    const SDL_Rect src{f.l * k, f.t * k, (f.r - f.l) * k, (f.b - f.t) * k};
    // Growing by half of the extra size on both sides keeps the centre fixed: a 40-wide cell at
    // scale 1.5 starts 10 pixels further left.
    const SDL_FRect dst{x - f.ax + w / 2 - w * scale / 2, y - f.ay + h / 2 - h * scale / 2, w * scale, h * scale};
    SDL_SetTextureAlphaMod(s->tex, 255);
    SDL_RenderCopyF(gfx.renderer, s->tex, &src, &dst);
  }
  if (glow > 0) {
    SDL_SetTextureBlendMode(s->tex, SDL_BLENDMODE_ADD);
    gfx.drawPivot(sheet, frame, x, y, glow);
    // The texture is shared by the whole sheet, so normal blending must return before anything
    // else draws from it.
    SDL_SetTextureBlendMode(s->tex, SDL_BLENDMODE_BLEND);
  }
}

void drawDropInWord(const std::string& sheet, const int* xs, int n, int baseY, bool bounce) {
  const uint32_t now = nowTicks();
  if (startFx < 0 || now - startFxT < 240) return;
  // The first 240 ms are skipped, so t starts at 0. Letter j waits at the top until tick 3j,
  // spends that one tick halfway, then rests.
  const int t = static_cast<int>((now - startFxT) / 30) - 8;
  const int top = baseY + 41, rest = baseY + 241, mid = baseY + 141;
  const int e = t - 3 * n;
  for (int j = 0; j < n; ++j) {
    const int y = t < 3 * j ? top : t == 3 * j ? mid : rest;
    float scale = 1;
    uint8_t glow = 0;
    if (bounce && e >= 0 && e < 10 && j == 0) {
      const int u = (e + 1) % 10;
      // Over ten ticks the first letter grows from 1.3 to 2.8, then shrinks through 1.9, 1.6 and
      // 1.3 back to 1.
      scale = static_cast<float>((u < 7 ? u : 10 - u) * 3 + 10) / 10.f;
    } else if (bounce && e >= 10 && e < 40 && (e - 10) % 6 >= 3) {
      glow = 150;
    }
    drawBannerCell(sheet, j, glow, static_cast<float>(xs[j] + 20), static_cast<float>(y), scale);
  }
}

void playResultJingle(int delay, const std::string& name) {
  if (resultFx != 0) return;
  const int64_t elapsed = startFx >= 0 ? (nowTicks() - startFxT) / 30 : 0;
  if (elapsed < delay) return;
  resultFx = 1;
  if (name == "Win" || name == "Lose" || name == "Draw") gfx.bgm("");
  gfx.play(name);
}

int itemFxFrame(const FxEntry& e, uint32_t now) {
  const uint32_t a = now - e.startAt;
  if (e.sheet == "V/Item/RescueCoinEffect") {
    // Twelve frames play first, then the count restarts at 0 and runs to 17: age 1080 gives frame
    // 0 again.
    if (a < 1080) return static_cast<int>(a / 90);
    if (a < 2700) return static_cast<int>(a / 90 - 12);
    return -1;
  }
  if (e.sheet == "V/Item/RescuedEffect") {
    static const uint32_t limits[16] = {90, 180, 300, 390, 480, 570, 690, 780, 870, 960, 1050, 1140, 1230, 1320, 1410, 1500};
    for (int k = 0; k < 16; ++k)
      if (a < limits[k]) return k;
    return -1;
  }
  const int f = static_cast<int>((a / 30) / static_cast<uint32_t>(std::max(e.frameTicks, 1)));
  return f < gfx.frames(e.sheet) ? f : -1;
}
