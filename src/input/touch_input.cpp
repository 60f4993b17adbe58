// The on-screen touch controls' finger handling: a stick on the left half
// of the window and two round buttons on the right turn SDL's finger events
// into a stick direction and key presses. Runs inside the event pump.
#include <SDL2/SDL.h>

#include <cmath>

#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"

int32_t touchDirX = 0, touchDirY = 0;
TouchButton touchButtons[2] = {{SDLK_SPACE, "BÓNG"}, {SDLK_LCTRL, "VẬT PHẨM"}};
bool touchSeen = false;
bool pictureTouch = false;
bool touchStickOn = false;
int64_t touchStickFinger = -1;
SDL_FPoint touchStickBase{0, 0}, touchStickPos{0, 0};
TouchTypeFn touchDeviceType = SDL_GetTouchDeviceType;
bool touchTookFinger = false;
bool touchMouseSwallowed = false;

namespace {

// A touch a little outside the drawn disc still counts: fingers are broad.
constexpr float kHitSlack = 1.3f;
// Below this share of the radius the stick is resting under the thumb.
constexpr float kDeadZone = 0.28f;

void recomputeDirection(float R) {
  float dx = touchStickPos.x - touchStickBase.x, dy = touchStickPos.y - touchStickBase.y;
  float L = std::sqrt(dx * dx + dy * dy);
  // The base follows a finger that runs past the rim, so turning back
  // reverses at once instead of first crossing the old centre.
  if (L > R) {
    touchStickBase.x = touchStickPos.x - R * dx / L;
    touchStickBase.y = touchStickPos.y - R * dy / L;
  }
  if (L <= kDeadZone * R) return;
  if (std::fabs(dx) > std::fabs(dy))
    touchDirX = dx > 0 ? 1 : -1;
  else
    touchDirY = dy > 0 ? 1 : -1;
}

bool hits(SDL_FPoint c, float r, SDL_FPoint p) {
  float dx = p.x - c.x, dy = p.y - c.y;
  return dx * dx + dy * dy <= kHitSlack * r * r;
}

void press(TouchButton& b, SDL_FingerID finger) {
  touchTookFinger = true;
  b.finger = finger;
  b.downAt = nowTicks();
  in.keys.push_back(b.key);
}

void fingerDown(const SDL_TouchFingerEvent& f, const TouchLayout& L, SDL_FPoint p, int W) {
  if (hits(L.a, L.ra, p)) {
    press(touchButtons[0], f.fingerId);
    return;
  }
  if (hits(L.b, L.rb, p)) {
    press(touchButtons[1], f.fingerId);
    return;
  }
  if (p.x < W / 2.0f && !touchStickOn) {
    touchTookFinger = true;
    touchStickOn = true;
    touchStickFinger = f.fingerId;
    touchStickBase = touchStickPos = p;
    touchDirX = touchDirY = 0;
    recomputeDirection(L.R);
    return;
  }
  touchDirX = touchDirY = 0;
  if (touchStickOn) recomputeDirection(L.R);
}

void fingerMotion(const SDL_TouchFingerEvent& f, const TouchLayout& L, SDL_FPoint p) {
  touchDirX = touchDirY = 0;
  if (!touchStickOn) return;
  if (f.fingerId == touchStickFinger) touchStickPos = p;
  recomputeDirection(L.R);
}

void fingerUp(const SDL_TouchFingerEvent& f, const TouchLayout& L) {
  if (touchStickOn && f.fingerId == touchStickFinger) {
    touchStickOn = false;
    touchStickFinger = -1;
  }
  for (TouchButton& b : touchButtons)
    if (b.finger == f.fingerId) b.finger = -1;
  touchDirX = touchDirY = 0;
  if (touchStickOn) recomputeDirection(L.R);
}

}  // namespace

TouchLayout touchLayout(int W, int H, int canvasW) {
  TouchLayout L{};
  L.s = H / 600.0f;
  L.margin = static_cast<float>((W - canvasW) / 2);
  L.R = 62 * L.s;
  L.wide = L.margin > 2.2f * L.R;
  const float column = L.wide ? W - L.margin / 2 : W - 95 * L.s;
  L.a = {column, H - 150 * L.s};
  L.ra = 58 * L.s;
  L.b = {L.wide ? column : column - 10 * L.s, H - 300 * L.s};
  L.rb = 40 * L.s;
  L.stick = {L.wide ? L.margin / 2 : 110 * L.s, H - 150 * L.s};
  return L;
}

bool touchControlsWanted() {
  return (scene == Scene::Match || (scene == Scene::Picture && pictureTouch)) && modal != Dialog::MatchResult;
}

void touchStopDirection() { touchDirX = touchDirY = in.touchX = in.touchY = 0; }

void touchReleaseAll() {
  touchStickOn = false;
  touchStickFinger = -1;
  for (TouchButton& b : touchButtons) b.finger = -1;
  touchStopDirection();
}

void touchEvent(const SDL_Event& e) {
  const SDL_TouchFingerEvent& f = e.tfinger;
  // Trackpads send finger events too; only a touch screen drives the controls.
  if (touchDeviceType(f.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  touchSeen = true;
  if (!touchControlsWanted()) {
    touchStickOn = false;
    touchDirX = touchDirY = 0;
    return;
  }
  int W = 0, H = 0;
  if (!renderer || SDL_GetRendererOutputSize(renderer, &W, &H) != 0) return;
  const TouchLayout L = touchLayout(W, H, canvasRect.w);
  const SDL_FPoint p{f.x * W, f.y * H};
  if (e.type == SDL_FINGERDOWN)
    fingerDown(f, L, p, W);
  else if (e.type == SDL_FINGERMOTION)
    fingerMotion(f, L, p);
  else if (e.type == SDL_FINGERUP)
    fingerUp(f, L);
}
