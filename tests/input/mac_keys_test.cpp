// The macOS keyboard workarounds: stuck keys after Cmd, the hardware key
// check, Control-click, Control + arrow focus loss, system hot keys and
// macctrl.txt. Fake hardware calls stand in where the system has none.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/keystate.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Scripts key events, clicks and focus losses, then checks the input globals, the calls that the
// fakes recorded and the lines written to boot.txt. A test that installs kFakeMac gets its
// hardware answers from the hw variables; a test that doesn't takes the path where the system
// calls are absent. The fakes are plain functions and can't capture a fixture, so their state
// lives at file level and SetUp resets it. Key numbers passed to the input code are SDL scancodes,
// while the fake key check receives Apple key codes.
constexpr int kA = 4, kLeftCmd = 227, kLeft = 80, kLeftCtrl = 224;

// What the fake hardware reports.
bool hwKeyDown = false;
// Modifier mask from the fake hardware. Zero means no modifier is down; the Control-click test
// uses 0x40000 for a held Control.
uint64_t hwFlags = 0;
// Result of the fake hot key call. Anything but 0 counts as a failure and gets logged.
int32_t hwHotKeyRc = 0;
// Connection and mode of each hot key call, in call order, so a skipped or doubled switch shows
// up.
std::vector<std::pair<int32_t, int32_t>> hotKeyCalls;
// Shows both which code a scancode was turned into and, when empty, that the hardware was not
// asked at all.
std::vector<uint16_t> keyCodesAsked;

bool fakeKeyState(int32_t, uint16_t code) {
  keyCodesAsked.push_back(code);
  return hwKeyDown;
}
uint64_t fakeFlags(int32_t) { return hwFlags; }
// An arbitrary number that must come back as the first half of each pair in hotKeyCalls.
int32_t fakeConnection() { return 42; }
int32_t fakeHotKeyMode(int32_t conn, int32_t mode) {
  hotKeyCalls.push_back({conn, mode});
  return hwHotKeyRc;
}

// The initialisers are positional, so they must follow the member order of MacKeyFns.
const platform::MacKeyFns kFakeMac{fakeKeyState, fakeFlags, fakeConnection, fakeHotKeyMode};

// Sets SDL's own idea of a held key. keyTrack does not change it, so a test can make the two
// disagree, as they do when a key-up gets lost.
void sdlHeld(int sc, bool held) { zt::holdSdlKey(sc, held); }

class MacKeysTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    setupLogs();
    // A variable set in the developer's shell would otherwise keep the key check unloaded and fail
    // the tests that use the fake.
    unsetenv("TAFFO_NO_CGKEY");
    hwKeyDown = false;
    hwFlags = 0;
    hwHotKeyRc = 0;
    hotKeyCalls.clear();
    keyCodesAsked.clear();
    scene = Scene::Lobby;
  }
  // The installed calls, the environment, SDL's held keys and its modifiers belong to the process
  // and would leak into the next test. Only kA and kLeft are let go here, so a test that holds
  // another key must add it.
  void TearDown() override {
    platform::setMacKeyFnsForTest(nullptr);
    unsetenv("TAFFO_NO_CGKEY");
    for (int sc : {kA, kLeft}) sdlHeld(sc, false);
    SDL_SetModState(KMOD_NONE);
    DataDirTest::TearDown();
  }
  std::string bootLogText() { return zt::readText(settingsDir() / "boot.txt"); }
  bool logged(const std::string& s) { return bootLogText().find(s) != std::string::npos; }
  // Counts hits by restarting the search one character after each, for messages that must appear
  // once however often the check runs.
  size_t timesLogged(const std::string& s) {
    std::string t = bootLogText();
    size_t n = 0;
    for (size_t at = t.find(s); at != std::string::npos; at = t.find(s, at + 1)) ++n;
    return n;
  }
};

// The arguments of keyTrack are press or release, scancode, modifiers and repeat. Releasing Cmd is
// the moment of decision: a key marked in keyDownWithCmd that SDL still holds moves to
// keyForcedUp.
TEST_F(MacKeysTest, KeyReleasedUnderCmdIsTreatedAsReleased) {
  keyTrack(true, kLeftCmd, KMOD_LGUI, false);
  keyTrack(true, kA, KMOD_LGUI, false);
  sdlHeld(kA, true);  // its key-up never arrives
  keyTrack(false, kLeftCmd, 0, false);
  EXPECT_TRUE(keyForcedUp[kA]);
  EXPECT_FALSE(keyDownWithCmd[kA]);
  keyTrack(true, kA, 0, false);  // the next press clears the mark
  EXPECT_FALSE(keyForcedUp[kA]);
}

// Each key meets just one of the two conditions: A is held but came before Cmd, Left came with Cmd
// but is not held in SDL.
TEST_F(MacKeysTest, OnlyKeysPressedUnderCmdAndStillHeldAreForcedUp) {
  keyTrack(true, kA, 0, false);  // pressed before Cmd
  sdlHeld(kA, true);
  keyTrack(true, kLeft, KMOD_RGUI, false);  // pressed with Cmd, but SDL saw it go up
  // 231 is the right Cmd key, matching KMOD_RGUI above.
  keyTrack(false, 231, 0, false);
  EXPECT_FALSE(keyForcedUp[kA]);
  EXPECT_FALSE(keyForcedUp[kLeft]);
  // The mark goes even when the key is not forced up, so it can't count again at a later Cmd
  // release.
  EXPECT_FALSE(keyDownWithCmd[kLeft]);
}

TEST_F(MacKeysTest, ProvenHardwareCheckMakesTheFallbackUnneeded) {
  // 1 means the hardware check has proven itself, 0 is undecided and -1 is switched off.
  realKeyCheck = 1;
  keyTrack(true, kA, KMOD_LGUI, false);
  sdlHeld(kA, true);
  keyTrack(false, kLeftCmd, 0, false);
  EXPECT_FALSE(keyForcedUp[kA]);
  EXPECT_FALSE(keyDownWithCmd[kA]);
}

// 512 is one past SDL's last scancode and -1 lies before the first, so using either as an index
// would touch memory outside the key arrays.
TEST_F(MacKeysTest, OutOfRangeScancodesAreIgnored) {
  keyTrack(true, 0, KMOD_LGUI, false);
  keyTrack(true, 512, KMOD_LGUI, false);
  keyTrack(false, -1, 0, false);
  EXPECT_FALSE(keyDownWithCmd[0]);
}

// The check has three answers: 1 down, 0 up and -1 unknown. A caller must not read -1 as released.
TEST_F(MacKeysTest, WithoutTheSystemCallTheCheckHasNoAnswer) {
  EXPECT_EQ(cgKeyStateInit(kA), -1);
  EXPECT_TRUE(cgKeyTried);
  EXPECT_TRUE(logged("phím thật (CGEventSourceKeyState): KHÔNG có -> dùng dự phòng nghi kẹt sau ⌘"));
}

TEST_F(MacKeysTest, EnvironmentSwitchKeepsTheCallUnloaded) {
  platform::setMacKeyFnsForTest(&kFakeMac);
  setenv("TAFFO_NO_CGKEY", "", 1);
  // If the fake were used after all, the answer would be 1 instead of -1.
  hwKeyDown = true;
  EXPECT_EQ(cgKeyStateInit(kA), -1);
  // The second call must reuse the failed lookup, or the log line would appear twice.
  EXPECT_EQ(cgKeyStateInit(kA), -1);
  EXPECT_EQ(cgKeyFn, nullptr);
  EXPECT_EQ(timesLogged("phím thật (CGEventSourceKeyState): KHÔNG có -> dùng dự phòng nghi kẹt sau ⌘"), 1u);
  EXPECT_TRUE(keyCodesAsked.empty());
}

TEST_F(MacKeysTest, HardwareIsAskedByAppleKeyCode) {
  platform::setMacKeyFnsForTest(&kFakeMac);
  hwKeyDown = true;
  EXPECT_EQ(cgKeyStateInit(kA), 1);
  EXPECT_TRUE(logged("phím thật (CGEventSourceKeyState): có"));
  hwKeyDown = false;
  EXPECT_EQ(cgKeyStateInit(kLeft), 0);
  EXPECT_EQ(cgKeyStateInit(88), 0);  // keypad Enter: the first of its two codes
  // A is scancode 4 and Apple code 0, Left is 80 and 123. Keypad Enter, 88, belongs to both 52 and
  // 76, and the lower code is asked.
  EXPECT_EQ(keyCodesAsked, (std::vector<uint16_t>{0, 123, 52}));
  EXPECT_EQ(cgKeyStateInit(300), -1);  // no Apple key for it
  // The table holds 0 for Apple codes without a key, so a search for scancode 0 would find one of
  // those. It has to be refused before the hardware is asked.
  EXPECT_EQ(cgKeyStateInit(0), -1);
  EXPECT_EQ(keyCodesAsked.size(), 3u);
}

// A repeating key must be down, so a repeat that the hardware calls released proves the hardware
// answer wrong.
TEST_F(MacKeysTest, RepeatReportedReleasedSwitchesTheCheckOff) {
  platform::setMacKeyFnsForTest(&kFakeMac);
  keyTrack(true, kLeftCtrl, 0, true);  // modifiers never count
  // 57 is Caps Lock. The fake says released for both keys here, which would switch the check off
  // if they counted.
  keyTrack(true, 57, 0, true);
  EXPECT_EQ(realKeyCheck, 0);
  hwKeyDown = true;
  keyTrack(true, kA, 0, true);
  // An answer that agrees with the repeat leaves the state undecided; it is not promoted to 1
  // here.
  EXPECT_EQ(realKeyCheck, 0);
  hwKeyDown = false;
  keyTrack(true, kA, 0, true);
  EXPECT_EQ(realKeyCheck, -1);
  EXPECT_TRUE(logged("phím thật: báo nhả lúc đang lặp phím A -> tắt, dùng dự phòng"));
  keyCodesAsked.clear();
  keyTrack(true, kA, 0, true);  // off for good: no more questions
  EXPECT_TRUE(keyCodesAsked.empty());
}

TEST_F(MacKeysTest, StaleControlInSdlIsDroppedOnALeftClick) {
  platform::setMacKeyFnsForTest(&kFakeMac);
  // Shift is set as well to show that only the Control bits are removed.
  SDL_SetModState(static_cast<SDL_Keymod>(KMOD_LCTRL | KMOD_LSHIFT));
  hwFlags = 0;  // the hardware says Control is up
  EXPECT_FALSE(ctrlClickCheck());
  EXPECT_EQ(SDL_GetModState(), KMOD_LSHIFT);
  EXPECT_FALSE(ctrlClickPending);
  EXPECT_TRUE(logged("Control kẹt trong SDL (máy báo đã nhả) -> bỏ, bấm chuột trái như thường"));
}

TEST_F(MacKeysTest, RealControlClickIsARightClickOutsideAMatch) {
  platform::setMacKeyFnsForTest(&kFakeMac);
  hwFlags = 0x40000;
  // The match comes first, while nothing is pending yet, so the second check can't pass on a
  // leftover flag.
  scene = Scene::Match;
  EXPECT_FALSE(ctrlClickCheck());
  EXPECT_FALSE(ctrlClickPending);
  scene = Scene::Lobby;
  EXPECT_TRUE(ctrlClickCheck());
  EXPECT_TRUE(ctrlClickPending);
}

// With no hardware answer to contradict it, the click counts as a right click. cgFlagsTried
// records that the lookup was made.
TEST_F(MacKeysTest, WithoutTheFlagsCallAControlClickIsTakenAsMeant) {
  EXPECT_TRUE(ctrlClickCheck());
  EXPECT_TRUE(ctrlClickPending);
  EXPECT_TRUE(cgFlagsTried);
}

TEST_F(MacKeysTest, ControlArrowThenFocusLossAsksForTheNoticeOncePerRun) {
  const std::string head =
      "Control + mũi tên trong trận rồi mất tiêu điểm (phím tắt macOS Mission Control / đổi Space)";
  scene = Scene::Match;
  platform::setTestTicks(5000);
  watchCtrlArrow(kLeft, KMOD_LCTRL);
  EXPECT_EQ(ctrlArrowAt, 5000u);
  // Exactly 1000 ms still counts as caused by the shortcut; the next test shows that 1001 does
  // not.
  platform::advanceTestTicks(1000);
  ctrlArrowFocusLost();
  EXPECT_TRUE(ctrlNoticeDue);
  // The loss uses up the stamp, so one key press can't explain two losses.
  EXPECT_EQ(ctrlArrowAt, 0u);
  EXPECT_TRUE(logged(head + " -> hiện hộp nhắc"));

  ctrlNoticeDue = false;  // what the modal layer does when it opens the notice
  ctrlNoticeShown = true;
  sdlHeld(kLeft, true);
  // The modifier argument is 0 here, so the arrow has to be found in SDL's held keys.
  watchCtrlArrow(kLeftCtrl, 0);  // Control pressed while the arrow is held
  ctrlArrowFocusLost();
  EXPECT_FALSE(ctrlNoticeDue);
  EXPECT_TRUE(logged(head + " — đã nhắc lần này"));

  // ctrlNoticeShown is still true, so the log line below shows that the player's choice is tested
  // before it.
  ctrlNoticeOff = true;
  watchCtrlArrow(kLeft, KMOD_RCTRL);
  ctrlArrowFocusLost();
  EXPECT_FALSE(ctrlNoticeDue);
  EXPECT_TRUE(logged(head + " — đã chọn không hiện lại"));
  // Losses are counted even when no notice is asked for.
  EXPECT_EQ(ctrlArrowLosses, 3);
}

TEST_F(MacKeysTest, FocusLossLongAfterControlArrowIsOrdinary) {
  scene = Scene::Match;
  platform::setTestTicks(5000);
  watchCtrlArrow(kLeft, KMOD_LCTRL);
  platform::advanceTestTicks(1001);
  ctrlArrowFocusLost();
  EXPECT_FALSE(ctrlNoticeDue);
  EXPECT_EQ(ctrlArrowLosses, 0);
  // The expired stamp is cleared too, not just passed over.
  EXPECT_EQ(ctrlArrowAt, 0u);
}

TEST_F(MacKeysTest, OnlyControlArrowInAMatchIsWatched) {
  platform::setTestTicks(0);
  watchCtrlArrow(kLeft, KMOD_LCTRL);  // lobby
  EXPECT_EQ(ctrlArrowAt, 0u);
  scene = Scene::Match;
  watchCtrlArrow(kLeft, 0);       // arrow alone
  watchCtrlArrow(kLeftCtrl, 0);   // Control alone
  watchCtrlArrow(kA, KMOD_LCTRL);  // Control + A
  EXPECT_EQ(ctrlArrowAt, 0u);
  // The same call that was ignored in the lobby now counts, so the zeros above came from the
  // conditions and not from a dead watcher.
  watchCtrlArrow(kLeft, KMOD_LCTRL);
  EXPECT_EQ(ctrlArrowAt, 1u);  // tick 0 is stored as 1: 0 means none
}

TEST_F(MacKeysTest, HotKeysSwitchOnlyWhenTheWishChanges) {
  platform::setMacKeyFnsForTest(&kFakeMac);
  setSystemHotKeys(0);
  setSystemHotKeys(1);
  setSystemHotKeys(1);
  setSystemHotKeys(0);
  // Four requests make three calls. The first 0 does reach the system, because the mode is not yet
  // known to be 0; the repeated 1 is dropped.
  EXPECT_EQ(hotKeyCalls, (std::vector<std::pair<int32_t, int32_t>>{{42, 0}, {42, 1}, {42, 0}}));
  EXPECT_EQ(hotKeyMode, 0);
  EXPECT_EQ(timesLogged("MacCtrl2: chặn phím tắt hệ thống trong trận SẴN SÀNG"), 1u);
  // Only the first switch and failures are logged.
  EXPECT_TRUE(logged("MacCtrl2: mở phím tắt hệ thống rc=0"));
  // The switch to 1 succeeded and was not the first, so it left no result line.
  EXPECT_FALSE(logged("MacCtrl2: chặn phím tắt hệ thống rc="));
  hwHotKeyRc = -5;
  setSystemHotKeys(1);
  EXPECT_TRUE(logged("MacCtrl2: chặn phím tắt hệ thống rc=-5"));
  // The switch to 1 has just failed, yet restoring still asks the system for mode 0.
  restoreSystemHotKeys();
  EXPECT_EQ(hotKeyCalls.back(), (std::pair<int32_t, int32_t>{42, 0}));
}

TEST_F(MacKeysTest, WithoutHotKeyCallsOnlyTheModeIsKept) {
  setSystemHotKeys(1);
  // The wish is stored although no call could carry it out.
  EXPECT_EQ(hotKeyMode, 1);
  EXPECT_TRUE(logged("MacCtrl2: chặn phím tắt hệ thống trong trận KHÔNG CÓ hàm (chỉ còn hộp nhắc)"));
}

TEST_F(MacKeysTest, HotKeysAreFreeWithoutAFocusedMatchWindow) {
  platform::setMacKeyFnsForTest(&kFakeMac);
  // Being in a match is not enough to block the hot keys.
  scene = Scene::Match;  // no window in this test
  updateSystemHotKeys();
  EXPECT_EQ(hotKeyMode, 0);
}

// The tag must match in case and be followed by a number. Any number but 0 means off, so 7 and -1
// both do, and blanks or line breaks around the tag don't matter. Everything else leaves the
// notice on.
TEST_F(MacKeysTest, NoticeChoiceFile) {
  std::string path = (home / "macctrl.txt").string();
  struct Case {
    const char* content;  // null: no file
    bool off;
  } cases[] = {
      {nullptr, false},        {"MACCTRL1 1\n", true}, {"MACCTRL1 0", false}, {"MACCTRL1 7", true},
      {"MACCTRL2 1", false},   {"MACCTRL1", false},    {"MACCTRL1 x", false}, {"macctrl1 1", false},
      {"  MACCTRL1\n-1", true}, {"", false},
  };
  macCtrlPath = path;
  for (const Case& c : cases) {
    std::filesystem::remove(path);
    if (c.content) zt::writeText(path, c.content);
    // Starts from the opposite value, so a load that leaves the flag alone fails, also for the
    // missing file.
    ctrlNoticeOff = !c.off;
    loadMacCtrl();
    EXPECT_EQ(ctrlNoticeOff, c.off) << (c.content ? c.content : "(no file)");
  }
}

// The index is the Apple code and the value the SDL scancode, with 0 for a code without a key,
// such as 66. Left and right modifiers have entries of their own.
TEST(MacKeyCodes, TableMapsAppleCodesToScancodes) {
  struct {
    int code, sc;
  } cases[] = {{0, 4}, {13, 26}, {36, 40}, {49, 44}, {53, 41}, {55, 227}, {59, 224}, {63, 231},
               {66, 0}, {76, 88}, {96, 62}, {123, 80}, {126, 82}, {127, 102}};
  for (const auto& c : cases) EXPECT_EQ(macKeyCodes[c.code], c.sc) << c.code;
}

}  // namespace
