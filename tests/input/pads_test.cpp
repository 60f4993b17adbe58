// Game controllers: padmap.txt, activation, stick and D-pad movement, the
// pad functions and button capture.
#include <gtest/gtest.h>

#include "match/match.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Feeds controller events into the pad code and checks the keys it queues in the input snapshot,
// the held directions and the saved mapping. A press is first recorded in padPresses; hand() then
// offers it to a running capture, asks whether it opens the options and finally lets it act. Stick
// events count only for a controller that is active and whose axis has been seen near its centre.
// PadTest uses ids with no device behind them, while VirtualPadTest has SDL create a controller.
// These key codes are SDL scancodes with bit 30 set: Left is scancode 80, hex 50.
constexpr int32_t kLeftKey = 0x40000050, kRightKey = 0x4000004F, kUpKey = 0x40000052;
// Buttons 0 to 13 use SDL's controller numbering. SDL reports triggers as axes, so 22 is the pad
// code's own button number for the right one.
constexpr int kPadA = 0, kPadB = 1, kDpadUp = 11, kDpadLeft = 13, kRightTrigger = 22;

class PadTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    setupLogs();
    padmapPath = (settingsDir() / "padmap.txt").string();
    // With no file in the fresh directory this restores the default buttons, layout 0 and padOff
    // false, undoing what the last test changed.
    loadPadMap();
    padReleaseAll();
    padCaptureRow = -1;
    in = InputSnapshot{};
    toastText.clear();
    scene = Scene::Match;
    closeDialog();
    closePanel();
    setFocus(nullptr);
  }
  // A controller that was activated with its stick centred.
  void activeFake(int32_t id = 7) {
    // No SDL controller is opened for this id, so it suits the event functions but nothing that
    // has to read the device.
    padActive.insert(id);
    // One bit for each axis, 1 for x and 2 for y. A cleared bit means that axis is ignored until
    // it returns to the centre.
    padCentred[id] = 3;
  }
  // Hands the recorded presses out as the router does while nothing takes
  // the keys from the scene, or from the controller settings.
  void hand() {
    for (int32_t b : padPresses) {
      // A press taken by the capture must not also act as a function.
      if (padCaptureTakes(b)) continue;
      // Asked before the press acts, and the answer is passed on, so the same press doesn't also
      // act as Escape.
      const bool opens = padOpensOptions(b);
      optionsAsked = optionsAsked || opens;
      padPressAct(b, opens);
    }
    // Without this the next call would play the old presses again.
    padPresses.clear();
  }
  void press(int32_t b) {
    padButton(b, true);
    hand();
  }
  // The controller settings wait for a button for function `row`.
  void capture(int32_t row) {
    switchDialog(Dialog::PadSettings);
    padCaptureRow = row;
  }
  std::string bootLogText() { return zt::readText(settingsDir() / "boot.txt"); }
  bool optionsAsked = false;
  // Tells one queued press from several, which a simple search would not.
  int count(int32_t key) { return static_cast<int>(std::count(in.keys.begin(), in.keys.end(), key)); }
};

// The line holds the tag, layout, number of buttons, the buttons, then OFF and a flag. Buttons not
// listed keep their defaults. A layout outside 0 to 2 becomes 0, and a button outside -1 to 22
// becomes -1, unassigned. Without a button count even the layout is not taken: "PADMAP1 1" yields
// layout 0.
TEST_F(PadTest, FileIsReadAsFarAsItGoes) {
  using P = PadTable;
  struct Case {
    const char* content;  // null: no file
    int32_t layout;
    PadTable buttons;
    bool off;
  } cases[] = {
      {nullptr, 0, kDefaultPadButtons, false},
      {"PADMAP1 1 13 0 1 2 3 -1 -1 -1 -1 9 10 -1 6 4 OFF 1", 1, kDefaultPadButtons, true},
      {"PADMAP1 0 2 5 7", 0, P{5, 7, 2, 3, -1, -1, -1, -1, 9, 10, -1, 6, 4}, false},
      {"PADMAP1 0 2 5 7 OFF 1", 0, P{5, 7, 2, 3, -1, -1, -1, -1, 9, 10, -1, 6, 4}, true},
      // The OFF word is read only after all announced buttons.
      {"PADMAP1 0 3 5 7 OFF 1", 0, P{5, 7, 2, 3, -1, -1, -1, -1, 9, 10, -1, 6, 4}, false},
      {"PADMAP1 7 1 23", 0, P{-1, 1, 2, 3, -1, -1, -1, -1, 9, 10, -1, 6, 4}, false},
      {"PADMAP1 2 2 -2 22 ON 1", 2, P{-1, 22, 2, 3, -1, -1, -1, -1, 9, 10, -1, 6, 4}, false},
      {"PADMAP2 1 1 5 OFF 1", 0, kDefaultPadButtons, false},
      {"PADMAP1 x", 0, kDefaultPadButtons, false},
      {"PADMAP1 1", 0, kDefaultPadButtons, false},
      {"PADMAP1 2 0 OFF 1", 2, kDefaultPadButtons, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "(no file)");
    std::filesystem::remove(padmapPath);
    if (c.content) zt::writeText(padmapPath, c.content);
    // These three differ from the defaults, so a load that leaves them alone for a missing or
    // broken file fails.
    padLayout = 1;
    padOff = true;
    padButtons.fill(-1);
    loadPadMap();
    EXPECT_EQ(padLayout, c.layout);
    EXPECT_EQ(padButtons, c.buttons);
    EXPECT_EQ(padOff, c.off);
  }
}

TEST_F(PadTest, SavedLine) {
  savePadMap();
  // The full table of 13 is written, unassigned entries as -1, and the flag follows even when it
  // is 0.
  EXPECT_EQ(zt::readText(padmapPath), "PADMAP1 0 13 0 1 2 3 -1 -1 -1 -1 9 10 -1 6 4 OFF 0\n");
  padLayout = 2;
  padOff = true;
  padButtons[12] = 22;
  savePadMap();
  EXPECT_EQ(zt::readText(padmapPath), "PADMAP1 2 13 0 1 2 3 -1 -1 -1 -1 9 10 -1 6 22 OFF 1\n");
  // Reading the line back also shows that trigger number 22 survives the range check.
  loadPadMap();
  EXPECT_EQ(padButtons[12], 22);
  EXPECT_TRUE(padOff);
}

// The direction starts somewhere above 11000 and ends somewhere below 9000, so a stick trembling
// around one value doesn't flicker.
TEST_F(PadTest, StickDirectionNeedsAClearPushAndFadesLate) {
  activeFake();
  struct Step {
    int32_t x;
    bool right;
  } steps[] = {{0, false}, {11000, false}, {12000, true}, {9000, true}, {8000, false}};
  // Order matters: 9000 keeps the direction only because 12000 came before it.
  for (const Step& s : steps) {
    padAxisEvent(7, SDL_CONTROLLER_AXIS_LEFTX, s.x);
    EXPECT_EQ(padStick[1], s.right) << s.x;
    EXPECT_EQ(padDirHeld[1], s.right) << s.x;
  }
  // The key is queued when the direction starts, not for each event while it lasts.
  EXPECT_EQ(count(kRightKey), 1);
}

// An axis counts when ten times its push reaches six times the other one. With y at 30000 the bar
// is 180000: x at 15000 gives 150000 and fails, x at 20000 gives 200000 and passes.
TEST_F(PadTest, TheOtherAxisMustNotDominate) {
  activeFake();
  padAxisEvent(7, SDL_CONTROLLER_AXIS_LEFTY, -30000);
  padAxisEvent(7, SDL_CONTROLLER_AXIS_LEFTX, 15000);  // 10·15000 < 6·30000
  EXPECT_FALSE(padStick[1]);
  EXPECT_TRUE(padStick[2]);
  padAxisEvent(7, SDL_CONTROLLER_AXIS_LEFTX, 20000);  // a diagonal
  EXPECT_TRUE(padStick[1]);
  EXPECT_TRUE(padStick[2]);
  // The lowest value an axis can have; its positive counterpart does not fit in 16 bits. The jump
  // from right to left skips the centre, so one event must end one direction and start the other.
  padAxisEvent(7, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  EXPECT_TRUE(padStick[0]);
  EXPECT_FALSE(padStick[1]);
}

TEST_F(PadTest, StickOffCentreAtActivationIsIgnoredUntilItComesBack) {
  activeFake();
  padCentred[7] = 2;  // y was centred, x was not
  padAxisEvent(7, SDL_CONTROLLER_AXIS_LEFTX, 20000);
  EXPECT_FALSE(padStick[1]);
  // The ignored value is not even stored, so it can't weigh against the other axis.
  EXPECT_EQ(padAxisX, 0);
  // 3000 is close enough to the centre to set the missing bit; the same push then counts.
  padAxisEvent(7, SDL_CONTROLLER_AXIS_LEFTX, 3000);
  padAxisEvent(7, SDL_CONTROLLER_AXIS_LEFTX, 20000);
  EXPECT_TRUE(padStick[1]);
  EXPECT_EQ(padAxisX, 20000);
}

TEST_F(PadTest, AxisEventsOfInactiveOrSwitchedOffPadsAreIgnored) {
  padAxisEvent(7, SDL_CONTROLLER_AXIS_LEFTX, 20000);
  activeFake(8);
  // Another controller being active doesn't let this one through.
  padAxisEvent(7, SDL_CONTROLLER_AXIS_LEFTX, 20000);
  EXPECT_FALSE(padStick[1]);
  // An ignored event must not make its controller the last one used.
  EXPECT_EQ(lastPadId, -1);
  padOff = true;
  padAxisEvent(8, SDL_CONTROLLER_AXIS_LEFTX, 20000);
  EXPECT_FALSE(padStick[1]);
  padOff = false;
  // The pad stayed active while switched off, so it works again without a new activation.
  padAxisEvent(8, SDL_CONTROLLER_AXIS_LEFTX, 20000);
  EXPECT_TRUE(padStick[1]);
  EXPECT_EQ(lastPadId, 8);
}

// The press needs more than 16384 and the release less than 12000. Between the two the last state
// stays: 13000 is still down after 20000, while 16000 after the release is still up.
TEST_F(PadTest, TriggerPressesAndReleasesWithHysteresis) {
  activeFake();
  padButtons[0] = kRightTrigger;
  struct Step {
    int32_t value;
    bool down;
  } steps[] = {{16384, false}, {20000, true}, {13000, true}, {12000, true}, {11999, false}, {16000, false}};
  for (const Step& s : steps) {
    padAxisEvent(7, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, s.value);
    hand();
    EXPECT_EQ(padBtnDown[kRightTrigger], s.down) << s.value;
  }
  // The whole pull queued one key, although several events arrived while the trigger was down.
  EXPECT_EQ(count(' '), 1);
}

TEST_F(PadTest, DpadMovesUnlessTheLayoutGivesItToTheStick) {
  press(kDpadLeft);
  EXPECT_EQ(count(kLeftKey), 1);
  EXPECT_TRUE(padDirHeld[0]);
  padButton(kDpadLeft, false);
  EXPECT_FALSE(padDirHeld[0]);

  in.keys.clear();
  padLayout = 1;  // stick only: the D-pad is an ordinary button
  padButtons[0] = kDpadUp;
  press(kDpadUp);
  // Function 0 queues a space; no arrow key may come with it.
  EXPECT_EQ(in.keys, std::vector<int32_t>{' '});
  EXPECT_FALSE(padDirHeld[2]);

  in.keys.clear();
  // The button has to go up first, or the press further down would count as still held and queue
  // nothing.
  padButton(kDpadUp, false);
  padLayout = 2;  // D-pad only: the stick does not move
  activeFake();
  padAxisEvent(7, SDL_CONTROLLER_AXIS_LEFTY, -30000);
  // The stick is still followed in this layout, but it doesn't reach the held directions.
  EXPECT_TRUE(padStick[2]);
  EXPECT_FALSE(padDirHeld[2]);
  press(kDpadUp);
  // A single Up key, from the D-pad; the stick added none.
  EXPECT_EQ(in.keys, std::vector<int32_t>{kUpKey});
}

TEST_F(PadTest, FunctionsQueueTheirKeys) {
  // Function n sits on button n, so the button numbers in the cases are function numbers too.
  // Functions 2 to 7 queue '1' to '6', while 8 and 9 queue no key and step the item by -1 and +1.
  // The last two are unassigned, and button 20 serves no function.
  padButtons = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -1};
  struct Case {
    int button;
    std::vector<int32_t> keys;
    int32_t itemStep;
  } cases[] = {
      {0, {' '}, 0},        {1, {0x400000E0}, 0}, {2, {'1'}, 0},        {7, {'6'}, 0},
      {8, {}, -1},          {9, {}, 1},           {10, {0x400000E2}, 0}, {20, {}, 0},
  };
  for (const Case& c : cases) {
    in.keys.clear();
    padItemStep = 0;
    press(c.button);
    press(c.button);  // held, not a new press
    // Needed so that a later press of this button would count as new.
    padButton(c.button, false);
    EXPECT_EQ(in.keys, c.keys) << c.button;
    EXPECT_EQ(padItemStep, c.itemStep) << c.button;
  }
}

TEST_F(PadTest, OneButtonMayServeSeveralFunctions) {
  padButtons[2] = kPadA;
  press(kPadA);
  // The keys come in the order of the function table, whatever the button number.
  EXPECT_EQ(in.keys, (std::vector<int32_t>{' ', '1'}));
}

TEST_F(PadTest, OptionsButtonDependsOnWhereThePlayerIs) {
  // The default button of function 11, as the saved line shows.
  constexpr int kStart = 6;
  TextField field;
  struct Case {
    const char* what;
    Scene scene;
    Dialog modal;
    bool focus, picker;
    // What the router would open. It is compared with optionsAsked, since the pad code itself
    // leaves the dialog unchanged.
    Dialog modalAfter;
    bool escape;
    std::vector<int32_t> keys;
  } cases[] = {
      {"typing", Scene::Lobby, Dialog::None, true, false, Dialog::None, false, {27}},
      {"item picker", Scene::Match, Dialog::None, false, true, Dialog::None, false, {27}},
      {"match", Scene::Match, Dialog::None, false, false, Dialog::Options, false, {}},
      {"match with dialog", Scene::Match, Dialog::Confirm, false, false, Dialog::Confirm, true, {27}},
      {"lobby", Scene::Lobby, Dialog::None, false, false, Dialog::None, true, {27}},
  };
  for (const Case& c : cases) {
    in = InputSnapshot{};
    scene = c.scene;
    switchDialog(c.modal);
    setFocus(c.focus ? &field : nullptr);
    itemPanelOpen = c.picker;
    press(kStart);
    padButton(kStart, false);
    // Only the router opens the dialog; the pad says when it would.
    EXPECT_EQ(optionsAsked, c.modalAfter == Dialog::Options) << c.what;
    EXPECT_EQ(modal, c.modal) << c.what;
    // hand() only ever adds to this flag, so without the reset the match case would make the later
    // ones look as if they asked too.
    optionsAsked = false;
    // Key 27 alone goes to the text field or item picker; with a dialog or in the lobby the escape
    // flag is set as well. In a match without a dialog neither is sent, as the options open
    // instead.
    EXPECT_EQ(in.escape, c.escape) << c.what;
    EXPECT_EQ(in.keys, c.keys) << c.what;
  }
}

// Enter opens the chat and key 27 closes it. Another focused field, a dialog or another scene
// makes the button do nothing, so it can't send Enter to the wrong place.
TEST_F(PadTest, ChatButtonOpensOrClosesTheMatchChat) {
  constexpr int kBack = 4;
  TextField other;
  struct Case {
    const char* what;
    Scene scene;
    Dialog modal;
    TextField* focus;
    bool enter;
    std::vector<int32_t> keys;
  } cases[] = {
      {"match", Scene::Match, Dialog::None, nullptr, true, {}},
      {"chat open", Scene::Match, Dialog::None, &chatField, false, {27}},
      {"other field", Scene::Match, Dialog::None, &other, false, {}},
      {"dialog", Scene::Match, Dialog::Options, nullptr, false, {}},
      {"lobby", Scene::Lobby, Dialog::None, nullptr, false, {}},
  };
  for (const Case& c : cases) {
    in = InputSnapshot{};
    scene = c.scene;
    switchDialog(c.modal);
    setFocus(c.focus);
    press(kBack);
    padButton(kBack, false);
    EXPECT_EQ(in.enter, c.enter) << c.what;
    EXPECT_EQ(in.keys, c.keys) << c.what;
  }
}

TEST_F(PadTest, CaptureSwapsButtonsAndSaves) {
  capture(0);  // "Đặt bóng" wants B, which "Dùng vật phẩm" holds
  press(kPadB);
  EXPECT_EQ(padButtons[0], kPadB);
  // The function that loses its button receives the old one of the changed function, so neither
  // ends up without a button.
  EXPECT_EQ(padButtons[1], kPadA);
  EXPECT_EQ(padCaptureRow, -1);
  EXPECT_TRUE(in.keys.empty());  // the press was the capture, not a function
  // The file is written as soon as the capture ends, without a separate save.
  EXPECT_EQ(zt::readText(padmapPath), "PADMAP1 0 13 1 0 2 3 -1 -1 -1 -1 9 10 -1 6 4 OFF 0\n");
}

TEST_F(PadTest, DpadCanBeCapturedOnlyWhenTheStickMoves) {
  // Layout 0 comes first, where stick and D-pad both move the player.
  capture(4);
  press(kDpadUp);
  EXPECT_EQ(toastText, "D-pad đang dùng để di chuyển — chọn Di chuyển: Cần trái để gán D-pad.");
  EXPECT_EQ(padCaptureRow, 4);
  EXPECT_FALSE(padDirHeld[2]);
  // A held button makes no new press, so each attempt needs a release before it.
  padButton(kDpadUp, false);
  padLayout = 2;
  press(kDpadUp);
  // A refused button leaves the capture waiting, so the player can press another.
  EXPECT_EQ(padCaptureRow, 4);
  padButton(kDpadUp, false);
  padLayout = 1;
  press(kDpadUp);
  EXPECT_EQ(padCaptureRow, -1);
  EXPECT_EQ(padButtons[4], kDpadUp);
}

// The capture takes presses, not releases. If it swallowed this release, the player would keep
// walking left after the settings close.
TEST_F(PadTest, DirectionHeldIntoACaptureEndsOnItsRelease) {
  press(kDpadLeft);
  capture(3);
  padButton(kDpadLeft, false);
  EXPECT_FALSE(padDpad[0]);
  EXPECT_FALSE(padDirHeld[0]);
  EXPECT_EQ(padCaptureRow, 3);
}

TEST_F(PadTest, CaptureWaitsForANewPress) {
  press(kPadB);  // held before the capture began
  in.keys.clear();
  capture(3);
  // The button has been down all along, so this is no new press and the capture keeps waiting.
  // After the release the same button is accepted.
  press(kPadB);
  padButton(kPadB, false);
  EXPECT_EQ(padCaptureRow, 3);
  press(kPadB);
  EXPECT_EQ(padButtons[3], kPadB);
  EXPECT_TRUE(in.keys.empty());
}

// A controller made by SDL itself, so the device events run for real.
class VirtualPadTest : public PadTest {
 protected:
  void SetUp() override {
    PadTest::SetUp();
    // An assertion, since the pad code can't be tested without SDL's controller part.
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override {
    // The controllers belong to SDL and have to be closed before SDL_Quit; after it the pointers
    // in pads would be dead.
    for (auto& [id, c] : pads) SDL_GameControllerClose(c);
    pads.clear();
    padActive.clear();
    padCentred.clear();
    SDL_Quit();
    PadTest::TearDown();
  }
  // Returns SDL's device index, or -1 on failure. The index isn't the instance id by which pads,
  // events and removal know the controller, so tests read the id from pads.
  int attach(const char* name) {
    SDL_VirtualJoystickDesc d{};
    // SDL refuses a description whose version doesn't match.
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = name;
    return SDL_JoystickAttachVirtualEx(&d);
  }
  // Pushes the virtual stick so that the controller reports it.
  void setAxis(int32_t id, int axis, int16_t v) {
    SDL_JoystickSetVirtualAxis(SDL_GameControllerGetJoystick(pads.at(id)), axis, v);
    // A virtual axis value reaches the controller only on an update, so without this the pad code
    // would read the old one.
    SDL_GameControllerUpdate();
  }
};

// Plugging in opens the controller but leaves it inactive. The first button activates it, and only
// then do its axes count.
TEST_F(VirtualPadTest, PluggedInPadWaitsForItsFirstButton) {
  int index = attach("Tay Test");
  ASSERT_GE(index, 0) << SDL_GetError();
  ASSERT_TRUE(SDL_IsGameController(index));
  padDeviceAdded(index);
  ASSERT_EQ(pads.size(), 1u);
  int32_t id = pads.begin()->first;
  EXPECT_EQ(lastPadId, id);
  EXPECT_EQ(toastText,
            "Đã nối tay cầm: Tay Test — bấm 1 nút để dùng · Tùy chọn › Tay cầm để đổi nút / tắt.");
  EXPECT_NE(bootLogText().find("tay cầm: nối Tay Test · loại "), std::string::npos);
  EXPECT_NE(bootLogText().find(" — chờ bấm 1 nút để kích hoạt"), std::string::npos);

  padAxisEvent(id, SDL_CONTROLLER_AXIS_LEFTX, 30000);  // not active yet
  EXPECT_FALSE(padStick[1]);
  padButtonEvent(id, kPadA, true);
  hand();  // the activating press already acts
  // Activation also looks at the stick: the log line below records it as centred.
  EXPECT_TRUE(padActive.count(id));
  EXPECT_EQ(in.keys, std::vector<int32_t>{' '});
  EXPECT_NE(bootLogText().find("tay cầm: kích hoạt (nút 0) · cần trái x=0 y=0\r\n"), std::string::npos);

  // Each device gets one entry; a second one would open the controller twice.
  padDeviceAdded(index);  // the same device again is not opened twice
  EXPECT_EQ(pads.size(), 1u);
}

TEST_F(VirtualPadTest, ActivatingWithTheStickPushedIgnoresIt) {
  int index = attach("Tay Test");
  padDeviceAdded(index);
  int32_t id = pads.begin()->first;
  // The real stick position has to be set, because activation reads it from the device rather than
  // from earlier events.
  setAxis(id, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  padButtonEvent(id, kPadA, true);
  hand();
  EXPECT_NE(bootLogText().find("cần trái x=30000 y=0 (LỆCH: bỏ qua trục tới khi về giữa)"),
            std::string::npos);
  in.keys.clear();
  // This axis was off centre at activation, so its push is dropped until the 0 below arrives.
  padAxisEvent(id, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  EXPECT_TRUE(in.keys.empty());
  padAxisEvent(id, SDL_CONTROLLER_AXIS_LEFTX, 0);
  padAxisEvent(id, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  EXPECT_EQ(in.keys, std::vector<int32_t>{kRightKey});
}

TEST_F(VirtualPadTest, SwitchedOffPadsAreOpenedButIgnored) {
  padOff = true;
  int index = attach("Tay Test");
  padDeviceAdded(index);
  // The controller is opened and logged even while pads are off, but the player gets no message
  // and its buttons don't activate it.
  ASSERT_EQ(pads.size(), 1u);
  EXPECT_EQ(toastText, "");
  EXPECT_NE(bootLogText().find("(tay cầm đang TẮT trong Tùy chọn)"), std::string::npos);
  padButtonEvent(pads.begin()->first, kPadA, true);
  hand();
  EXPECT_TRUE(padActive.empty());
  EXPECT_TRUE(in.keys.empty());
}

// Each device claims to be a game controller, so only its name can give it away. The match has to
// cover short forms such as KBD.
TEST_F(VirtualPadTest, KeyboardsAndMiceAreNotPads) {
  for (const char* name : {"USB Keyboard", "Magic Mouse", "Apple TV Remote", "Wireless KBD"}) {
    int index = attach(name);
    padDeviceAdded(index);
    EXPECT_TRUE(pads.empty()) << name;
  }
  EXPECT_NE(bootLogText().find("tay cầm: BỎ QUA (không phải tay cầm: bàn phím / chuột) — USB Keyboard"),
            std::string::npos);
  EXPECT_EQ(toastText, "");
}

TEST_F(VirtualPadTest, UnpluggingReleasesEverything) {
  int index = attach("Tay Test");
  padDeviceAdded(index);
  int32_t id = pads.begin()->first;
  padButtonEvent(id, kPadA, true);
  hand();
  padButtonEvent(id, kDpadLeft, true);
  hand();
  capture(2);
  // An id that isn't in pads must leave the held direction of the connected one alone.
  padDeviceRemoved(id + 100);  // unknown: nothing
  EXPECT_TRUE(padDirHeld[0]);
  padDeviceRemoved(id);
  EXPECT_TRUE(pads.empty());
  EXPECT_TRUE(padActive.empty());
  // No release events come from a controller that is gone, so removal has to clear the directions
  // and buttons itself, or the player would walk on.
  EXPECT_FALSE(padDirHeld[0]);
  EXPECT_FALSE(padDpad[0]);
  EXPECT_FALSE(padBtnDown[kPadA]);
  // The waiting capture ends as well, as the controller that should answer it is gone.
  EXPECT_EQ(padCaptureRow, -1);
  EXPECT_EQ(toastText, "Đã ngắt tay cầm.");
  EXPECT_NE(bootLogText().find("tay cầm: rút ra"), std::string::npos);
}

}  // namespace
