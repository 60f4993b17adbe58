// The frame loop's guards and frame time.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/app.h"
#include "platform/platform.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

class FrameLoopTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    // The clock is fixed before start-up, so that frame times come only from the ticks a test
    // adds.
    platform::setTestTicks(10000);
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
  }
  void TearDown() override {
    zt::endClientRun();
    DataDirTest::TearDown();
  }
  // Counts occurrences rather than lines; the search resumes one character on, so overlapping
  // matches would count too.
  int crashLines(const std::string& needle) {
    std::string log = zt::readText(settingsDir() / "crash.txt");
    int n = 0;
    for (size_t p = log.find(needle); p != std::string::npos; p = log.find(needle, p + 1)) ++n;
    return n;
  }
};

// At namespace scope because the scene lambda captures nothing; -1 is no frame time, so a scene
// that was not called shows up.
float g_lastDt = -1;

TEST_F(FrameLoopTest, SlowFrameIsCappedAtFiftyMilliseconds) {
  sceneFrameOf(Scene::Match) = [](float dt) { g_lastDt = dt; };
  scene = Scene::Match;
  // 200 ms would be 0.2 s, but the scene gets 0.05. The next pass gives 0.016, so the 150 ms cut
  // off are not made up later.
  platform::advanceTestTicks(200);
  ASSERT_TRUE(framePass());
  EXPECT_FLOAT_EQ(g_lastDt, 0.05f);
  platform::advanceTestTicks(16);
  ASSERT_TRUE(framePass());
  EXPECT_FLOAT_EQ(g_lastDt, 0.016f);
}

TEST_F(FrameLoopTest, ThrowingSceneIsLoggedOnceAndLoopGoesOn) {
  struct Case {
    Scene scene;
    const char* tag;
  };
  for (Case c : {Case{Scene::Room, "draw"}, Case{Scene::Match, "match"}, Case{Scene::Plaza, "square"},
                 Case{Scene::Picture, "hcatch"}}) {
    sceneFrameOf(c.scene) = [](float) { throw std::runtime_error("scene broke"); };
    scene = c.scene;
    // The scene throws in each of the three passes, yet one line is expected. The needle runs to
    // the line's end, so the message has to match whole.
    for (int i = 0; i < 3; ++i) {
      platform::advanceTestTicks(16);
      ASSERT_TRUE(framePass());
    }
    EXPECT_EQ(crashLines(std::string("(đã bỏ qua) ") + c.tag + ": scene broke\r\n"), 1) << c.tag;
  }
}

// A quit starts the closing fade; the loop ends once the fade has run out
// (4 s outside the updater scene), not at the quit itself.
TEST_F(FrameLoopTest, QuitEndsTheLoopWhenTheFadeIsDone) {
  scene = Scene::Room;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_TRUE(framePass());
  platform::advanceTestTicks(2000);
  EXPECT_TRUE(framePass());
  // 2000 + 2100 = 4100 ms, just past the fade; up to three passes may go by before the loop
  // reports its end.
  platform::advanceTestTicks(2100);
  bool ended = false;
  for (int i = 0; i < 3 && !ended; ++i) ended = !framePass();
  EXPECT_TRUE(ended);
}

}  // namespace
