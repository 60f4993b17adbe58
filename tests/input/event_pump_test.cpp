// The event pump driven by synthetic SDL events: quitting, mouse mapping,
// key handling and what losing the window focus releases.
#include <gtest/gtest.h>

#include <algorithm>

#include "adventure/adventure.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

class PumpTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(50000);
    ASSERT_EQ(startUp(), -1);
    frame();  // what SDL queued while the window opened
    scene = Scene::Lobby;
    closeDialog();
    quitAt = quitNoticeAt = 0;
    quitSlowFade = false;
    running = true;
    toastText.clear();
    netSentLog.clear();
  }
  void TearDown() override {
    setFocus(nullptr);
    zt::endClientRun();
    DataDirTest::TearDown();
  }
  // One frame's input step, with the key presses handed on as the router
  // does when the screen that waits for a binding, if any, has the keys.
  void frame() {
    inputFrameReset();
    pumpEvents();
    size_t textShift = 0;
    for (const KeyPress& k : keyPresses)
      if (!keyCaptureTakes(k)) queueKeyPress(k, textShift);
  }
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
  }
  static void button(Uint32 type, Uint8 which, int x, int y, Uint8 clicks = 1) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  static void key(SDL_Keycode sym, SDL_Scancode sc, bool repeat = false, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = sc;
    e.key.keysym.mod = mod;
    push(e);
  }
  static void windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
  }
  static int sentOfType(const char* t) {
    return static_cast<int>(std::count_if(netSentLog.begin(), netSentLog.end(),
                                          [&](const json& m) { return m.value("t", "") == t; }));
  }
};

TEST_F(PumpTest, QuitOutsideAMatchStartsTheFadeAndOnlyALateSecondQuitEndsTheLoop) {
  quit();
  frame();
  EXPECT_EQ(quitAt, 50000u);
  EXPECT_TRUE(quitSlowFade);
  EXPECT_TRUE(running);
  platform::advanceTestTicks(300);
  quit();
  frame();
  EXPECT_TRUE(running) << "300 ms later the fade goes on";
  EXPECT_EQ(quitAt, 50000u);
  platform::advanceTestTicks(1);
  quit();
  frame();
  EXPECT_FALSE(running);
}

TEST_F(PumpTest, QuitInTheUpdaterTakesTheShortFade) {
  scene = Scene::Update;
  quit();
  frame();
  EXPECT_NE(quitAt, 0u);
  EXPECT_FALSE(quitSlowFade);
}

TEST_F(PumpTest, QuitInAMatchWarnsFirstAndQuitsOnlyWithinTwoSeconds) {
  const std::string warning = "Đang trong trận — bấm Cmd+Q lần nữa để thoát game";
  struct Case {
    uint32_t gap;
    bool quits;
  };
  for (Case c : {Case{2000, true}, Case{2001, false}}) {
    scene = Scene::Match;
    quitAt = quitNoticeAt = 0;
    toastText.clear();
    quit();
    frame();
    EXPECT_EQ(quitAt, 0u);
    EXPECT_EQ(toastText, warning);
    uint32_t warnedAt = quitNoticeAt;
    platform::advanceTestTicks(c.gap);
    quit();
    frame();
    EXPECT_EQ(quitAt != 0, c.quits) << c.gap;
    EXPECT_EQ(quitNoticeAt, c.quits ? warnedAt : nowTicks()) << c.gap;
    EXPECT_TRUE(running);
  }
}

TEST_F(PumpTest, MouseMapsThroughTheLetterboxOntoTheCanvas) {
  struct Case {
    SDL_Rect canvas;
    int wx, wy, x, y;
  };
  const Case cases[] = {
      {{100, 0, 600, 450}, 400, 225, 400, 300},
      {{100, 0, 600, 450}, 50, 0, -66, 0},
      {{0, 0, 1600, 1200}, 799, 1199, 399, 599},
      {{10, 20, 0, 0}, 33, 44, 33, 44},  // no letterbox yet: window position as it is
  };
  for (const Case& c : cases) {
    canvasRect = c.canvas;
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.wx, c.wy);
    frame();
    EXPECT_EQ(in.x, c.x) << c.wx << "," << c.wy;
    EXPECT_EQ(in.y, c.y) << c.wx << "," << c.wy;
    EXPECT_EQ(pressX, c.x);
    EXPECT_EQ(pressY, c.y);
  }
}

TEST_F(PumpTest, PressAndReleaseInOneFrameLeaveClickAndPressedButNotHeld) {
  canvasRect = {0, 0, 800, 600};
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, 2);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 22);
  frame();
  EXPECT_TRUE(in.leftPressed);
  EXPECT_TRUE(in.click);
  EXPECT_TRUE(in.doubleClick);
  EXPECT_FALSE(in.leftHeld);
  EXPECT_EQ(in.x, 12);
  EXPECT_EQ(pressAt, nowTicks());
  // The next frame starts clean; a right release is a right click.
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 30, 40);
  frame();
  EXPECT_FALSE(in.click);
  EXPECT_FALSE(in.leftPressed);
  EXPECT_TRUE(in.rightClick);
  EXPECT_EQ(in.x, 30);
}

TEST_F(PumpTest, HeldBackspaceRepeatsButAHeldLetterQueuesOnce) {
  TextField box;
  setFocus(&box);
  key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true);
  key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true);
  key(SDLK_a, SDL_SCANCODE_A);
  key(SDLK_a, SDL_SCANCODE_A, true);
  key(SDLK_a, SDL_SCANCODE_A, true);
  frame();
  EXPECT_EQ(in.keys, (std::vector<int32_t>{SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_a}));
  EXPECT_EQ(std::count(in.text.begin(), in.text.end(), '\x08'), 3);
}

TEST_F(PumpTest, EnterEscapeAndKeypadDigitsReachTheKeys) {
  key(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER);
  key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
  key(SDLK_END, SDL_SCANCODE_KP_1);  // keypad 1 with Num Lock off
  key(SDLK_KP_9, SDL_SCANCODE_KP_9);    // only 1-8 are forced
  frame();
  EXPECT_TRUE(in.enter);
  EXPECT_TRUE(in.escape);
  EXPECT_EQ(in.keys, (std::vector<int32_t>{SDLK_KP_ENTER, SDLK_AC_BACK, 0x40000059, SDLK_KP_9}));
}

TEST_F(PumpTest, AltEnterTogglesTheWindowModeOnThePressOnly) {
  winMode = lastWindowMode = 5;
  key(SDLK_RETURN, SDL_SCANCODE_RETURN, false, KMOD_LALT);
  frame();
  EXPECT_EQ(winMode, 3);
  EXPECT_FALSE(in.enter) << "the Enter does not reach the screens";
  EXPECT_TRUE(in.keys.empty());
  key(SDLK_RETURN, SDL_SCANCODE_RETURN, false, KMOD_LALT);
  frame();
  EXPECT_EQ(winMode, 5);
  // In a match the open item picker takes it as its Enter.
  scene = Scene::Match;
  itemPanelOpen = true;
  key(SDLK_RETURN, SDL_SCANCODE_RETURN, false, KMOD_LALT);
  frame();
  EXPECT_EQ(winMode, 5);
  EXPECT_TRUE(in.enter);
}

TEST_F(PumpTest, KeyCaptureTakesThePressAndNothingElseSeesIt) {
  openDialog(Dialog::KeySettings);
  keyCaptureRow = 0;
  keyCaptureSlot = 0;
  key(SDLK_z, SDL_SCANCODE_Z);
  frame();
  EXPECT_EQ(keyCaptureRow, -1);
  EXPECT_EQ(keyMap[0][0], SDL_SCANCODE_Z);
  EXPECT_TRUE(in.keys.empty());
}

TEST_F(PumpTest, InAMatchCmdQueuesAsLeftControl) {
  scene = Scene::Match;
  key(SDLK_LGUI, SDL_SCANCODE_LGUI);
  frame();
  EXPECT_EQ(in.keys, (std::vector<int32_t>{SDLK_LCTRL}));
}

TEST_F(PumpTest, LosingFocusWhileWalkingSendsOneStopMessage) {
  scene = Scene::Match;
  inDx = 1;
  inDy = 0;
  in.leftHeld = true;
  itemPanelOpen = true;
  padDirHeld[0] = true;
  padAxisX = 9000;
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  EXPECT_EQ(sentOfType("input"), 1);
  ASSERT_FALSE(netSentLog.empty());
  EXPECT_EQ(netSentLog.back(), (json{{"t", "input"}, {"dx", 0}, {"dy", 0}}));
  EXPECT_EQ(inDx, 0);
  EXPECT_FALSE(in.leftHeld);
  EXPECT_FALSE(itemPanelOpen);
  EXPECT_FALSE(padDirHeld[0]);
  EXPECT_EQ(padAxisX, 0);
  // Standing still, or outside a match, nothing is sent.
  netSentLog.clear();
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  scene = Scene::Lobby;
  inDy = -1;
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  EXPECT_EQ(sentOfType("input"), 0);
}

// Whatever the player held when the window lost the focus ends as a cancel,
// since its release never arrives: a Control-click waiting for its release
// does not turn the next plain click into a right click, and the drag held
// is cut, not dropped. A drag released as usual is its widget's to drop in
// that frame; its end runs once after, at the frame's end.
TEST_F(PumpTest, LosingFocusCancelsAPendingControlClickAndTheHeldDrag) {
  static int cuts = 0;
  cuts = 0;
  const int owner = 0;
  SDL_SetModState(KMOD_LCTRL);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
  frame();
  ASSERT_TRUE(ctrlClickPending);
  SDL_SetModState(KMOD_NONE);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 100);
  frame();
  dragHold(&owner, [] { ++cuts; });
  ASSERT_EQ(dragOwner(), &owner);
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  EXPECT_FALSE(ctrlClickPending);
  EXPECT_EQ(cuts, 1);
  EXPECT_EQ(dragOwner(), nullptr);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 100);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 100);
  frame();
  EXPECT_TRUE(in.click);
  EXPECT_FALSE(in.rightClick) << "the lost Control-click made a plain click a right click";

  // Held to its release, the drag is over for the widget drawn after the
  // release; its end waits for the frame's end, and runs once.
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 100);
  frame();
  dragHold(&owner, [] { ++cuts; });
  dragFrameEnd();
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 310, 100);
  frame();
  EXPECT_EQ(dragOwner(), nullptr);
  EXPECT_EQ(cuts, 1) << "the end ran before the widget could drop the drag";
  dragFrameEnd();
  EXPECT_EQ(cuts, 2);
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  dragFrameEnd();
  EXPECT_EQ(cuts, 2);
}

// Fingers lifted while another window had the focus send no release: the
// loss frees the touch stick and both buttons, so a new finger takes the
// stick and the lost one steers nothing.
TEST_F(PumpTest, LosingFocusFreesTheTouchStickAndButtons) {
  scene = Scene::Match;
  touchDeviceType = [](SDL_TouchID) { return SDL_TOUCH_DEVICE_DIRECT; };
  int W = 0, H = 0;
  ASSERT_EQ(SDL_GetRendererOutputSize(renderer, &W, &H), 0);
  const TouchLayout L = touchLayout(W, H, canvasRect.w);
  auto finger = [&](Uint32 type, SDL_FingerID id, SDL_FPoint p) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = p.x / static_cast<float>(W);
    e.tfinger.y = p.y / static_cast<float>(H);
    push(e);
    frame();
  };
  const SDL_FPoint at{static_cast<float>(W) * 0.2f, static_cast<float>(H) * 0.6f};
  const float half = 0.5f * L.R;
  finger(SDL_FINGERDOWN, 1, at);
  finger(SDL_FINGERMOTION, 1, {at.x + half, at.y});
  ASSERT_EQ(touchDirX, 1);
  finger(SDL_FINGERDOWN, 2, L.a);
  ASSERT_EQ(touchButtons[0].finger, 2);

  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  EXPECT_FALSE(touchStickOn);
  EXPECT_EQ(touchButtons[0].finger, -1);
  EXPECT_EQ(touchButtons[1].finger, -1);
  EXPECT_EQ(touchDirX, 0);
  // The lost finger's later motion steers nothing.
  finger(SDL_FINGERMOTION, 1, {at.x + 2 * half, at.y});
  EXPECT_EQ(touchDirX, 0) << "the lost finger still holds the stick";
  // A new finger takes the stick from where it lands.
  finger(SDL_FINGERDOWN, 3, at);
  EXPECT_TRUE(touchStickOn);
  EXPECT_EQ(touchStickFinger, 3);
  EXPECT_EQ(std::make_pair(touchDirX, touchDirY), std::make_pair(0, 0));
  finger(SDL_FINGERMOTION, 3, {at.x, at.y - half});
  EXPECT_EQ(std::make_pair(touchDirX, touchDirY), std::make_pair(0, -1));
  finger(SDL_FINGERUP, 3, {at.x, at.y - half});
  EXPECT_EQ(std::make_pair(touchDirX, touchDirY), std::make_pair(0, 0));
}

// Each adventure overlay holds the input by itself; the reward boxes give
// way to the match result.
TEST(InputBlocked, AdventureOverlaysHoldTheInputExceptBoxesUnderTheMatchResult) {
  struct Case {
    const char* what;
    bool* flag;
    Scene scene;
    Dialog modal;
    bool blocked;
  };
  const Case cases[] = {
      {"nothing open", nullptr, Scene::Room, Dialog::None, false},
      {"info panel", &rqState.open, Scene::Room, Dialog::None, true},
      {"quest board", &rqHero.boardOpen, Scene::Room, Dialog::None, true},
      {"hero introduction", &rqHero.introOn, Scene::Room, Dialog::None, true},
      {"hero selection", &rqHero.pickOpen, Scene::Match, Dialog::MatchResult, true},
      {"reward boxes", &rqState.boxOpen, Scene::Match, Dialog::None, true},
      {"reward boxes under the result", &rqState.boxOpen, Scene::Match, Dialog::MatchResult, false},
      {"reward boxes, the match result outside a match", &rqState.boxOpen, Scene::Room, Dialog::MatchResult, true},
      {"another player's equipment", &rqView.open, Scene::Room, Dialog::None, true},
  };
  for (const Case& c : cases) {
    scene = c.scene;
    switchDialog(c.modal);
    if (c.flag) *c.flag = true;
    EXPECT_EQ(isInputBlocked(), c.blocked) << c.what;
    if (c.flag) *c.flag = false;
  }
  closeDialog();
}

}  // namespace
