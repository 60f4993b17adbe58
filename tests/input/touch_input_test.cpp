// The touch controls' finger handling: the stick's dead zone, its base
// following the finger, the two buttons' hit areas, and what is ignored.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"

namespace {

constexpr SDL_TouchID kScreen = 1, kTrackpad = 2;

SDL_TouchDeviceType fakeDevices(SDL_TouchID id) {
  return id == kScreen ? SDL_TOUCH_DEVICE_DIRECT : SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE;
}

class TouchInput : public ::testing::Test {
 protected:
  void SetUp() override { window(800, 600, 800); }
  void TearDown() override {
    if (::renderer) SDL_DestroyRenderer(::renderer);
    ::renderer = nullptr;
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
    platform::clearTestClock();
  }
  // A W x H output with the canvas canvasW wide in its middle.
  void window(int W, int H, int canvasW) {
    TearDown();
    surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    ::renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(::renderer, nullptr);
    canvasRect = {(W - canvasW) / 2, 0, canvasW, H};
    this->W = W;
    this->H = H;
    touchDeviceType = fakeDevices;
    platform::setTestTicks(5000);
    in = InputSnapshot{};
    scene = Scene::Match;
    closeDialog();
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = kScreen) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / W;
    e.tfinger.y = y / H;
    touchEvent(e);
  }
  void down(SDL_FingerID id, float x, float y) { finger(SDL_FINGERDOWN, id, x, y); }
  void move(SDL_FingerID id, float x, float y) { finger(SDL_FINGERMOTION, id, x, y); }
  void up(SDL_FingerID id, float x, float y) { finger(SDL_FINGERUP, id, x, y); }
  std::pair<int, int> dir() const { return {touchDirX, touchDirY}; }

  SDL_Surface* surface = nullptr;
  int W = 0, H = 0;
  static constexpr float R = 62;  // the stick's radius at 600 pixels high
};

TEST_F(TouchInput, StickHasADeadZoneThenOneAxis) {
  struct Case {
    float dx, dy;
    std::pair<int, int> want;
  } cases[] = {
      {0.2f * R, 0, {0, 0}},  {0.3f * R, 0, {1, 0}},  {-0.3f * R, 0, {-1, 0}}, {0, 0.3f * R, {0, 1}},
      {0, -0.5f * R, {0, -1}}, {20, 20, {0, 1}},       {-20, -20, {0, -1}},    {30, -20, {1, 0}},
  };
  for (const Case& c : cases) {
    down(7, 200, 400);
    move(7, 200 + c.dx, 400 + c.dy);
    EXPECT_EQ(dir(), c.want) << c.dx << ", " << c.dy;
    up(7, 0, 0);
    EXPECT_EQ(dir(), std::make_pair(0, 0));
    EXPECT_FALSE(touchStickOn);
  }
  EXPECT_TRUE(touchSeen);
}

TEST_F(TouchInput, BaseFollowsAFingerPastTheRim) {
  down(1, 100, 400);
  move(1, 100 + 3 * R, 400);
  EXPECT_EQ(dir(), std::make_pair(1, 0));
  EXPECT_NEAR(touchStickBase.x, 100 + 2 * R, 0.01);
  EXPECT_NEAR(touchStickBase.y, 400, 0.01);
  move(1, 100 + 1.5f * R, 400);  // back left by 1.5 R: already turned
  EXPECT_EQ(dir(), std::make_pair(-1, 0));
}

TEST_F(TouchInput, ButtonsPressOnceWithABroadHitArea) {
  // 800 x 600: bomb at (705, 450) r 58, item at (695, 300) r 40.
  struct Case {
    float x, y;
    int32_t key;  // 0 = nothing
  } cases[] = {
      {705 + 1.1f * 58, 450, SDLK_SPACE}, {705, 450 - 1.2f * 58, 0},  {705, 450, SDLK_SPACE},
      {695 - 1.1f * 40, 300, SDLK_LCTRL}, {695 + 1.2f * 40, 300, 0}, {600, 100, 0},
  };
  for (const Case& c : cases) {
    in.keys.clear();
    down(3, c.x, c.y);
    EXPECT_EQ(in.keys, c.key ? std::vector<int32_t>{c.key} : std::vector<int32_t>{}) << c.x << ", " << c.y;
    EXPECT_FALSE(touchStickOn);  // the right half never starts the stick
    EXPECT_EQ(dir(), std::make_pair(0, 0));
    const int held = c.key == SDLK_SPACE ? 0 : c.key == SDLK_LCTRL ? 1 : -1;
    if (held >= 0) {
      EXPECT_EQ(touchButtons[held].finger, 3);
      EXPECT_EQ(touchButtons[held].downAt, 5000u);
    }
    move(3, c.x + 5, c.y);  // holding and moving repeats nothing
    up(3, c.x, c.y);
    EXPECT_EQ(in.keys.size(), c.key ? 1u : 0u);
    EXPECT_EQ(touchButtons[0].finger, -1);
    EXPECT_EQ(touchButtons[1].finger, -1);
  }
}

TEST_F(TouchInput, StickAndButtonWithTwoFingers) {
  down(1, 150, 450);
  move(1, 150, 450 - R);
  down(2, 705, 450);  // bomb while walking up: the walk goes on
  EXPECT_EQ(in.keys, std::vector<int32_t>{SDLK_SPACE});
  EXPECT_EQ(dir(), std::make_pair(0, -1));
  down(4, 300, 300);  // a second finger on the left does not take the stick
  EXPECT_EQ(touchStickFinger, 1);
  EXPECT_EQ(dir(), std::make_pair(0, -1));
  up(2, 705, 450);
  EXPECT_EQ(dir(), std::make_pair(0, -1));
  up(1, 150, 450 - R);
  EXPECT_EQ(dir(), std::make_pair(0, 0));
}

TEST_F(TouchInput, WideMarginsMoveTheButtonsIntoTheRightBar) {
  window(1280, 600, 800);
  const TouchLayout L = touchLayout(1280, 600, 800);
  EXPECT_TRUE(L.wide);
  EXPECT_FLOAT_EQ(L.a.x, 1160);
  EXPECT_FLOAT_EQ(L.a.y, 450);
  EXPECT_FLOAT_EQ(L.b.x, 1160);
  EXPECT_FLOAT_EQ(L.b.y, 300);
  down(1, 1160, 300);
  EXPECT_EQ(in.keys, std::vector<int32_t>{SDLK_LCTRL});
  // A margin no wider than 2.2 R keeps them over the canvas.
  const TouchLayout narrow = touchLayout(1072, 600, 800);
  EXPECT_FALSE(narrow.wide);
  EXPECT_FLOAT_EQ(narrow.a.x, 1072 - 95);
  EXPECT_FLOAT_EQ(narrow.b.x, 1072 - 105);
}

TEST_F(TouchInput, IgnoredOutsideMatchesFromTrackpadsAndUnderTheResultDialog) {
  finger(SDL_FINGERDOWN, 1, 705, 450, kTrackpad);
  EXPECT_FALSE(touchSeen);
  EXPECT_TRUE(in.keys.empty());

  down(1, 100, 400);
  move(1, 100 + R, 400);
  ASSERT_EQ(dir(), std::make_pair(1, 0));
  openDialog(Dialog::MatchResult);  // the result dialog: the stick lets go
  move(1, 100 + R, 400);
  EXPECT_FALSE(touchStickOn);
  EXPECT_EQ(dir(), std::make_pair(0, 0));
  down(2, 705, 450);
  EXPECT_TRUE(in.keys.empty());

  closeDialog();
  for (Scene s : {Scene::Lobby, Scene::Room, Scene::Picture}) {
    scene = s;
    down(2, 705, 450);
    EXPECT_TRUE(in.keys.empty()) << "scene " << static_cast<int>(s);
  }
  pictureTouch = true;  // the picture game while a stage is played
  down(2, 705, 450);
  EXPECT_EQ(in.keys, std::vector<int32_t>{SDLK_SPACE});
  EXPECT_TRUE(touchSeen);
}

}  // namespace
