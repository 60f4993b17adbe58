// The frame loop's share of the application update: the panel keeps the
// mouse press, Enter and Escape from the scene, and a started installer
// ends the loop.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"
#include "app/app.h"

namespace {

class AppUpdateFrameTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(10000);
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    appUpdRequested = true;  // no check goes out
    sceneFrameOf(Scene::Lobby) = [](float) {
      sceneSawClick = in.click || in.leftPressed;
      sceneSawEnter = in.enter;
    };
    scene = Scene::Lobby;
  }
  void TearDown() override {
    zt::endClientRun();
    DataDirTest::TearDown();
  }
  // A left click at canvas (x, y) and a Return key in the next pass.
  bool clickPass(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_RETURN;
    k.key.keysym.scancode = SDL_SCANCODE_RETURN;
    SDL_PushEvent(&k);
    platform::advanceTestTicks(16);
    return framePass();
  }
  static bool sceneSawClick, sceneSawEnter;
};
bool AppUpdateFrameTest::sceneSawClick = false;
bool AppUpdateFrameTest::sceneSawEnter = false;

TEST_F(AppUpdateFrameTest, PanelTakesTheClickFromTheScene) {
  ASSERT_TRUE(clickPass(485, 385));
  ASSERT_TRUE(sceneSawClick) << "without the panel the scene gets the click";
  EXPECT_TRUE(sceneSawEnter);
  ASSERT_TRUE(appUpdTakeManifest({{"version", "3.0"}, {"url", "https://h/z.dmg"}}));
  ASSERT_TRUE(clickPass(485, 385));  // "ĐỂ SAU"
  EXPECT_FALSE(sceneSawClick);
  EXPECT_FALSE(sceneSawEnter);
  EXPECT_EQ(appUpdState, 0);
}

TEST_F(AppUpdateFrameTest, MatchKeepsItsInputWhileThePanelHides) {
  ASSERT_TRUE(appUpdTakeManifest({{"version", "3.0"}, {"url", "https://h/z.dmg"}}));
  sceneFrameOf(Scene::Match) = sceneFrameOf(Scene::Lobby);
  scene = Scene::Match;
  ASSERT_TRUE(clickPass(485, 385));
  EXPECT_TRUE(sceneSawClick);
  EXPECT_EQ(appUpdState, 1);
}

TEST_F(AppUpdateFrameTest, StartedInstallerEndsTheLoopAfterThePass) {
  sceneFrameOf(Scene::Lobby) = [](float) { quitForUpdate = true; };
  platform::advanceTestTicks(16);
  EXPECT_FALSE(framePass());
}

}  // namespace
