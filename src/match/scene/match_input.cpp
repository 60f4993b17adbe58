// The match keys: bound actions read with a guard against keys the window
// system still reports held after their release was lost, the walking
// direction with the newest held key winning, the chat opening with Enter,
// and the rule that stops the player while something else has the controls.
#include <SDL2/SDL.h>

#include <algorithm>

#include "match/scene/match_scene.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/state/state.h"

uint32_t keyStuckSince[kKeyStates];
bool keyStuckLogged[kKeyStates];
uint32_t stuckKeyCount = 0;
std::vector<int32_t> dirPressOrder;

namespace {

// Before the hardware has once agreed with SDL, this long of disagreement
// means its answers cannot be trusted here.
constexpr uint32_t kUnprovenMs = 1501;

bool isModifierOrCapsLock(int sc) { return (sc >= 224 && sc <= 231) || sc == 57; }

bool scancodeHeld(int sc) {
  if (!keyHeld(sc)) {
    keyStuckSince[sc] = 0;
    keyStuckLogged[sc] = false;
    return false;
  }
  if (isModifierOrCapsLock(sc) || realKeyCheck < 0) return !keyForcedUp[sc];
  const int32_t os = cgKeyStateInit(sc);
  if (os == 1) {
    if (realKeyCheck == 0) {
      realKeyCheck = 1;
      bootLog("phím thật: khớp SDL -> bật chặn phím kẹt");
    }
    keyStuckSince[sc] = 0;
    return true;
  }
  if (os == 0 && realKeyCheck == 1) {
    if (!keyStuckLogged[sc]) {
      keyStuckLogged[sc] = true;
      ++stuckKeyCount;
      bootLog("phím kẹt: " + keyDisplayName(sc) + " — SDL vẫn báo giữ mà máy báo đã nhả (thiếu KEYUP) -> coi như nhả");
    }
    return false;
  }
  if (os == 0) {
    const uint32_t now = nowTicks();
    if (keyStuckSince[sc] == 0) {
      keyStuckSince[sc] = now ? now : 1;
    } else if (now - keyStuckSince[sc] >= kUnprovenMs) {
      realKeyCheck = -1;
      bootLog("phím thật: luôn báo nhả (bị chặn quyền?) -> tắt, dùng dự phòng");
    }
  }
  return !keyForcedUp[sc];
}

void sendDirection() { net.send({{"t", "input"}, {"dx", inDx}, {"dy", inDy}}); }

}  // namespace

bool actionKeyHeld(int action) {
  if (action < 0 || action >= kKeyRows) return false;
  for (int32_t sc : keyMap[static_cast<size_t>(action)]) {
    if (sc < 1 || sc >= kKeyStates) continue;
    if (scancodeHeld(sc)) return true;
  }
  return false;
}

void matchDirectionStep() {
  bool held[4];
  for (int i = 0; i < 4; ++i) held[i] = actionKeyHeld(i) || in.padDir[static_cast<size_t>(i)];
  dirPressOrder.erase(std::remove_if(dirPressOrder.begin(), dirPressOrder.end(),
                                     [&](int32_t a) { return a < 0 || a > 3 || !held[a]; }),
                      dirPressOrder.end());
  for (int32_t i = 0; i < 4; ++i)
    if (held[i] && std::find(dirPressOrder.begin(), dirPressOrder.end(), i) == dirPressOrder.end())
      dirPressOrder.push_back(i);
  static const int32_t kDirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  int32_t dx = 0, dy = 0;
  if (!dirPressOrder.empty()) {
    dx = kDirs[dirPressOrder.back()][0];
    dy = kDirs[dirPressOrder.back()][1];
  }
  if (in.touchX != 0 || in.touchY != 0) {
    dx = in.touchX;
    dy = in.touchY;
  }
  if (itemPanelOpen) dx = dy = 0;
  if (dx == inDx && dy == inDy) return;
  inDx = dx;
  inDy = dy;
  sendDirection();
}

void matchStopMoving() {
  if (inDx == 0 && inDy == 0) return;
  inDx = inDy = 0;
  dirPressOrder.clear();
  sendDirection();
}

bool matchChatOpen() {
  itemPanelEnter = false;
  if (!in.enter || focusField || modal != Dialog::None) return false;
  if (itemPanelOpen) {
    in.enter = false;
    itemPanelEnter = true;
    return false;
  }
  if (panel != Panel::None) return false;
  setFocus(&chatField);
  in.enter = false;
  in.keys.clear();
  dirPressOrder.clear();
  touchStopDirection();
  matchStopMoving();
  pred.active = false;
  return true;
}

bool matchControlsLive(bool frozen) {
  // Whether the keyboard is the match's under an overlay is the frame's
  // router's decision; the snapshot says.
  if (focusField == nullptr && in.keysLive && !frozen) return true;
  matchStopMoving();
  return false;
}
