// The shared vertical scrollbar. The caller owns the position; only the
// hold (auto-repeat) and the thumb drag outlive a frame, keyed by the
// scrollbar's id so that scrollbars drawn together never disturb each other.
#include <cmath>

#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"

int32_t scrollHeldId = -1, scrollStep = 0;
uint32_t scrollRepeatAt = 0;
int32_t scrollDragId = -1, scrollDragOffset = 0;

namespace {

// The first repeat waits longer, so a single press moves one step.
constexpr uint32_t kRepeatDelay = 400;
constexpr uint32_t kRepeatEvery = 80;

// The thumb's top for position v (counted from the top).
int thumbTop(const SDL_Rect& track, int thumbH, int v, int M) {
  return M > 0 ? track.y + static_cast<int>(static_cast<int64_t>(track.h - thumbH) * v / M) : track.y;
}

void drawArrow(const char* sheet, const SDL_Rect& r, bool enabled, bool active, int disabledFrame) {
  if (!sheet) return;
  int frame = enabled ? ((mouseIn(r) && active) ? (in.leftHeld ? 1 : 3) : 0) : disabledFrame;
  gfx.drawPivot(sheet, frameOrZero(frame, gfx.frames(sheet)), r.x, r.y, 255);
}

void hold(int id, int step, uint32_t now) {
  scrollHeldId = id;
  dragHold(&scrollHeldId, [] { scrollHeldId = -1; });
  scrollStep = step;
  scrollRepeatAt = now + kRepeatDelay;
  in.leftPressed = false;  // the press must not reach anything drawn later
}

}  // namespace

void drawScrollbar(int id, SDL_Rect up, SDL_Rect down, int* pos, SDL_Rect track, int maxPos, int page,
                   const ScrollStyle* style, bool force, bool inverted) {
  static const ScrollStyle kPlain{};
  const ScrollStyle& st = style ? *style : kPlain;
  const uint32_t now = nowTicks();
  // The range, the page and the position within them.
  const int M = std::max(maxPos, 0);
  const int P = page >= 2 ? page : 1;
  const bool active = force || !overlayOpen;
  int64_t raw = inverted ? static_cast<int64_t>(M) - *pos : *pos;
  int v = static_cast<int>(std::clamp<int64_t>(raw, 0, M));
  // The thumb's size, from its sheet or the plain style.
  Sheet* thumbSheet = st.thumbSheet ? gfx.sheet(st.thumbSheet) : nullptr;
  if (thumbSheet && thumbSheet->frames.empty()) thumbSheet = nullptr;
  int tw, th;
  if (thumbSheet) {
    const Frame& f = thumbSheet->frames[0];
    tw = f.r - f.l;
    th = f.b - f.t;
  } else {
    tw = st.thumbW != 0 ? st.thumbW : track.w;
    th = static_cast<int>(std::max<int64_t>(static_cast<int64_t>(track.h) * P / (static_cast<int64_t>(M) + P), 14));
  }
  const int thc = std::min(th, track.h);
  const int tx = track.x + (track.w - tw) / 2;
  int ty = thumbTop(track, thc, v, M);
  // Drawn, the bar keeps its hold and its drag; one whose window went loses
  // them at the frame's end.
  if (scrollHeldId == id) dragDrawn(&scrollHeldId);
  if (scrollDragId == id) dragDrawn(&scrollDragId);
  // Press.
  if (in.leftPressed && active && maxPos > 0) {
    if (mouseIn(up)) {
      uiSound(1);
      v -= 1;
      hold(id, -1, now);
    } else if (mouseIn(down)) {
      uiSound(1);
      v += 1;
      hold(id, +1, now);
    } else if (mouseIn({tx, ty, tw, thc})) {
      uiSound(1);
      scrollDragId = id;
      scrollDragOffset = in.y - ty;
      dragHold(&scrollDragId, [] { scrollDragId = -1; });
      in.leftPressed = false;
    } else if (mouseIn(track)) {
      uiSound(1);
      int step = in.y >= ty ? P : -P;
      v += step;
      hold(id, step, now);
    }
  }
  // Auto-repeat: paused while the mouse is off the arrow or on the thumb.
  if (scrollHeldId == id) {
    if (!in.leftHeld) {
      scrollHeldId = -1;
    } else if (now >= scrollRepeatAt) {
      SDL_Rect thumbNow{tx, thumbTop(track, thc, std::clamp(v, 0, M), M), tw, thc};
      if (mouseIn(up) || mouseIn(down) || (mouseIn(track) && !mouseIn(thumbNow))) v += scrollStep;
      scrollRepeatAt = now + kRepeatEvery;
    }
  }
  // Drag.
  if (scrollDragId == id) {
    if (!in.leftHeld) {
      scrollDragId = -1;
    } else if (maxPos > 0 && th < track.h) {
      double at = static_cast<double>(in.y - track.y - scrollDragOffset) * maxPos / (track.h - thc);
      v = static_cast<int>(std::lround(std::clamp(at, -1.0, M + 1.0)));
    }
  }
  v = std::clamp(v, 0, M);
  *pos = inverted ? M - v : v;
  // The arrows, dimmed at either end.
  drawArrow(st.upSheet, up, maxPos > 0 && v > 0, active, st.disabledFrame);
  drawArrow(st.downSheet, down, maxPos > 0 && v < maxPos, active, st.disabledFrame);
  // The thumb, when there is anything to scroll.
  if (maxPos <= 0) return;
  ty = thumbTop(track, thc, v, M);
  if (thumbSheet) {
    gfx.drawPivot(st.thumbSheet, 0, tx, ty, 255);
  } else {
    Color c = scrollDragId == id ? Color{150, 215, 255, 255} : st.thumbColour;
    gfx.round({tx, ty, tw, thc}, std::min(tw, thc) / 2, c);
  }
}
