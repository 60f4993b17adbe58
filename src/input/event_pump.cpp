// The event pump: drains SDL's queue once per frame into the input snapshot
// `in` and the input modules (controllers, text input, touch), collects the
// key presses for the router to hand out, and handles quitting and the
// window events.
#include <algorithm>

#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"

InputSnapshot in;
int32_t pressX = -1, pressY = -1;
uint32_t pressAt = 0;
uint32_t quitNoticeAt = 0;

uint32_t quitAt = 0;
bool quitSlowFade = false;
TextField chatField;
bool itemPanelOpen = false;
int32_t inDx = 0, inDy = 0;

namespace {

// A second quit request this soon after the warning means it.
constexpr uint32_t kQuitConfirmMs = 2001;
// A quit request this long after quitting began cuts the fade short; a
// sooner one is the same request arriving twice.
constexpr uint32_t kQuitAgainMs = 301;
constexpr int32_t kKeypadFlag = 0x40000000;

bool isCmdScancode(int32_t sc) { return sc == SDL_SCANCODE_LGUI || sc == SDL_SCANCODE_RGUI; }

void onQuit(uint32_t now) {
  if (scene == Scene::Match && quitAt == 0 && (quitNoticeAt == 0 || now - quitNoticeAt >= kQuitConfirmMs)) {
    quitNoticeAt = now ? now : 1;
    showNotice("Đang trong trận — bấm Cmd+Q lần nữa để thoát game");
    return;
  }
  if (quitAt != 0) {
    if (now - quitAt >= kQuitAgainMs) running = false;
    return;
  }
  quitAt = now ? now : 1;  // 0 means "not quitting"
  if (scene != Scene::Update) {
    quitSlowFade = true;
    Mix_HaltMusic();
    gfx.play("Ntc_GameEnd");
  } else {
    quitSlowFade = false;
    Mix_FadeOutMusic(200);
  }
}

// Window position to canvas position through the letterbox rectangle.
void mapMouse(int32_t ex, int32_t ey) {
  const SDL_Rect& c = canvasRect;
  // A window without a letterbox yet has no scale to apply.
  if (c.w <= 0 || c.h <= 0) {
    in.x = ex;
    in.y = ey;
    return;
  }
  in.x = static_cast<int32_t>((ex - c.x) * 800.0 / c.w);
  in.y = static_cast<int32_t>((ey - c.y) * 600.0 / c.h);
}

void onButtonDown(const SDL_MouseButtonEvent& b, uint32_t now) {
  if (b.button != SDL_BUTTON_LEFT) return;
  if ((platform::sdlKeyMods() & KMOD_CTRL) && ctrlClickCheck()) {
    mapMouse(b.x, b.y);
    return;
  }
  in.leftHeld = in.leftPressed = true;
  if (b.clicks >= 2) in.doubleClick = true;
  mapMouse(b.x, b.y);
  pressX = in.x;
  pressY = in.y;
  pressAt = now;
}

void onButtonUp(const SDL_MouseButtonEvent& b) {
  if (b.button == SDL_BUTTON_LEFT) {
    if (ctrlClickPending) {
      ctrlClickPending = false;
      in.rightClick = true;
    } else {
      in.click = true;
      in.leftHeld = false;
      dragLetGo();
    }
    mapMouse(b.x, b.y);
  } else if (b.button == SDL_BUTTON_RIGHT) {
    in.rightClick = true;
    mapMouse(b.x, b.y);
  }
}

void onKeyDown(const SDL_KeyboardEvent& k) {
  const int32_t sc = k.keysym.scancode;
  const uint16_t mod = k.keysym.mod;
  const bool repeat = k.repeat != 0;
  keyTrack(true, sc, mod, repeat);
  watchCtrlArrow(sc, mod);
  if (focusField) textKeyNote(k.keysym.sym, mod);
  // Who gets the press is the router's to say, once the frame's layers are known.
  keyPresses.push_back(KeyPress{sc, k.keysym.sym, mod, repeat, in.text.size(), !imeText.empty()});
}

// Everything the player held ends here, as a cancel: keys and buttons
// released while another window had the focus never send their release.
void onFocusLost() {
  ctrlArrowFocusLost();
  in.leftHeld = false;
  // A Control-click waiting for its release would make the next plain
  // click a right click.
  ctrlClickPending = false;
  // A drag whose release is lost undoes itself instead of dropping.
  dragCut();
  itemPanelOpen = false;
  padReleaseAll();
  // A finger on the touch controls lifted meanwhile is not reported either:
  // left holding the stick, it would keep a new finger off it and steer on.
  touchReleaseAll();
  if (scene == Scene::Match && (inDx != 0 || inDy != 0)) {
    inDx = inDy = 0;
    net.send({{"t", "input"}, {"dx", 0}, {"dy", 0}});
  }
}

void onWindowEvent(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      resetRenderScale(renderer);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_SHOWN:
      if (focusField) textFocusGained();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      onFocusLost();
      break;
    default:
      break;
  }
}

void onEvent(const SDL_Event& e, uint32_t now) {
  switch (e.type) {
    case SDL_QUIT:
      onQuit(now);
      break;
    case SDL_WINDOWEVENT:
      onWindowEvent(e.window);
      break;
    case SDL_KEYDOWN:
      onKeyDown(e.key);
      break;
    case SDL_KEYUP:
      keyTrack(false, e.key.keysym.scancode, e.key.keysym.mod, e.key.repeat != 0);
      break;
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT:
    case SDL_TEXTINPUT:
      textEvent(e);
      break;
    case SDL_MOUSEMOTION:
      mapMouse(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      onButtonDown(e.button, now);
      break;
    case SDL_MOUSEBUTTONUP:
      onButtonUp(e.button);
      break;
    case SDL_MOUSEWHEEL:
      in.wheel += e.wheel.y;
      break;
    case SDL_CONTROLLERAXISMOTION:
      padAxisEvent(e.caxis.which, e.caxis.axis, e.caxis.value);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      padButtonEvent(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      padDeviceAdded(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      padDeviceRemoved(e.cdevice.which);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      touchEvent(e);
      break;
    case SDL_RENDER_TARGETS_RESET:
      gfx.lostTargets();
      break;
    case SDL_RENDER_DEVICE_RESET:
      gfx.lostDevice();
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<KeyPress> keyPresses;

bool keyCaptureTakes(const KeyPress& k) {
  if (modal != Dialog::KeySettings || keyCaptureRow < 0) return false;
  if (!k.repeat && (isCmdScancode(k.scancode) || !(k.mod & KMOD_GUI))) rebindKey(k.scancode);
  return true;
}

void queueKeyPress(const KeyPress& k, size_t& textShift) {
  const int32_t code = k.code;
  const bool enterKey = code == SDLK_RETURN || code == SDLK_KP_ENTER;
  if (enterKey) in.enter = true;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) in.escape = true;
  // The picker takes Alt+Enter as its own Enter.
  if (enterKey && !k.repeat && (k.mod & KMOD_ALT) && !(scene == Scene::Match && itemPanelOpen)) {
    winMode = winMode == 3 ? lastWindowMode : 3;
    applyWindowMode(renderer, true);
    in.enter = false;
    itemPanelOpen = false;
    return;
  }
  // With Num Lock off the keypad digits give arrows and Home/End; the
  // match binds them as digits.
  int32_t queued = code;
  if (k.scancode >= SDL_SCANCODE_KP_1 && k.scancode <= SDL_SCANCODE_KP_8) queued = k.scancode | kKeypadFlag;
  if (scene == Scene::Match) {
    if (!focusField) {
      int32_t mapped = queued;
      int32_t how = mapMatchKey(k.scancode, queued, mapped, k.mod);
      if (how < 0) return;
      if (how == 1) queued = mapped;
    }
    if (queued == SDLK_LGUI || queued == SDLK_RGUI) queued = SDLK_LCTRL;
  }
  if (k.repeat && queued != SDLK_BACKSPACE) return;
  in.keys.push_back(queued);
  if (queued == SDLK_BACKSPACE && !k.composing) {
    in.text.insert(std::min(k.textAt + textShift, in.text.size()), 1, '\x08');
    ++textShift;
  }
}

void inputFrameReset() {
  in.click = in.leftPressed = in.doubleClick = in.rightClick = false;
  in.enter = in.escape = false;
  in.wheel = 0;
  in.text.clear();
  in.keys.clear();
  keyPresses.clear();
  padPresses.clear();
  touchTookFinger = false;
  textFrameReset();
  padItemStep = 0;
}

namespace {

bool madeFromTouch(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION: return e.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e.button.which == SDL_TOUCH_MOUSEID;
    default: return false;
  }
}

}  // namespace

void pumpEvents() {
  // SDL makes mouse events from a finger besides its own finger events, and
  // puts them first. They wait for the end of the drain: a finger that an
  // on-screen control took acts through the control alone, not also as a
  // click on what lies under it.
  std::vector<SDL_Event> fromTouch;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (madeFromTouch(e))
      fromTouch.push_back(e);
    else
      onEvent(e, nowTicks());
  }
  for (const SDL_Event& t : fromTouch) {
    if (t.type == SDL_MOUSEBUTTONDOWN && t.button.button == SDL_BUTTON_LEFT) touchMouseSwallowed = touchTookFinger;
    if (touchMouseSwallowed) {
      if (t.type == SDL_MOUSEBUTTONUP && t.button.button == SDL_BUTTON_LEFT) touchMouseSwallowed = false;
      continue;
    }
    onEvent(t, nowTicks());
  }
  // The held keys travel with the snapshot, so that a layer drawn without
  // the keyboard sees none held.
  for (int sc = 0; sc < kScancodes; ++sc) in.held[static_cast<size_t>(sc)] = platform::sdlKeyDown(sc);
  in.mod = platform::sdlKeyMods();
  for (size_t i = 0; i < in.padDir.size(); ++i) in.padDir[i] = padDirHeld[i];
  for (size_t b = 0; b < in.padHeld.size(); ++b) in.padHeld[b] = padBtnDown[b];
  in.touchX = touchDirX;
  in.touchY = touchDirY;
  in.keysLive = true;
}

int32_t inputLayerNow = -1;

namespace {

// Set when the map below is gone at exit, so a box that outlives it has no
// entry to leave. The mark is made before the map and so goes after it.
bool fieldLayersGone = false;
struct FieldLayersGoneMark {
  ~FieldLayersGoneMark() { fieldLayersGone = true; }
} fieldLayersGoneMark;

}  // namespace

std::map<const TextField*, int32_t> fieldLayers;

void forgetFieldLayer(const TextField* f) {
  if (!fieldLayersGone) fieldLayers.erase(f);
}

void noteFieldDrawn(const TextField* f) {
  if (f) fieldLayers[f] = inputLayerNow;
}

int32_t fieldLayer(const TextField* f) {
  auto it = fieldLayers.find(f);
  return it == fieldLayers.end() ? -1 : it->second;
}
