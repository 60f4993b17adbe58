// The options dialog: slider arithmetic, what Cancel restores and OK
// writes, the resolution grid on a fake desktop, and which rows lead where.
#include <gtest/gtest.h>

#include <filesystem>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "modals/modals.h"
#include "modals/settings_dialogs.h"
#include "screens/lobby/lobby.h"
#include "support/modals_fixture.h"
#include "platform/display.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Plays presses, drags, clicks and keys on the options dialog and checks the volumes, the window
// mode, the settings files and the dialog that is open afterwards. The first frame after opening
// saves the current values in optionsState, and Cancel puts those back, so tests set their
// starting values before that frame and change them after it. Volumes reach their file on OK,
// while the window mode and seasonal effects are written at the click. A test display of 1920x1080
// makes the resolution limits the same on every machine.
constexpr int kOriginX = 196;
// Labels are looked up by ink as well as by text, so these must equal the dialog's colours down to
// the alpha. That is how a greyed resolution is told from a selectable one.
constexpr Color kWarnInk{255, 225, 138, 255};
constexpr Color kAutoInk{159, 196, 240, 255};
constexpr Color kGreyedInk{150, 170, 200, 160};
const char* const kHdText =
    "Cỡ này cần Gói nét cao (ảnh x2): game sẽ tự tải ở lần mở sau. Trong lúc đó vẫn chơi được với ảnh thường.";

class OptionsDialog : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/Etc/Dlg_Option", 408, 490, {{20, 40, 90, 255}}},
                {"V/Etc/Dlg_Option_Tab_Normal", 80, 24, {{1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}, {4, 4, 4, 255}}},
                {"V/Etc/Dlg_Option_Tab_Game", 80, 24, {{1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}, {4, 4, 4, 255}}},
                {"V/Etc/Dlg_OptionBt_SetMacro", 60, 20, {{9, 9, 9, 255}, {9, 9, 9, 255}, {9, 9, 9, 255}}},
                {"V/Etc/Dlg_OptionBt_RejectionList", 60, 20, {{9, 9, 9, 255}, {9, 9, 9, 255}, {9, 9, 9, 255}}},
                {"V/Etc/BtCheckBox", 16, 16, {{5, 5, 5, 255}, {5, 5, 5, 255}, {5, 5, 5, 255}, {7, 7, 7, 255}}}});
    // Reset before opening: a latch left open by an earlier test would make this count as the same
    // opening and keep its old values.
    optionsState = {};
    std::filesystem::create_directories(settingsDir());
    // Both files are placed in the test's settings folder, which has to exist before the dialog
    // writes to them.
    volumePath = (settingsDir() / "volume.txt").string();
    windowPath = (settingsDir() / "window.txt").string();
    display.desktop = SDL_Point{1920, 1080};
    display.usable = SDL_Rect{0, 0, 1920, 1080};
    platform::setTestDisplay(&display);
    openDialog(Dialog::Options);
  }
  void TearDown() override {
    // The platform layer holds a pointer to this fixture's display member, so it is taken back
    // before the fixture goes.
    platform::setTestDisplay(nullptr);
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    // The canvas textures belong to the fixture's renderer, which goes next.
    if (canvasTex) SDL_DestroyTexture(canvasTex);
    if (upscaleTex) SDL_DestroyTexture(upscaleTex);
    canvasTex = upscaleTex = nullptr;
    ModalTest::TearDown();
  }
  // A grid label drawn in this ink, at whatever size fits its column.
  static bool labelIn(const std::string& label, Color ink) {
    for (int size = 9; size <= 11; ++size)
      if (zt::textCached(label, size, ink, true)) return true;
    return false;
  }
  static bool greyed(const std::string& label) { return labelIn(label, kGreyedInk); }
  // The frame before the click lets the dialog save its opening values. A failed ASSERT here
  // returns from this helper only; the calling test runs on.
  void openGameTab() {
    frame();
    clickAt(310, 200);
    ASSERT_EQ(optionsState.tab, 1);
  }
  // Starts a drag: the button stays held over the following frames until release(), which ends it
  // with the click flag set.
  void press(int x, int y) {
    nextFrame();
    in.x = x;
    in.y = y;
    in.leftPressed = in.leftHeld = true;
    frame();
  }
  void release() {
    nextFrame();
    in.leftHeld = false;
    in.click = true;
    frame();
  }

  platform::TestDisplay display;
};

TEST_F(OptionsDialog, SliderValueFollowsTheMouseFromOnePixelRightOfTheTrackStart) {
  // The expected values agree with (dx - 1) * 100 / 152, rounded and held to 0..100. A dx of 2
  // gives 0.66, so 1; 76 gives 49.3, so 49; 153 gives exactly 100.
  const struct {
    int dx;  // mouse x - (ox + 207)
    int volume;
  } cases[] = {{-50, 0}, {0, 0}, {1, 0}, {2, 1}, {76, 49}, {152, 99}, {153, 100}, {400, 100}};
  for (const auto& c : cases) EXPECT_EQ(volumeAt(kOriginX + 207 + c.dx, kOriginX), c.volume) << c.dx;
}

// A slider drag whose release is lost with the window's focus is a cancel:
// the volume goes back to what it was at the press.
TEST_F(OptionsDialog, ASliderDragCutByAFocusLossPutsTheVolumeBack) {
  gfx.setMusicVol(70);
  frame();
  press(kOriginX + 250, 54 + 77 + 5);
  nextFrame();
  in.x = kOriginX + 100;
  frame();
  // Proves that the drag had really changed the volume, so that the 70 below comes from the cancel
  // and not from a drag that never began.
  ASSERT_EQ(gfx.musicVol, 0);
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  ASSERT_EQ(SDL_PushEvent(&lost), 1) << SDL_GetError();
  pumpEvents();
  EXPECT_EQ(gfx.musicVol, 70);
  EXPECT_EQ(optionsState.dragged, -1);
  // The pointer is still left of the track; one more frame shows that the ended drag no longer
  // sets the volume to 0.
  nextFrame();
  frame();
  EXPECT_EQ(gfx.musicVol, 70);
}

TEST_F(OptionsDialog, DraggingSetsTheVolumeAtOnceAndEscapeRestoresTheOpeningOnes) {
  gfx.setMusicVol(70);
  gfx.setSfxVol(40);
  frame();
  press(kOriginX + 250, 54 + 77 + 5);  // on the music track
  // 0 is the music slider, -1 no slider.
  EXPECT_EQ(optionsState.dragged, 0);
  nextFrame();
  in.leftHeld = true;
  in.x = kOriginX + 100;  // dragged past the left end
  frame();
  EXPECT_EQ(gfx.musicVol, 0);
  release();
  EXPECT_EQ(optionsState.dragged, -1);
  press(kOriginX + 207 + 153, 54 + 104);  // the effects track's right end
  release();
  EXPECT_EQ(gfx.sfxVol, 100);
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(gfx.musicVol, 70);
  EXPECT_EQ(gfx.sfxVol, 40);
  EXPECT_FALSE(optionsState.open) << "the next opening saves the volumes afresh";
}

TEST_F(OptionsDialog, OkWritesExactlyTheTwoVolumesWhateverTheFileHeld) {
  // The old file has a third number and a word, so an exact match shows that it is replaced as a
  // whole. The volumes are set before the first frame, so OK writes them even when nothing was
  // changed in the dialog.
  zt::writeText(volumePath, "5 6 7 extra\n");
  gfx.setMusicVol(80);
  gfx.setSfxVol(100);
  frame();
  keys(true, false);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(zt::readText(volumePath), "80 100\n");
}

TEST_F(OptionsDialog, F10ClosingKeepsTheLatchSoCancelRestoresTheEarlierOpening) {
  gfx.setMusicVol(60);
  openGameTab();
  // The first frame has already saved 60. If reopening saved again, Cancel would bring back this
  // 20.
  gfx.setMusicVol(20);
  closeDialog();  // F10
  frame();
  openDialog(Dialog::Options);
  frame();
  EXPECT_EQ(optionsState.tab, 1) << "no fresh opening";
  keys(false, true);
  EXPECT_EQ(gfx.musicVol, 60);
}

TEST_F(OptionsDialog, ResolutionsBeyondTheDesktopAreGreyedAndExplained) {
  // 5 is the automatic mode. On a desktop 1080 high, 1200x900 fits and 1600x1200 does not, so
  // automatic settles on 1200x900.
  winMode = 5;
  openGameTab();
  EXPECT_TRUE(drawn("(1200x900)", 10, kAutoInk, false)) << "automatic names its choice";
  EXPECT_TRUE(greyed("1600x1200"));
  EXPECT_TRUE(greyed("2400x1800"));
  EXPECT_TRUE(labelIn("1200x900", kWhite));
  nextFrame();
  in.x = 262 + kOriginX + 4;  // over the 1600x1200 box
  in.y = 230 + 54 + 4;
  frame();
  EXPECT_TRUE(drawn("Màn hình của bạn chỉ chọn được tới 1200x900", 10, kWarnInk, true));
  clickAt(262 + kOriginX + 4, 230 + 54 + 4);
  EXPECT_EQ(winMode, 5) << "a greyed box takes no click";
}

TEST_F(OptionsDialog, AnUnreadableDesktopOffersOnlyTheSmallestSizes) {
  display.desktop.reset();
  // With no desktop size to go by, automatic falls back to 800x600 and even 1200x900 is greyed.
  display.desktopFails = true;
  winMode = 5;
  openGameTab();
  EXPECT_TRUE(drawn("(800x600)", 10, kAutoInk, false));
  EXPECT_TRUE(greyed("1200x900"));
  EXPECT_TRUE(labelIn("800x600", kWhite));
}

TEST_F(OptionsDialog, AScaledWindowWithoutHdArtSaysSoAndCancelPutsTheModeBack) {
  // A real window, kept hidden, lets the end of the test check that its size follows the restored
  // mode and not just winMode.
  window = SDL_CreateWindow("t", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  winMode = 0;
  openGameTab();
  clickAt(177 + kOriginX + 4, 230 + 54 + 4);  // 1200x900
  EXPECT_EQ(winMode, 1);
  EXPECT_EQ(toastText, kHdText);
  EXPECT_EQ(zt::readText(windowPath), "1\n") << "the mode is kept at once";
  // Emptied so that the check after choosing 800x600 shows that the unscaled size gives no notice
  // of its own.
  toastText.clear();
  clickAt(262 + kOriginX + 4, 208 + 54 + 4);  // 800x600
  EXPECT_EQ(winMode, 0);
  EXPECT_EQ(toastText, "");
  clickAt(177 + kOriginX + 4, 230 + 54 + 4);
  keys(false, true);
  EXPECT_EQ(winMode, 0) << "Cancel restores the mode of the opening";
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 800);
}

TEST_F(OptionsDialog, SeasonalEffectsAndFullScreenAreKeptTheMomentTheyChange) {
  seasonFxPath = (settingsDir() / "hieuung_mua.txt").string();
  seasonFxOff = false;
  // lastWindowMode is what leaving full screen returns to: here 0, so the file goes from 3 back to
  // 0.
  winMode = lastWindowMode = 0;
  openGameTab();
  clickAt(470, 356);  // seasonal effects: "Không"
  EXPECT_TRUE(seasonFxOff);
  // The file holds the opposite of seasonFxOff: 0 when the effects are off, 1 when on.
  EXPECT_EQ(zt::readText(seasonFxPath), "0");
  clickAt(377, 356);  // "Có"
  EXPECT_FALSE(seasonFxOff);
  EXPECT_EQ(zt::readText(seasonFxPath), "1");
  clickAt(470, 241);  // window: "Không" is full screen
  EXPECT_EQ(winMode, 3);
  EXPECT_EQ(zt::readText(windowPath), "3\n");
  clickAt(377, 241);  // back to the window it was
  EXPECT_EQ(winMode, 0);
  EXPECT_EQ(zt::readText(windowPath), "0\n");
}

TEST_F(OptionsDialog, RowsLeadToTheirDialogsAndAMatchShowsOnlyFour) {
  channel = json{{"id", 1}};
  // The same heights are clicked in both scenes. In a match, 289, 314 and 339 do nothing and the
  // options stay open, while 364 and 389 still lead to their dialogs.
  const struct {
    Scene scene;
    int y;  // the row's y
    Dialog modalAfter;
  } cases[] = {
      {Scene::Lobby, 289, Dialog::RoomNumber},  {Scene::Lobby, 364, Dialog::PadSettings},
      {Scene::Lobby, 389, Dialog::KeySettings}, {Scene::Match, 289, Dialog::Options},
      {Scene::Match, 314, Dialog::Options},     {Scene::Match, 339, Dialog::Options},
      {Scene::Match, 364, Dialog::PadSettings}, {Scene::Match, 389, Dialog::KeySettings},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.scene)) + " " + std::to_string(c.y));
    scene = c.scene;
    openDialog(Dialog::Options);
    // A case that stays in the options leaves the latch open, so it is cleared to give the next
    // case a fresh opening.
    optionsState = {};
    roomNoField.text = "12";
    frame();
    clickAt(400, c.y);
    EXPECT_EQ(modal, c.modalAfter);
    // Following a row to another dialog ends the opening, so coming back saves the values anew; a
    // dead row leaves it open.
    EXPECT_EQ(optionsState.open, c.modalAfter == Dialog::Options);
    if (c.modalAfter == Dialog::RoomNumber) {
      EXPECT_EQ(roomNoField.text, "");
    }
  }
}

// The room is left with exactly one message and its record dropped before the channel screen takes
// over.
TEST_F(OptionsDialog, ChannelChangeFromARoomLeavesItFirst) {
  scene = Scene::Room;
  room = json{{"code", "R1"}};
  frame();
  clickAt(400, 314);
  EXPECT_EQ(sent("room_leave").size(), 1u);
  EXPECT_TRUE(room.is_null());
  EXPECT_EQ(scene, Scene::Channel);
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(OptionsDialog, TheBlockListOpensOnlyWhileTheServerOffersIt) {
  blockRepOn = false;
  frame();
  clickAt(370, 262);
  EXPECT_EQ(modal, Dialog::Options);
  blockRepOn = true;
  // Leftovers from an earlier visit: opening the list must scroll it to the top, drop the
  // selection and empty the add field.
  brState.listScroll = 4;
  brState.listSelected = 2;
  blockAddField.text = "Vannor";
  clickAt(370, 262);
  EXPECT_EQ(modal, Dialog::BlockList);
  EXPECT_EQ(brState.listScroll, 0);
  EXPECT_EQ(brState.listSelected, -1);
  EXPECT_EQ(blockAddField.text, "");
  EXPECT_TRUE(blockListAsked) << "the list is asked for";
}

TEST_F(OptionsDialog, TheMacroButtonOpensTheMacrosOnTheirCurrentTexts) {
  macros[0] = "Chào cả nhà";
  frame();
  clickAt(370, 235);
  EXPECT_EQ(modal, Dialog::Macros);
  EXPECT_EQ(macroFields[0].text, "Chào cả nhà");
  EXPECT_EQ(focusField, &macroFields[0]);
  // Escape closes the macros to no dialog at all, not back to the options, and releases the focus
  // from the text field.
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(focusField, nullptr);
}

TEST_F(OptionsDialog, LoggingOutEndsTheSessionAndGoesToTheLogin) {
  loggedIn = true;
  sessionPath = (settingsDir() / "session.txt").string();
  // Written first, so that the empty read below shows that logging out wiped the saved session.
  // The latch is closed as well, so the next opening saves its own values.
  zt::writeText(sessionPath, "tok");
  frame();
  clickAt(400, 339);
  EXPECT_FALSE(loggedIn);
  EXPECT_EQ(scene, Scene::Login);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(zt::readText(sessionPath), "");
  EXPECT_FALSE(optionsState.open);
}

}  // namespace
