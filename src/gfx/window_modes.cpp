// Window modes, the canvas every frame is drawn into, and where it sits in
// the window.
#include <cmath>
#include <cstdio>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "common/common.h"

// Null before the first buildCanvas and after a failed creation, in which case sizeCanvas tries
// again on its next call.
SDL_Texture* canvasTex = nullptr;
// Exists only while an 800x600 canvas is shown at a fractional enlargement.
SDL_Texture* upscaleTex = nullptr;

float displayScaleLimit() {
  int w = 0, h = 0;
  if (!platform::desktopSize(window, w, h)) return 1.0f;
  // Height of the largest 4:3 area on the desktop: 1920x1080 gives min(1440, 1080) = 1080, so 1.5.
  int e = std::min(w * 3 / 4, h);
  if (e >= 2160) return 3.0f;
  if (e >= 1440) return 2.0f;
  if (e >= 1080) return 1.5f;
  return 1.0f;
}

// Mode 3 is full screen and does not get here, since applyWindowMode returns first.
static float requestedScale(int mode) {
  switch (mode) {
    case 0: return 1.0f;
    case 1: return 1.5f;
    case 2: return 2.0f;
    case 4: return 3.0f;
    case 5: return displayScaleLimit();
    default: return 1.0f;
  }
}

// Rounded to the nearest integer, halves away from zero, and at least 1.
static int scaledSize(float v) { return std::max(1L, std::lround(v)); }

static SDL_Texture* makeCanvas(SDL_Renderer* r, int cw, int ch) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, cw, ch);
  // Without a canvas the frame loop would draw into nothing; drawing straight
  // into the window keeps the client usable, only unscaled.
  if (!t) bootLog("không tạo được canvas " + std::to_string(cw) + "x" + std::to_string(ch) + ": " + SDL_GetError());
  return t;
}

// Keeps the canvas when its size matches; otherwise replaces it and moves
// the UI scale to follow its width.
static void sizeCanvas(SDL_Renderer* r, int cw, int ch) {
  if (canvasTex) {
    int w = 0, h = 0;
    SDL_QueryTexture(canvasTex, nullptr, nullptr, &w, &h);
    if (w == cw && h == ch) return;
    SDL_DestroyTexture(canvasTex);
    canvasTex = nullptr;
  }
  // The scale follows the rounded width, not the requested factor: 1.2345 gives 988 pixels and so
  // 1.235.
  gfx.setK(cw / 800.0f);
  canvasTex = makeCanvas(r, cw, ch);
}

static void dropUpscale() {
  if (upscaleTex) SDL_DestroyTexture(upscaleTex);
  upscaleTex = nullptr;
}

void buildCanvas(SDL_Renderer* r, int W, int H) {
  // The floor keeps the canvas at 200x150 or more, even when the window reports no size.
  float s = std::max(std::min(W / 800.0f, H / 600.0f), 0.25f);
  // The same range in which setK picks the twice-size art, so the canvas is drawn at its final
  // size and needs no second enlargement.
  if (!gfx.hdPacks.empty() && s >= 1.15f && s < 2.5f) {
    float half = std::round(s * 2.0f) / 2.0f;
    // Snapping may overshoot the window slightly: 1190x900 gives 1.4875, which becomes 1.5, so a
    // 1200-wide canvas starts at x = -5.
    if (std::fabs(s - half) < 0.02f) s = half;
    int cw = scaledSize(800 * s), ch = scaledSize(600 * s);
    sizeCanvas(r, cw, ch);
    dropUpscale();
    canvasRect = {(W - cw) / 2, (H - ch) / 2, cw, ch};
    return;
  }
  int cw = s < 1 ? scaledSize(800 * s) : 800, ch = s < 1 ? scaledSize(600 * s) : 600;
  sizeCanvas(r, cw, ch);
  if (s < 1) {
    dropUpscale();
    canvasRect = {(W - cw) / 2, (H - ch) / 2, cw, ch};
    return;
  }
  float whole = std::round(s);
  if (std::fabs(s - whole) < 0.02f) s = whole;
  int dw = scaledSize(800 * s), dh = scaledSize(600 * s);
  // The next whole factor above a fractional scale: 1.5 gives 2, a 1600x1200 texture. Whole scales
  // give 0 and need none.
  int n = s > 1 && s != std::floor(s) ? (int)std::floor(s) + 1 : 0;
  if (upscaleTex) {
    int uw = 0;
    SDL_QueryTexture(upscaleTex, nullptr, nullptr, &uw, nullptr);
    if (n == 0 || uw != 800 * n) dropUpscale();
  }
  if (n != 0 && !upscaleTex) {
    // Linear filtering smooths the fractional step down from the integer
    // enlargement; the canvas itself keeps hard pixels.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    upscaleTex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 800 * n, 600 * n);
    // The hint is global and read when a texture is created, so it must not stay linear for later
    // ones.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  }
  canvasRect = {(W - dw) / 2, (H - dh) / 2, dw, dh};
}

void resetRenderScale(SDL_Renderer* r) {
  if (!r) return;
  int W = 0, H = 0;
  SDL_Texture* old = SDL_GetRenderTarget(r);
  if (!old) {
    platform::outputSize(r, W, H);
    buildCanvas(r, W, H);
    return;
  }
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r, &sx, &sy);
  // Noted before buildCanvas, which may destroy the canvas and leave the old pointer dangling.
  bool wasCanvas = old == canvasTex;
  SDL_SetRenderTarget(r, nullptr);
  platform::outputSize(r, W, H);
  buildCanvas(r, W, H);
  SDL_SetRenderTarget(r, wasCanvas ? canvasTex : old);
  // Switching targets resets the render scale, so it is set again, with the new UI scale for the
  // canvas.
  if (wasCanvas)
    SDL_RenderSetScale(r, gfx.uiScale, gfx.uiScale);
  else
    SDL_RenderSetScale(r, sx, sy);
}

void applyWindowMode(SDL_Renderer* r, bool save) {
  // Full screen leaves lastWindowMode alone, so that Alt+Enter can return to the previous window
  // mode.
  if (winMode == 3) {
    if (window) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    resetRenderScale(r);
    if (save && !windowPath.empty()) writeFile(windowPath, std::to_string(winMode) + "\n");
    return;
  }
  if (window) SDL_SetWindowFullscreen(window, 0);
  float limit = displayScaleLimit();
  float scale = std::min(requestedScale(winMode), limit);
  int top = 0, left = 0, bottom = 0, right = 0;
  platform::borderSizes(window, top, left, bottom, right);
  if (top <= 0) top = 32;
  SDL_Rect b{};
  bool haveBounds = platform::usableBounds(window, b);
  if (scale > 1.0f && haveBounds) {
    // Steps down 3, 2, 1.5, 1 until the window and its borders fit: with 900 usable rows and a
    // 32-pixel title bar, 1.5 needs 932 and falls to 1.
    while (scale > 1.0f && (800 * scale + left + right > b.w || 600 * scale + top + bottom > b.h))
      scale = scale > 2.0f ? 2.0f : scale > 1.5f ? 1.5f : 1.0f;
  }
  int w = (int)(800 * scale), h = (int)(600 * scale);
  if (window) SDL_SetWindowSize(window, w, h);
  char line[128];
  std::snprintf(line, sizeof line, "cỡ cửa sổ: chế độ %d x%f -> %dx%d", winMode, scale, w, h);
  bootLog(line);
  if (window) {
    if (haveBounds) {
      // SDL positions the client area, so the border is added. The zero minimum keeps the top left
      // corner reachable when the window is too large.
      int x = b.x + left + std::max(0, (b.w - (w + left + right)) / 2);
      int y = b.y + top + std::max(0, (b.h - (h + top + bottom)) / 2);
      SDL_SetWindowPosition(window, x, y);
    } else {
      // SDL returns a negative index on failure, which becomes the first display.
      int d = std::max(0, SDL_GetWindowDisplayIndex(window));
      SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(d), SDL_WINDOWPOS_CENTERED_DISPLAY(d));
    }
  }
  lastWindowMode = winMode;
  resetRenderScale(r);
  if (save && !windowPath.empty()) writeFile(windowPath, std::to_string(winMode) + "\n");
}
