// A press held on a widget ends when the widget's window goes, whoever
// closes it, not only when the button comes up over it: whole frame-loop
// passes of real SDL input. A scrollbar's thumb or arrow held while its
// window closes neither drags nor repeats once the window is back, and a
// stepper's arrow let go away from it repeats no more.
#include <gtest/gtest.h>

#include "app/app.h"
#include "common/common.h"
#include "input/input.h"
#include "modals/modals.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "screens/entry/entry.h"
#include "support/canvas.h"
#include "support/fixture.h"
#include "ui/ui.h"

namespace {

// A stand-in window of the scene holding a list of 25 rows, five shown,
// with its scrollbar at x 600; Escape closes it.
bool listOpen = false;
int listPos = 0;
constexpr SDL_Rect kUp{600, 100, 20, 20}, kDown{600, 400, 20, 20}, kTrack{600, 120, 20, 280};

void listWindow(float) {
  if (!listOpen) return;
  if (in.escape) {
    listOpen = false;
    return;
  }
  drawScrollbar(7, kUp, kDown, &listPos, kTrack, 20, 5, nullptr, false, false);
}

class HeldPress : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(100000);
    ASSERT_TRUE(zt::writeDemoPacks(dataDir()));
    zt::writeText(dataDir() / "BAN_THU.txt", "");
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    appUpdRequested = true;  // no update check goes out
    scene = Scene::Lobby;
    listOpen = false;
    listPos = 0;
  }
  void TearDown() override {
    setFocus(nullptr);
    for (auto& [key, f] : gfx.fontCache)
      if (f) TTF_CloseFont(f);
    gfx = Gfx();
    zt::endClientRun();
    DataDirTest::TearDown();
  }

  static void pass() {
    platform::advanceTestTicks(16);
    ASSERT_TRUE(framePass());
  }
  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  static void motion(int x, int y) {
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = x;
    m.motion.y = y;
    push(m);
  }
  static void button(Uint32 type, int x, int y) {
    motion(x, y);
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  static void key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
    e.key.state = SDL_PRESSED;
    push(e);
    pass();
  }
};

// The thumb and the down arrow, each held while its window closes as the
// player closes it (Escape) and as the server does (a round starting), the
// window back while the button is still down: the list stays where it was,
// and a later press elsewhere in the window moves nothing either.
TEST_F(HeldPress, AScrollbarHeldWhenItsWindowClosesNeitherDragsNorRepeatsOnceItIsBack) {
  sceneFrameOf(Scene::Lobby) = listWindow;
  sceneFrameOf(Scene::Match) = [](float) {};
  const struct {
    const char* what;
    SDL_Point press;  // on the thumb (56 high at the top) or the down arrow
    int afterPress;
    bool byRound;
  } cases[] = {
      {"thumb, Escape", {610, 130}, 0, false},
      {"thumb, a round", {610, 130}, 0, true},
      {"down arrow, Escape", {610, 410}, 1, false},
      {"down arrow, a round", {610, 410}, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    scene = Scene::Lobby;
    listOpen = true;
    listPos = 0;
    pass();
    button(SDL_MOUSEBUTTONDOWN, c.press.x, c.press.y);
    pass();
    ASSERT_EQ(listPos, c.afterPress);
    ASSERT_NE(dragOwner(), nullptr) << "the press took no hold";
    if (c.byRound) {
      // The lobby gives way to a match and comes back: the window is not
      // drawn meanwhile.
      scene = Scene::Match;
      pass();
      pass();
      scene = Scene::Lobby;
    } else {
      key(SDLK_ESCAPE);
      pass();
      ASSERT_FALSE(listOpen);
    }
    EXPECT_EQ(dragOwner(), nullptr) << "the hold outlived its window";
    // Back with the button still down, the pointer on the arrow or far down
    // the track, past the repeat's first delay.
    listOpen = true;
    motion(c.press.x, c.press.y == 130 ? 330 : c.press.y);
    pass();
    platform::advanceTestTicks(1000);
    pass();
    pass();
    EXPECT_EQ(listPos, c.afterPress) << "the list moved under a press its window lost";
    // Let go, then pressed elsewhere in the window and carried over the bar.
    button(SDL_MOUSEBUTTONUP, 300, 300);
    pass();
    button(SDL_MOUSEBUTTONDOWN, 300, 300);
    pass();
    motion(610, 330);
    pass();
    platform::advanceTestTicks(1000);
    pass();
    EXPECT_EQ(listPos, c.afterPress);
    button(SDL_MOUSEBUTTONUP, 610, 330);
    pass();
  }
}

// The birthday's day arrow pressed, then let go away from it: a later press
// elsewhere carried over the arrow does not step the day, held as long as
// the player likes. Held on the arrow itself it still repeats.
TEST_F(HeldPress, ABirthdayArrowLetGoAwayFromItRepeatsNoMore) {
  loggedIn = true;
  openBirthdayDialog("05/03");
  ASSERT_EQ(modal, Dialog::Birthday);
  ASSERT_EQ(birthDay, 5);
  const SDL_Point dayRight{412, 285};
  pass();
  button(SDL_MOUSEBUTTONDOWN, dayRight.x, dayRight.y);
  pass();
  motion(600, 250);
  pass();
  button(SDL_MOUSEBUTTONUP, 600, 250);
  pass();
  ASSERT_EQ(birthDay, 5) << "a press let go off the arrow is no click";
  button(SDL_MOUSEBUTTONDOWN, 600, 250);
  pass();
  motion(dayRight.x, dayRight.y);
  for (int i = 0; i < 20; ++i) {
    platform::advanceTestTicks(100);
    pass();
  }
  EXPECT_EQ(birthDay, 5) << "the arrow stepped under a press that began elsewhere";
  button(SDL_MOUSEBUTTONUP, 600, 250);
  pass();

  // Pressed on the arrow and held there, it repeats.
  button(SDL_MOUSEBUTTONDOWN, dayRight.x, dayRight.y);
  pass();
  for (int i = 0; i < 10; ++i) {
    platform::advanceTestTicks(100);
    pass();
  }
  EXPECT_GT(birthDay, 6);
  button(SDL_MOUSEBUTTONUP, dayRight.x, dayRight.y);
  pass();
  key(SDLK_ESCAPE);
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace
