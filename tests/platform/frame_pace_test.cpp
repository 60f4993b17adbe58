// Pacing of the frame loop where the renderer does not wait for vsync.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/display.h"
#include "platform/frame_pace.h"
#include "platform/platform.h"

namespace {

class FramePaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setTestTicks(5000);
    platform::setSleepHook([this](uint32_t ms) {
      sleeps.push_back(ms);
      platform::advanceTestTicks(ms);
    });
  }
  void TearDown() override {
    platform::setSleepHook(nullptr);
    platform::setTestDisplay(nullptr);
    platform::clearTestClock();
  }
  // Runs `passes` frames that each take `workMs`; returns the time they took.
  uint32_t run(platform::FramePace& p, int passes, uint32_t workMs) {
    uint32_t start = nowTicks();
    for (int i = 0; i < passes; ++i) {
      platform::advanceTestTicks(workMs);
      platform::paceFrame(p);
    }
    return nowTicks() - start;
  }
  std::vector<uint32_t> sleeps;
};

TEST_F(FramePaceTest, PacedOnlyWithoutVsyncAtTheRefreshRate) {
  struct Case {
    uint32_t flags;
    int hz;
    bool on;
    double period;
  } cases[] = {
      {SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE, 60, true, 1000.0 / 60},
      {SDL_RENDERER_ACCELERATED, 144, true, 1000.0 / 144},
      {SDL_RENDERER_SOFTWARE, 0, true, 1000.0 / 60},  // unknown rate
      {SDL_RENDERER_SOFTWARE, -5, true, 1000.0 / 60},
      {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, 60, false, 1000.0 / 60},
  };
  for (const Case& c : cases) {
    platform::FramePace p = platform::framePace(c.flags, c.hz);
    EXPECT_EQ(p.on, c.on) << c.flags << " " << c.hz;
    EXPECT_DOUBLE_EQ(p.periodMs, c.period) << c.hz;
  }
}

TEST_F(FramePaceTest, IdleFramesWaitOutTheirPeriod) {
  platform::FramePace p = platform::framePace(SDL_RENDERER_SOFTWARE, 60);
  platform::paceFrame(p);  // the time line starts
  // 60 idle frames take one second, not a few microseconds.
  uint32_t took = run(p, 60, 1);
  EXPECT_GE(took, 999u);
  EXPECT_LE(took, 1001u);
  // The work of a frame is taken off its wait.
  sleeps.clear();
  run(p, 10, 10);
  for (uint32_t ms : sleeps) EXPECT_NEAR(ms, 6.7, 1.0);
}

TEST_F(FramePaceTest, LateFrameIsNotMadeUpFor) {
  platform::FramePace p = platform::framePace(SDL_RENDERER_SOFTWARE, 50);
  platform::paceFrame(p);
  run(p, 3, 0);
  sleeps.clear();
  platform::advanceTestTicks(500);  // a long frame
  platform::paceFrame(p);
  EXPECT_TRUE(sleeps.empty());
  // The next frames are paced again, one period each, with no burst.
  EXPECT_EQ(run(p, 5, 0), 100u);
}

TEST_F(FramePaceTest, VsyncLoopNeverSleeps) {
  platform::FramePace p = platform::framePace(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, 60);
  EXPECT_EQ(run(p, 20, 0), 0u);
  EXPECT_TRUE(sleeps.empty());
}

TEST_F(FramePaceTest, RefreshRateOfTheFakeDisplay) {
  platform::TestDisplay d;
  d.refreshHz = 75;
  platform::setTestDisplay(&d);
  EXPECT_EQ(platform::refreshRate(nullptr), 75);
  EXPECT_DOUBLE_EQ(platform::framePaceFor(nullptr, nullptr).periodMs, 1000.0 / 75);
}

TEST_F(FramePaceTest, WaitUnderTheTestClockWithoutHookIsSkipped) {
  platform::setSleepHook(nullptr);
  uint32_t before = SDL_GetTicks();
  platform::sleepMs(200);
  EXPECT_LT(SDL_GetTicks() - before, 100u);
  EXPECT_EQ(nowTicks(), 5000u);
}

}  // namespace
