#include "platform/platform.h"

#include <SDL2/SDL_timer.h>

#include <atomic>
#include <ctime>

namespace {
std::atomic<bool> g_fakeTicks{false};
std::atomic<uint32_t> g_ticks{0};
std::atomic<bool> g_fakeUnix{false};
std::atomic<int64_t> g_unix{0};
}  // namespace

uint32_t nowTicks() { return g_fakeTicks ? g_ticks.load() : SDL_GetTicks(); }

int64_t nowUnix() { return g_fakeUnix ? g_unix.load() : static_cast<int64_t>(time(nullptr)); }

namespace platform {

void setTestTicks(uint32_t t) {
  g_ticks = t;
  g_fakeTicks = true;
}

void advanceTestTicks(uint32_t ms) {
  if (!g_fakeTicks) setTestTicks(SDL_GetTicks());
  g_ticks += ms;
}

void setTestUnix(int64_t t) {
  g_unix = t;
  g_fakeUnix = true;
}

bool testClockRunning() { return g_fakeTicks; }

void clearTestClock() {
  g_fakeTicks = false;
  g_fakeUnix = false;
}

}  // namespace platform
