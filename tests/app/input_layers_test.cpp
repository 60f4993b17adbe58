// Who gets the mouse and the keys: only the topmost open layer. Every
// dialog id over every panel and over every scene, fed whole frame-loop
// passes of real SDL input; the layers under the dialog must see nothing of
// it, and get it all back once the dialog is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "app/app.h"
#include "platform/platform.h"
#include "records/records.h"
#include "screens/entry/entry.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/fixture.h"

namespace {

// What a layer under the dialog saw while a dialog was open, in words.
std::vector<std::string> layerLeaks;
// Whether the stand-in scene or panel saw any input at all.
bool sceneSawInput = false, panelSawInput = false;

bool anyInput() {
  const bool onCanvas = in.x >= 0 && in.x < 800 && in.y >= 0 && in.y < 600;
  return in.click || in.leftPressed || in.leftHeld || in.doubleClick || in.rightClick || in.enter || in.escape ||
         in.wheel != 0 || !in.text.empty() || !in.keys.empty() || onCanvas;
}

void noteLeak(const char* who) {
  if (!anyInput()) return;
  std::string what = std::string(who) + " under dialog " + std::to_string(static_cast<int>(modal)) + ":";
  if (in.click) what += " release";
  if (in.leftPressed) what += " press";
  if (in.leftHeld) what += " held";
  if (in.enter) what += " Enter";
  if (in.escape) what += " Escape";
  if (in.wheel != 0) what += " wheel";
  if (!in.text.empty()) what += " text";
  if (!in.keys.empty()) what += " keys";
  what += " at " + std::to_string(in.x) + "," + std::to_string(in.y);
  layerLeaks.push_back(what);
}

void spyScene(float) {
  // The match keeps its keys under the Control-key notice, and only them.
  if (scene == Scene::Match && modal == Dialog::CtrlNotice) in.keys.clear();
  if (modal != Dialog::None || panel != Panel::None) noteLeak("the scene");
  sceneSawInput = sceneSawInput || anyInput();
}

void spyPanel() {
  if (modal != Dialog::None) noteLeak("the panel");
  panelSawInput = panelSawInput || anyInput();
}

class InputLayers : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(10000);
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    appUpdRequested = true;  // no update check goes out
    for (SceneFrame& f : sceneFrames) f = spyScene;
    for (PanelDraw& p : panelDraws) p = spyPanel;
    layerLeaks.clear();
    sceneSawInput = panelSawInput = false;
  }
  void TearDown() override {
    setFocus(nullptr);
    zt::endClientRun();
    DataDirTest::TearDown();
  }

  static bool pass() {
    platform::advanceTestTicks(16);
    return framePass();
  }
  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  static void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    }
    push(e);
  }
  static void key(SDL_Keycode k, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.scancode = sc;
    push(e);
  }
  // The dialog `id` (re)opened before each of four passes at (x, y): the
  // press with the wheel, the release with typed text, Enter, Escape.
  static void feedDialog(Dialog id, int x, int y) {
    const auto step = [id](auto&& input) {
      switchDialog(id);
      input();
      ASSERT_TRUE(pass());
    };
    step([x, y] {
      mouse(SDL_MOUSEMOTION, x, y);
      mouse(SDL_MOUSEBUTTONDOWN, x, y);
      SDL_Event e{};
      e.type = SDL_MOUSEWHEEL;
      e.wheel.y = 1;
      push(e);
    });
    step([x, y] {
      mouse(SDL_MOUSEBUTTONUP, x, y);
      SDL_Event e{};
      e.type = SDL_TEXTINPUT;
      std::snprintf(e.text.text, sizeof e.text.text, "%s", "ab");
      push(e);
    });
    step([] { key(SDLK_RETURN, SDL_SCANCODE_RETURN); });
    step([] { key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); });
  }
  // Every dialog id over the scene and panel given, each fed at the middle,
  // where every dialog has its body.
  static void everyDialogOver(Scene underScene, Panel underPanel) {
    for (int32_t id = 1; id < kDialogCount; ++id) {
      SCOPED_TRACE("dialog " + std::to_string(id) + " over scene " + std::to_string(static_cast<int>(underScene)) +
                   ", panel " + std::to_string(static_cast<int>(underPanel)));
      scene = underScene;
      switchPanel(underPanel);
      feedDialog(static_cast<Dialog>(id), 400, 300);
      settle();
    }
  }
  // Closes whatever the passes opened, so the next case starts clean.
  static void settle() {
    quitAt = 0;  // the quit question may have been answered
    closeDialog();
    closePanel();
    setFocus(nullptr);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
};

TEST_F(InputLayers, NoPanelUnderADialogSeesAnyOfItsInput) {
  for (int32_t p = 1; p < kPanelCount; ++p) everyDialogOver(Scene::Lobby, static_cast<Panel>(p));
  EXPECT_TRUE(layerLeaks.empty()) << layerLeaks.size() << " leaks, first: " << layerLeaks.front();
}

TEST_F(InputLayers, NoSceneUnderADialogSeesAnyOfItsInput) {
  for (int32_t s = 0; s < kSceneCount; ++s) everyDialogOver(static_cast<Scene>(s), Panel::None);
  EXPECT_TRUE(layerLeaks.empty()) << layerLeaks.size() << " leaks, first: " << layerLeaks.front();
}

TEST_F(InputLayers, TheLayerOnTopGetsItAllAndTheOnesUnderItGetItBack) {
  scene = Scene::Lobby;
  mouse(SDL_MOUSEMOTION, 400, 300);
  mouse(SDL_MOUSEBUTTONDOWN, 400, 300);
  ASSERT_TRUE(pass());
  EXPECT_TRUE(sceneSawInput) << "alone, the scene gets the press";

  openPanel(Panel::Rankings);
  sceneSawInput = false;
  mouse(SDL_MOUSEBUTTONUP, 400, 300);
  key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  ASSERT_TRUE(pass());
  EXPECT_FALSE(sceneSawInput) << "under a panel the scene gets nothing";
  EXPECT_TRUE(panelSawInput) << "the panel on top gets it all";
  EXPECT_EQ(inputOwner(InputAspect::Keys), LayerId::Panel);

  closePanel();
  sceneSawInput = false;
  key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(pass());
  EXPECT_TRUE(sceneSawInput) << "the panel gone, the scene has its input back";
}

TEST_F(InputLayers, WindowsOverTheDialogsAndTheUpdatePanelCoverEverythingUnderThem) {
  scene = Scene::Room;
  openPanel(Panel::MyInfo);
  openDialog(Dialog::Options);
  rqHero.introOn = true;
  EXPECT_EQ(inputOwner(InputAspect::Keys), LayerId::HeroIntro);
  mouse(SDL_MOUSEMOTION, 400, 300);
  mouse(SDL_MOUSEBUTTONDOWN, 400, 300);
  ASSERT_TRUE(pass());
  mouse(SDL_MOUSEBUTTONUP, 400, 300);
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  w.wheel.y = -3;
  push(w);
  ASSERT_TRUE(pass());
  EXPECT_FALSE(sceneSawInput);
  EXPECT_FALSE(panelSawInput);
  key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(pass());
  EXPECT_FALSE(rqHero.introOn) << "Escape is the introduction's";
  EXPECT_EQ(modal, Dialog::Options) << "and not the options dialog's";

  settle();
  rqHero = RqHero{};
  scene = Scene::Lobby;
  ASSERT_TRUE(appUpdTakeManifest({{"version", "3.0"}, {"url", "https://h/z.dmg"}}));
  EXPECT_EQ(inputOwner(InputAspect::Keys), LayerId::UpdatePanel);
  sceneSawInput = false;
  mouse(SDL_MOUSEMOTION, 400, 300);
  mouse(SDL_MOUSEBUTTONDOWN, 400, 300);
  ASSERT_TRUE(pass());
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  std::snprintf(t.text.text, sizeof t.text.text, "%s", "x");
  push(t);
  ASSERT_TRUE(pass());
  EXPECT_FALSE(sceneSawInput) << "no press, held button, pointer or text under the update panel";
  appUpdState = 0;
}

}  // namespace
