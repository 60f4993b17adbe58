// The last steps of every pass: the closing fade or the mouse pointer, then
// the canvas copied into the window's letterbox rectangle.
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"

int32_t cursorState = -1;
SDL_Point cursorLastPos{-1, -1};
uint32_t mouseStillSince = 0;

static constexpr const char* kCursorSheet = "V/Etc/Cursor";

// The scenes keep running under a darkening veil; the loop ends once it is
// fully dark.
static void drawClosingFade(uint32_t now) {
  uint32_t d = quitSlowFade ? 4000 : 200;
  uint32_t e = now - quitAt;
  uint32_t a = std::min<uint64_t>(255, (uint64_t)e * 255 / d);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, (uint8_t)a);
  SDL_RenderFillRect(renderer, nullptr);
  if (e >= d) running = false;
}

static void drawMousePointer(uint32_t now) {
  if (!window || platform::mouseFocus() != window) return;
  if (cursorState < 0) {
    cursorState = gfx.sheet(kCursorSheet) ? 1 : 0;
    if (cursorState == 1) SDL_ShowCursor(SDL_DISABLE);
  }
  // Only a match hides a resting pointer, so that it does not cover play.
  bool resting = scene == Scene::Match && in.x == cursorLastPos.x && in.y == cursorLastPos.y && !in.leftHeld;
  if (!resting) {
    cursorLastPos = {in.x, in.y};
    mouseStillSince = now;
  }
  if (cursorState == 0 || (resting && now - mouseStillSince >= 2001)) return;
  int frame = in.leftHeld ? 0 : (int)((now / 210) % 4) + 1;
  gfx.drawPivot(kCursorSheet, frame, (float)in.x, (float)in.y, 255);
}

void drawFadeOrPointer() {
  uint32_t now = nowTicks();
  if (quitAt != 0)
    drawClosingFade(now);
  else
    drawMousePointer(now);
}

void presentCanvas() {
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetScale(renderer, 1.0f, 1.0f);
  // Without a canvas the pass was drawn straight into the window; clearing
  // it now would throw that frame away.
  if (!canvasTex) return;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_Texture* src = canvasTex;
  if (upscaleTex) {
    SDL_SetRenderTarget(renderer, upscaleTex);
    SDL_RenderCopy(renderer, canvasTex, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    src = upscaleTex;
  }
  SDL_RenderCopy(renderer, src, nullptr, &canvasRect);
}
