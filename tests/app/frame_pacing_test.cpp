// The frame loop on a renderer without vsync (the headless one) waits for
// the display's refresh instead of spinning.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/frame_pace.h"
#include "platform/platform.h"
#include "app/app.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

class FramePacingTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(20000);
    platform::setSleepHook([this](uint32_t ms) {
      slept += ms;
      platform::advanceTestTicks(ms);
    });
    ASSERT_EQ(startUp(), -1);
    quitAt = 0;  // a quit left by an earlier test of this binary would end the loop
  }
  void TearDown() override {
    platform::setSleepHook(nullptr);
    platform::setTestDisplay(nullptr);
    zt::endClientRun();
    DataDirTest::TearDown();
  }
  uint64_t slept = 0;
};

TEST_F(FramePacingTest, IdleLoopWithoutVsyncRunsAtTheRefreshRate) {
  // As the software fallback of start-up is: presenting does not wait.
  ASSERT_EQ(SDL_RenderSetVSync(renderer, 0), 0);
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
  ASSERT_EQ(info.flags & SDL_RENDERER_PRESENTVSYNC, 0u);
  for (int hz : {30, 0}) {  // 0: the display does not tell, taken as 60 Hz
    platform::TestDisplay d;
    d.refreshHz = hz;
    platform::setTestDisplay(&d);
    startFrameLoop();
    ASSERT_TRUE(framePass());
    slept = 0;
    uint32_t start = nowTicks();
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(framePass());
    // Thirty idle passes take thirty refresh periods, slept, not spun.
    const double want = 30.0 * 1000 / (hz ? hz : 60);
    EXPECT_NEAR(double(nowTicks() - start), want, 1.0) << hz;
    EXPECT_NEAR(double(slept), want, 1.0) << hz;
  }
}

}  // namespace
