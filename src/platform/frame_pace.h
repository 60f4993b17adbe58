// Pacing of the frame loop where presenting does not wait for the display
// (software renderer, virtual display): without it an idle client would
// draw as fast as it can and keep a whole core busy.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>

namespace platform {

struct FramePace {
  bool on = false;       // the renderer has no vsync: the loop waits itself
  double periodMs = 0;   // one refresh of the display
  double dueMs = 0;      // when the next frame may start, on the nowTicks line
  bool started = false;  // dueMs holds a time
};

// The pacing for renderer flags and a refresh rate in Hz (0 or less when
// unknown, which counts as 60). With vsync the loop is not paced.
FramePace framePace(uint32_t rendererFlags, int refreshHz);
// The pacing of a renderer on the window's display.
FramePace framePaceFor(SDL_Renderer* r, SDL_Window* w);
// Called once per pass after presenting: waits until the next frame is due.
// A late frame is not made up for; the next one is due a period later.
void paceFrame(FramePace& p);

// The refresh rate of the window's display in Hz, 0 when unknown.
int refreshRate(SDL_Window* w);
// Waits `ms` milliseconds. While the test clock runs, real time does not
// move it: the wait goes to the test hook (which may advance the clock)
// and is otherwise skipped.
void sleepMs(uint32_t ms);
void setSleepHook(std::function<void(uint32_t ms)> hook);

}  // namespace platform
