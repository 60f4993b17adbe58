// The macOS keyboard workarounds: keys stuck after Cmd, a stale Control in
// SDL's modifier state, Control + arrow taking the focus, and the system
// hot keys during a match.
#include <cstdlib>
#include <sstream>

#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"

// Keeps its own record of keys pressed under Cmd and checks SDL's keyboard state against what
// macOS reports. keyTrack takes the key events; when a Cmd key goes up, it marks keys that SDL
// still shows held as forced up. The system functions are looked up once, on first use, and a null
// result selects the fallback. Control + arrow takes two steps: watchCtrlArrow stamps the press
// and ctrlArrowFocusLost consumes the stamp. updateSystemHotKeys derives the wanted hot key mode
// from focus and scene, and setSystemHotKeys passes on only changes.
bool keyForcedUp[kScancodes];
bool keyDownWithCmd[kScancodes];
// Trust in the hardware key state: 1 stops the forced release after Cmd, 0 is undecided, -1 means
// it contradicted a repeating key.
int32_t realKeyCheck = 0;
platform::CgKeyStateFn cgKeyFn = nullptr;
bool cgKeyTried = false;
platform::CgFlagsStateFn cgFlagsFn = nullptr;
bool cgFlagsTried = false;
bool ctrlClickPending = false;
// Tick of the latest Control + arrow press in a match; 0 means none is waiting.
uint32_t ctrlArrowAt = 0;
int32_t ctrlArrowLosses = 0;
bool ctrlNoticeDue = false, ctrlNoticeShown = false, ctrlNoticeOff = false;
// Starts at -1, which equals neither mode, so even a first request for 0 gets through.
int32_t hotKeyMode = -1;
platform::CgsConnectionFn cgsConnFn = nullptr;
platform::CgsHotKeyModeFn cgsHotKeyFn = nullptr;
bool cgsTried = false;

// The index is the mac key code and the value the scancode. A 0 entry can never match, because
// cgKeyStateInit refuses scancodes below 1.
const int32_t macKeyCodes[128] = {
    4,   22,  7,   9,   11,  10,  29,  27,  6,   25,  100, 5,   20,  26,  8,   21,   // mac key codes 0-15
    28,  23,  30,  31,  32,  33,  35,  34,  46,  38,  36,  45,  37,  39,  48,  18,   // mac key codes 16-31
    24,  47,  12,  19,  40,  15,  13,  52,  14,  51,  49,  54,  56,  17,  16,  55,   // mac key codes 32-47
    43,  44,  53,  42,  88,  41,  231, 227, 225, 57,  226, 224, 229, 230, 228, 231,  // mac key codes 48-63
    108, 99,  0,   85,  0,   87,  0,   83,  128, 129, 127, 84,  88,  0,   86,  109,  // mac key codes 64-79
    110, 103, 98,  89,  90,  91,  92,  93,  94,  95,  0,   96,  97,  137, 135, 133,  // mac key codes 80-95
    62,  63,  64,  60,  65,  66,  145, 68,  144, 70,  107, 71,  0,   67,  101, 69,   // mac key codes 96-111
    0,   72,  73,  74,  75,  76,  61,  77,  59,  78,  58,  80,  79,  81,  82,  102,  // mac key codes 112-127
};

namespace {

constexpr uint16_t kMacCmdMods = 0x0C00;
constexpr uint16_t kCtrlMods = 0x00C0;
constexpr uint64_t kCgControlFlag = 0x40000;
constexpr int32_t kCombinedSessionState = 0;

bool isMacCmdKey(int32_t sc) { return sc == 227 || sc == 231; }
bool isArrowKey(int32_t sc) { return sc >= 79 && sc <= 82; }
bool isModifierOrCapsLock(int32_t sc) { return (sc >= 224 && sc <= 231) || sc == 57; }

// After Cmd goes up, keys pressed under it may have lost their key-up:
// those SDL still reports held are treated as released, unless the
// hardware check has proven itself and will tell the truth instead.
void releaseKeysPressedWithCmd() {
  for (int sc = 1; sc < kScancodes; ++sc) {
    if (!keyDownWithCmd[sc]) continue;
    keyDownWithCmd[sc] = false;
    if (realKeyCheck != 1 && platform::sdlKeyDown(sc)) keyForcedUp[sc] = true;
  }
}

}  // namespace

void keyTrack(bool down, int32_t sc, uint16_t mod, bool repeat) {
  if (sc < 1 || sc >= kScancodes) return;
  // Any new event for the key outdates an earlier forced release.
  keyForcedUp[sc] = false;
  if (down) {
    // A repeat leaves the mark of the first press alone, so a key pressed before Cmd is not marked
    // merely for repeating under it.
    if (!repeat && !isMacCmdKey(sc)) keyDownWithCmd[sc] = (mod & kMacCmdMods) != 0;
    // The hardware calling a repeating key released means its answers
    // can't be trusted on this machine.
    if (repeat && (realKeyCheck == 0 || realKeyCheck == 1) && !isModifierOrCapsLock(sc) &&
        cgKeyStateInit(sc) == 0) {
      // At -1 the test above no longer runs, and releaseKeysPressedWithCmd goes back to forcing
      // keys up.
      realKeyCheck = -1;
      bootLog("phím thật: báo nhả lúc đang lặp phím " + keyDisplayName(sc) + " -> tắt, dùng dự phòng");
    }
    return;
  }
  keyDownWithCmd[sc] = false;
  if (isMacCmdKey(sc)) releaseKeysPressedWithCmd();
}

// Returns 1 for held, 0 for released and -1 for no answer. Callers must keep -1 apart from 0, or a
// missing function would look like a released key.
int32_t cgKeyStateInit(int32_t sc) {
  if (!cgKeyTried) {
    cgKeyTried = true;
    if (!getenv("TAFFO_NO_CGKEY")) cgKeyFn = platform::findCgKeyState();
    bootLog(std::string("phím thật (CGEventSourceKeyState): ") +
            (cgKeyFn ? "có" : "KHÔNG có -> dùng dự phòng nghi kẹt sau ⌘"));
  }
  if (!cgKeyFn || sc < 1 || sc >= kScancodes) return -1;
  // The lowest matching code wins: scancode 231 stands at 54 and 63, and 54 is the one asked.
  for (uint16_t code = 0; code < 128; ++code)
    if (macKeyCodes[code] == sc) return cgKeyFn(kCombinedSessionState, code) ? 1 : 0;
  return -1;
}

void watchCtrlArrow(int32_t sc, uint16_t mod) {
  if (scene != Scene::Match || sc < 1 || sc >= kScancodes) return;
  bool hit = false;
  if (sc == 224 || sc == 228) {
    // The two keys may go down in either order. Here Control came second, so the arrows are
    // polled; in the other order the event's modifiers tell.
    for (int arrow = 79; arrow <= 82; ++arrow) hit = hit || platform::sdlKeyDown(arrow);
  } else if (isArrowKey(sc)) {
    hit = (mod & kCtrlMods) != 0;
  }
  if (!hit) return;
  uint32_t now = nowTicks();
  // A tick of 0 is stored as 1, since 0 would read as no press.
  ctrlArrowAt = now ? now : 1;
}

bool ctrlClickCheck() {
  if (!cgFlagsTried) {
    cgFlagsTried = true;
    cgFlagsFn = platform::findCgFlagsState();
  }
  // Without the system function SDL's Control is believed and only the scene decides.
  if (cgFlagsFn && !(cgFlagsFn(kCombinedSessionState) & kCgControlFlag)) {
    platform::setSdlKeyMods(static_cast<uint16_t>(platform::sdlKeyMods() & ~kCtrlMods));
    bootLog("Control kẹt trong SDL (máy báo đã nhả) -> bỏ, bấm chuột trái như thường");
    return false;
  }
  if (scene == Scene::Match) return false;  // in a match a Control-click is a left click
  ctrlClickPending = true;
  return true;
}

void ctrlArrowFocusLost() {
  uint32_t t = ctrlArrowAt;
  ctrlArrowAt = 0;
  // Unsigned subtraction survives the tick counter wrapping: a press at 0xFFFFFF00 and a loss at
  // 100 are 356 apart, within the limit.
  if (t == 0 || static_cast<uint32_t>(nowTicks() - t) > 1000) return;
  ++ctrlArrowLosses;
  const char* tail = ctrlNoticeOff     ? " — đã chọn không hiện lại"
                     : ctrlNoticeShown ? " — đã nhắc lần này"
                                       : " -> hiện hộp nhắc";
  bootLog(std::string("Control + mũi tên trong trận rồi mất tiêu điểm (phím tắt macOS Mission "
                      "Control / đổi Space)") +
          tail);
  if (!ctrlNoticeOff && !ctrlNoticeShown) ctrlNoticeDue = true;
}

void setSystemHotKeys(int32_t block) {
  if (block == hotKeyMode) return;
  if (!cgsTried) {
    cgsTried = true;
    cgsConnFn = platform::findCgsConnection();
    cgsHotKeyFn = platform::findCgsHotKeyMode();
    bootLog(std::string("MacCtrl2: chặn phím tắt hệ thống trong trận ") +
            (cgsConnFn && cgsHotKeyFn ? "SẴN SÀNG" : "KHÔNG CÓ hàm (chỉ còn hộp nhắc)"));
  }
  if (cgsConnFn && cgsHotKeyFn) {
    int32_t rc = cgsHotKeyFn(cgsConnFn(), block);
    // The first call is logged whatever its result, later ones only on an error code.
    if (rc != 0 || hotKeyMode == -1)
      bootLog(std::string("MacCtrl2: ") + (block ? "chặn" : "mở") + " phím tắt hệ thống rc=" +
              std::to_string(rc));
  }
  // Stored even after a failure, so the per-frame caller does not retry until the wanted mode
  // changes.
  hotKeyMode = block;
}

void restoreSystemHotKeys() { setSystemHotKeys(0); }

void updateSystemHotKeys() {
  static bool exitHookSet = false;
  if (!exitHookSet) {
    exitHookSet = true;
    // Registered once; otherwise a normal exit during a match would end with the mode still at 1.
    atexit(restoreSystemHotKeys);
  }
  bool focused = window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS);
  setSystemHotKeys(focused && scene == Scene::Match && !focusField ? 1 : 0);
}

void loadMacCtrl() {
  ctrlNoticeOff = false;
  std::istringstream s;
  long long value;
  if (openSettingsFile(macCtrlPath, "MACCTRL1", s) && s >> value) ctrlNoticeOff = value != 0;
}
