// The function keys: F7/F8 mute and unmute, F1 guide, F9 macro editor,
// Enter into the room chat, and the display toggles F2, F3 and F4.
#include <gtest/gtest.h>

#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// These tests call functionKeys directly instead of running a frame pass, so nothing refills or
// clears the input snapshot between calls: what a test puts in `in` stays there until the test or
// functionKeys changes it.
class FunctionKeysTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    // Points the volume file into the test's own directory, where the tests read back what a key
    // press saved.
    volumePath = (home / "volume.txt").string();
    displayFlagsLoaded = true;  // the first-frame read has its own tests
    showNames = showMyName = showDeco = true;
    gfx.setSfxVol(100);
    gfx.setMusicVol(100);
    // The levels a muted volume returns to; set here so that a mute in one test does not decide
    // what the next one restores.
    lastSfxVol = lastMusicVol = 100;
    scene = Scene::Lobby;
    closeDialog();
    closePanel();
    overlayOpen = false;
    setFocus(nullptr);
    chatLobby.clear();
    chatRoom.clear();
    toastText.clear();
    in = InputSnapshot{};
  }
  void TearDown() override {
    SDL_SetModState(KMOD_NONE);
    DataDirTest::TearDown();
  }
  // One frame with these keys pressed.
  void press(std::initializer_list<int32_t> keys) {
    // Replaces the whole key list, so keys of an earlier press do not count again, while in.enter
    // and in.mod keep their values.
    in.keys = keys;
    functionKeys();
  }
  std::string lastLobbyLine() { return chatLobby.empty() ? "" : chatLobby.back().text; }
};

TEST_F(FunctionKeysTest, F7MutesAndRestoresTheEffects) {
  // A level other than the default 100 shows that the second F7 brings back the level from before
  // the mute, not just full volume.
  gfx.setSfxVol(60);
  press({SDLK_F7});
  EXPECT_EQ(gfx.sfxVol, 0);
  EXPECT_EQ(lastLobbyLine(), "Âm thanh hiệu ứng: Tắt (F7)");
  EXPECT_TRUE(chatLobby.back().system);
  // The file holds the music volume first and the effects second, so muting the effects gives "100
  // 0".
  EXPECT_EQ(zt::readText(home / "volume.txt"), "100 0\n");
  press({SDLK_F7});
  EXPECT_EQ(gfx.sfxVol, 60);
  EXPECT_EQ(lastLobbyLine(), "Âm thanh hiệu ứng: Bật (F7)");
  EXPECT_EQ(zt::readText(home / "volume.txt"), "100 60\n");
}

TEST_F(FunctionKeysTest, F8MutesAndRestoresTheMusic) {
  gfx.setMusicVol(35);
  press({SDLK_F8});
  EXPECT_EQ(gfx.musicVol, 0);
  EXPECT_EQ(lastLobbyLine(), "Nhạc nền: Tắt (F8)");
  press({SDLK_F8});
  EXPECT_EQ(gfx.musicVol, 35);
  EXPECT_EQ(lastLobbyLine(), "Nhạc nền: Bật (F8)");
}

TEST_F(FunctionKeysTest, VolumeMutedInTheOptionsComesBackAtFull) {
  // This mute did not come from F7, so there is no level of its own to return to; the key gives
  // 100, where SetUp left lastSfxVol.
  gfx.setSfxVol(0);
  press({SDLK_F7});
  EXPECT_EQ(gfx.sfxVol, 100);
}

TEST_F(FunctionKeysTest, VolumeKeysWorkOverDialogsButNotEverywhere) {
  struct Case {
    Scene scene;
    bool works;
  } cases[] = {{Scene::Login, false},  {Scene::Channel, true}, {Scene::Lobby, true},
               {Scene::Room, true},    {Scene::Match, false},  {Scene::Shop, true},
               {Scene::Update, false}, {Scene::Plaza, false},  {Scene::Picture, false}};
  for (const Case& c : cases) {
    scene = c.scene;
    // A dialog and an overlay are both open in each case, so only the scene decides whether the
    // volume keys work.
    openDialog(Dialog::Options);
    overlayOpen = true;
    gfx.setSfxVol(50);
    gfx.setMusicVol(50);
    press({SDLK_F7, SDLK_F8});
    EXPECT_EQ(gfx.sfxVol, c.works ? 0 : 50) << static_cast<int>(c.scene);
    EXPECT_EQ(gfx.musicVol, c.works ? 0 : 50) << static_cast<int>(c.scene);
  }
  // The shop is the last scene in the list where the keys work, so its toast is still there after
  // the loop. F8 is handled after F7, so its message is the one that stays.
  EXPECT_EQ(toastText, "Nhạc nền: Tắt (F8)");  // the shop has no chat
}

TEST_F(FunctionKeysTest, KeysDoNothingWhileTyping) {
  TextField field;
  setFocus(&field);
  // The untouched volumes answer for F7 and F8, the missing dialog for F1 and F9, and showDeco for
  // F4.
  press({SDLK_F7, SDLK_F8, SDLK_F1, SDLK_F9, SDLK_F4});
  EXPECT_EQ(gfx.sfxVol, 100);
  EXPECT_EQ(gfx.musicVol, 100);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(showDeco);
}

TEST_F(FunctionKeysTest, GuideOpensOnlyWhenNothingCoversTheScene) {
  struct Case {
    const char* what;
    Scene scene;
    Dialog modal;
    Panel panel;
    bool overlay;
    Dialog modalAfter;
  } cases[] = {
      {"lobby", Scene::Lobby, Dialog::None, Panel::None, false, Dialog::PlayHelp},
      {"channels", Scene::Channel, Dialog::None, Panel::None, false, Dialog::PlayHelp},
      {"shop", Scene::Shop, Dialog::None, Panel::None, false, Dialog::PlayHelp},
      {"dialog", Scene::Lobby, Dialog::Confirm, Panel::None, false, Dialog::Confirm},
      {"popup", Scene::Lobby, Dialog::None, Panel::None, true, Dialog::None},
      {"match", Scene::Match, Dialog::None, Panel::None, false, Dialog::None},
      {"plaza", Scene::Plaza, Dialog::None, Panel::None, false, Dialog::None},
      {"picture game", Scene::Picture, Dialog::None, Panel::None, false, Dialog::None},
  };
  // Scene, dialog, panel and overlay are all set anew for each case, so a guide opened by one case
  // does not cover the next. In the "dialog" case the Confirm already open has to survive F1.
  for (const Case& c : cases) {
    scene = c.scene;
    switchDialog(c.modal);
    switchPanel(c.panel);
    overlayOpen = c.overlay;
    press({SDLK_F1});
    EXPECT_EQ(modal, c.modalAfter) << c.what;
  }
}

TEST_F(FunctionKeysTest, F1AndF9TogetherLeaveTheMacroEditor) {
  macros[0] = "gg";
  // Both keys arrive in one frame and F9 has the last word. Opening the editor copies the saved
  // macros into its fields and focuses the first one.
  press({SDLK_F1, SDLK_F9});
  EXPECT_EQ(modal, Dialog::Macros);
  EXPECT_EQ(macroFields[0].text, "gg");
  EXPECT_EQ(focusField, &macroFields[0]);
}

TEST_F(FunctionKeysTest, MacroEditorOnlyInLobbyAndRoom) {
  for (Scene s : {Scene::Channel, Scene::Match, Scene::Shop}) {
    scene = s;
    press({SDLK_F9});
    EXPECT_EQ(modal, Dialog::None) << static_cast<int>(s);
  }
  // No dialog was opened by the loop above, so the editor seen here comes from this press.
  scene = Scene::Room;
  press({SDLK_F9});
  EXPECT_EQ(modal, Dialog::Macros);
}

TEST_F(FunctionKeysTest, EnterInTheRoomFocusesTheChatLine) {
  scene = Scene::Room;
  in.enter = true;
  functionKeys();
  EXPECT_FALSE(in.enter);  // the scene must not see it
  EXPECT_EQ(focusField, &chatField);

  setFocus(nullptr);
  // With a dialog up, Enter is left in the snapshot for the dialog and the chat line gets no
  // focus.
  openDialog(Dialog::Confirm);
  in.enter = true;
  functionKeys();
  EXPECT_TRUE(in.enter);
  EXPECT_EQ(focusField, nullptr);

  closeDialog();
  // in.enter is still true from the call before, so it is not set again; the lobby leaves it
  // alone.
  scene = Scene::Lobby;
  functionKeys();
  EXPECT_TRUE(in.enter);
}

TEST_F(FunctionKeysTest, F4TogglesDecorationsInLobbyRoomAndMatch) {
  press({SDLK_F4});
  EXPECT_FALSE(showDeco);
  EXPECT_EQ(lastLobbyLine(), "Đã ẩn biểu tượng hội và trang trí trên đầu nhân vật (F4).");
  // The three numbers are showNames, showMyName and showDeco in that order, so hiding the
  // decorations clears the last.
  EXPECT_EQ(zt::readText(home / "hienthi.txt"), "1 1 0\n");
  scene = Scene::Match;
  press({SDLK_F4});
  EXPECT_TRUE(showDeco);
  // In a match the notice goes to the room's chat, in the lobby to the lobby's.
  EXPECT_EQ(chatRoom.back().text, "Đã hiện biểu tượng hội và trang trí trên đầu nhân vật (F4).");
  for (Scene s : {Scene::Channel, Scene::Shop, Scene::Plaza}) {
    scene = s;
    press({SDLK_F4});
    EXPECT_TRUE(showDeco) << static_cast<int>(s);
  }
  scene = Scene::Room;
  // With Alt held, F4 must not toggle anything, as Alt+F4 is the usual key for closing a window.
  in.mod = KMOD_RALT;  // as the input step read it
  press({SDLK_F4});
  EXPECT_TRUE(showDeco);
  openDialog(Dialog::Macros);  // a dialog opened this frame also blocks it
  // Alt is released again, so that the open dialog alone is what stops this press.
  in.mod = 0;
  press({SDLK_F4});
  EXPECT_TRUE(showDeco);
}

TEST_F(FunctionKeysTest, F2AndF3OnlyInAMatch) {
  // Still in the lobby, where neither key may change its flag.
  press({SDLK_F2, SDLK_F3});
  EXPECT_TRUE(showNames);
  EXPECT_TRUE(showMyName);
  scene = Scene::Match;
  press({SDLK_F2});
  EXPECT_FALSE(showNames);
  EXPECT_EQ(chatRoom.back().text, "Đã ẩn tên người chơi khác (F2).");
  press({SDLK_F3});
  EXPECT_FALSE(showMyName);
  EXPECT_EQ(chatRoom.back().text, "Đã ẩn tên và mũi tên nhân vật của mình (F3).");
  EXPECT_EQ(zt::readText(home / "hienthi.txt"), "0 0 1\n");
  // Both keys in one frame add two chat lines, F2's first, which is why it is looked for second
  // from the end.
  press({SDLK_F2, SDLK_F3});
  EXPECT_TRUE(showNames);
  EXPECT_TRUE(showMyName);
  EXPECT_EQ(chatRoom[chatRoom.size() - 2].text, "Đã hiện tên người chơi khác (F2).");
  EXPECT_EQ(chatRoom.back().text, "Đã hiện tên và mũi tên nhân vật của mình (F3).");
  // Both flags are true by now, so an F2 that got past the result dialog would show as showNames
  // false.
  openDialog(Dialog::MatchResult);
  press({SDLK_F2});
  EXPECT_TRUE(showNames);
}

TEST_F(FunctionKeysTest, DisplayFileIsReadOnceOnTheFirstFrame) {
  displayFlagsLoaded = false;
  // Only two numbers: showNames and showMyName are read from them, and showDeco, which has none,
  // keeps the true that SetUp gave it.
  zt::writeText(home / "hienthi.txt", "0 1");
  scene = Scene::Login;  // even on the login screen
  functionKeys();
  EXPECT_TRUE(displayFlagsLoaded);
  EXPECT_FALSE(showNames);
  EXPECT_TRUE(showMyName);
  EXPECT_TRUE(showDeco);
  // Reading this would turn showNames on and showMyName off. Both stay as they were, because
  // displayFlagsLoaded is already set.
  zt::writeText(home / "hienthi.txt", "1 0 0");
  functionKeys();
  EXPECT_FALSE(showNames);
  EXPECT_TRUE(showMyName);
}

}  // namespace
