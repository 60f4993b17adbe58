#include "platform/frame_pace.h"

#include <cmath>

#include "platform/display.h"
#include "platform/platform.h"

namespace platform {

namespace {

constexpr int kDefaultHz = 60;

std::function<void(uint32_t)>& sleepHook() {
  static std::function<void(uint32_t)> hook;
  return hook;
}

}  // namespace

FramePace framePace(uint32_t rendererFlags, int refreshHz) {
  FramePace p;
  p.on = (rendererFlags & SDL_RENDERER_PRESENTVSYNC) == 0;
  p.periodMs = 1000.0 / (refreshHz > 0 ? refreshHz : kDefaultHz);
  return p;
}

FramePace framePaceFor(SDL_Renderer* r, SDL_Window* w) {
  SDL_RendererInfo info{};
  uint32_t flags = r && SDL_GetRendererInfo(r, &info) == 0 ? info.flags : 0;
  return framePace(flags, refreshRate(w));
}

void paceFrame(FramePace& p) {
  if (!p.on) return;
  const double now = nowTicks();
  const double left = p.dueMs - now;
  // First pass, a late frame or a clock that jumped: start the time line
  // again from now instead of catching up with a burst of frames.
  if (!p.started || left <= 0 || left > p.periodMs + 1) {
    p.started = true;
    p.dueMs = now + p.periodMs;
    return;
  }
  sleepMs(static_cast<uint32_t>(std::floor(left)));
  p.dueMs += p.periodMs;
}

int refreshRate(SDL_Window* w) {
  if (const TestDisplay* d = testDisplay(); d && d->refreshHz) return *d->refreshHz;
  int i = w ? SDL_GetWindowDisplayIndex(w) : 0;
  SDL_DisplayMode m{};
  if (SDL_GetCurrentDisplayMode(i < 0 ? 0 : i, &m) != 0) return 0;
  return m.refresh_rate;
}

void sleepMs(uint32_t ms) {
  if (ms == 0) return;
  if (sleepHook()) {
    sleepHook()(ms);
    return;
  }
  if (testClockRunning()) return;
  SDL_Delay(ms);
}

void setSleepHook(std::function<void(uint32_t)> hook) { sleepHook() = std::move(hook); }

}  // namespace platform
