// Game controllers: opening and activating them, stick and D-pad movement,
// the thirteen pad functions and padmap.txt.
#include <sstream>

#include "input/input.h"
#include "common/common.h"

// Turns controller events into the key presses and flags that the keyboard fills as well. A pad is
// opened on connection but counts only after its first button press, and each stick axis only once
// it has been seen centred. Movement from stick and D-pad merges in padArrowKeys, while other new
// presses queue in padPresses. Queued presses are meant for padCaptureTakes, padOpensOptions and
// padPressAct, which assign a button or carry out its functions. Held state is shared by all pads,
// so padReleaseAll clears it for every one.
std::map<int32_t, SDL_GameController*> pads;
std::set<int32_t> padActive;
// Per pad, bit 1 for the X axis and bit 2 for the Y axis; a set bit means the axis has been
// centred and may steer.
std::map<int32_t, int32_t> padCentred;
int32_t lastPadId = -1;
// Indexed by function, holding a button number or -1 for none: function 8, the previous item, sits
// on button 9, which is LB.
const PadTable kDefaultPadButtons = {0, 1, 2, 3, -1, -1, -1, -1, 9, 10, -1, 6, 4};
PadTable padButtons = kDefaultPadButtons;
// 0 moves with stick and D-pad, 1 with the stick only, 2 with the D-pad only. Only layout 1 frees
// the D-pad buttons for functions.
int32_t padLayout = 0;
bool padOff = false;
bool padBtnDown[kPadButtonCount];
bool padDpad[4], padStick[4], padDirHeld[4];
int32_t padAxisX = 0, padAxisY = 0;
int32_t padItemStep = 0;
// The function row waiting for a new button, or -1 when no capture is running.
int32_t padCaptureRow = -1;
std::vector<int32_t> padPresses;

const char* const padFunctionNames[kPadFunctions] = {
    "Đặt bóng",       "Dùng vật phẩm",  "Ô vật phẩm 1",   "Ô vật phẩm 2",        "Ô vật phẩm 3",
    "Ô vật phẩm 4",   "Ô vật phẩm 5",   "Ô vật phẩm 6",   "Vật phẩm trước",      "Vật phẩm sau",
    "Bảng vật phẩm (Alt)", "Tùy chọn",  "Trò chuyện",
};
const char* const padLayoutNames[3] = {"Cả hai", "Cần trái", "D-pad"};
const char* const padButtonNames[kPadButtonCount] = {
    "A",  "B",  "X",  "Y",  "Back",     "Home", "Start", "L3", "R3", "LB", "RB", "D-pad lên",
    "D-pad xuống", "D-pad trái", "D-pad phải", "Share", "P1", "P2", "P3", "P4", "Touchpad", "LT",
    "RT",
};

namespace {

// PS3, PS4 and PS5 pads and the Switch Pro pad name their
// buttons in their own way; the D-pad names are the same everywhere.
const char* const kPadNamesPs[kPadButtonCount] = {
    "Chéo (X)", "Tròn (O)", "Vuông", "Tam giác", "Share", "PS", "Options", "L3", "R3", "L1", "R1",
    "D-pad lên", "D-pad xuống", "D-pad trái", "D-pad phải",
    "Mic", "P1", "P2", "P3", "P4", "Touchpad", "L2", "R2",
};
const char* const kPadNamesSwitch[kPadButtonCount] = {
    "A", "B", "X", "Y", "-", "Home", "+", "L3", "R3", "L", "R",
    "D-pad lên", "D-pad xuống", "D-pad trái", "D-pad phải",
    "Chụp", "P1", "P2", "P3", "P4", "Touchpad", "ZL", "ZR",
};

// A null controller gives an empty name and type 0, so callers need no check of their own.
PadIdentity sdlPadIdentity(SDL_GameController* c) {
  const char* name = c ? SDL_GameControllerName(c) : nullptr;
  return {name ? name : "", c ? static_cast<int>(SDL_GameControllerGetType(c)) : 0};
}

}  // namespace

PadIdentityFn padIdentity = sdlPadIdentity;

std::string padButtonLabel(int32_t button, int type) {
  if (button < 0) return "—";
  // The range checks must come before the switch, which indexes the name tables directly.
  if (button >= kPadButtonCount) return "?";
  switch (type) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return kPadNamesPs[button];
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
      return kPadNamesSwitch[button];
    default:
      return padButtonNames[button];
  }
}

namespace {

// This order also indexes kArrowKeys, padDpad, padStick and padDirHeld; change them together.
enum Dir { kLeft, kRight, kUp, kDown };
constexpr int32_t kArrowKeys[4] = {0x40000050, 0x4000004F, 0x40000052, 0x40000051};
constexpr int32_t kCentre = 8191;  // |value| up to this counts as centred
// The triggers are axes in SDL; here they take the last two button numbers so that they can be
// assigned like buttons.
constexpr int32_t kLeftTrigger = 21, kRightTrigger = 22;

bool isDpadButton(int32_t b) { return b >= 11 && b <= 14; }

// D-pad buttons 11 up, 12 down, 13 left, 14 right as a direction index.
Dir dpadDir(int32_t b) {
  static constexpr Dir dirs[4] = {kUp, kDown, kLeft, kRight};
  // Only valid for 11 to 14: button 13 reads dirs[2], which is kLeft.
  return dirs[b - 11];
}

std::string lower(std::string s) {
  // The cast matters because tolower is undefined for negative char values, which UTF-8 names can
  // contain.
  for (char& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return s;
}

// Keyboards, mice and remotes may present themselves as controllers; they
// would press buttons nobody meant.
bool looksLikeNonPad(const std::string& name, int type) {
  std::string n = lower(name);
  for (const char* word : {"keyboard", "kbd", "keypad", "mouse", "trackpad", "touchpad", "remote"})
    if (n.find(word) != std::string::npos) return true;
  // A receiver may serve a real pad, so the word counts against it only when SDL does not know the
  // type.
  return type == SDL_CONTROLLER_TYPE_UNKNOWN && n.find("receiver") != std::string::npos;
}

std::string describe(SDL_GameController* c, const char* name) {
  SDL_Joystick* j = SDL_GameControllerGetJoystick(c);
  char guid[64] = "";
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(j), guid, sizeof guid);
  return std::string(name ? name : "?") + " · loại " +
         std::to_string(SDL_GameControllerGetType(c)) + " · guid " + guid + " · " +
         std::to_string(SDL_JoystickNumAxes(j)) + " trục " + std::to_string(SDL_JoystickNumButtons(j)) +
         " nút";
}

int32_t centredBits(int32_t x, int32_t y) {
  // x = 9000 with y = 0 gives 2: only Y is centred. Both centred give 3.
  return (std::abs(x) <= kCentre ? 1 : 0) + (std::abs(y) <= kCentre ? 2 : 0);
}

// Whether a stick axis points somewhere: it takes a clear push to start,
// less to keep going, and the other axis must not dominate.
bool axisActive(bool wasActive, int32_t value, int32_t other) {
  int64_t a = std::abs(static_cast<int64_t>(value)), o = std::abs(static_cast<int64_t>(other));
  if (wasActive) return a >= 8192 && 10 * a >= 4 * o;
  // Starting needs 60 % of the other axis, keeping on 40 %. With the other at 20000, a value of
  // 12000 just starts; once active it holds until the other passes 30000. Both axes can pass at
  // once, which gives a diagonal.
  return a >= 11470 && 10 * a >= 6 * o;
}

void padTrigger(int32_t button, int32_t value) {
  // The gap between the limits stops flicker: 17000 presses, falling to 13000 still holds, 11000
  // releases.
  if (!padBtnDown[button] && value > 16384)
    padButton(button, true);
  else if (padBtnDown[button] && value < 12000)
    padButton(button, false);
}

// Where the options button would not open the options dialog it is an
// Escape; in a text field or the item picker only the key.
void padOptions() {
  if (focusField || (scene == Scene::Match && itemPanelOpen)) {
    in.keys.push_back(27);
  } else {
    in.escape = true;
    in.keys.push_back(27);
  }
}

void padChat() {
  if (scene != Scene::Match) return;
  if (focusField == &chatField)
    in.keys.push_back(27);
  else if (!focusField && modal == Dialog::None)
    in.enter = true;  // opens the chat line
}

void padFunction(int f, bool optionsOpened) {
  switch (f) {
    case 0: in.keys.push_back(' '); break;
    case 1: in.keys.push_back(0x400000E0); break;
    case 8: padItemStep = -1; break;
    case 9: padItemStep = 1; break;
    case 10: in.keys.push_back(0x400000E2); break;
    case 11:
      if (!optionsOpened) padOptions();
      break;
    case 12: padChat(); break;
    // Functions 2 to 7 arrive here and type '1' to '6'.
    default: in.keys.push_back('1' + (f - 2)); break;  // item slots 1-6
  }
}

void padCapture(int32_t b) {
  if (isDpadButton(b) && padLayout != 1) {
    // The capture stays open after this refusal, so the player can press another button.
    showNotice("D-pad đang dùng để di chuyển — chọn Di chuyển: Cần trái để gán D-pad.");
    return;
  }
  // padCaptureRow must be a valid row here; padCaptureTakes checks that first.
  int32_t row = padCaptureRow, old = padButtons[row];
  for (int f = 0; f < kPadFunctions; ++f)
    if (f != row && padButtons[f] == b) padButtons[f] = old;
  padButtons[row] = b;
  padCaptureRow = -1;
  savePadMap();
  uiSound(1);
}

}  // namespace

void loadPadMap() {
  // Defaults go in first, so a missing or foreign file leaves a usable map.
  padButtons = kDefaultPadButtons;
  padLayout = 0;
  padOff = false;
  std::istringstream s;
  int layout, n;
  if (!openSettingsFile(padmapPath, "PADMAP1", s) || !(s >> layout >> n)) return;
  padLayout = layout >= 0 && layout <= 2 ? layout : 0;
  for (int i = 0; i < n && i < kPadFunctions; ++i) {
    int b;
    if (!(s >> b)) return;  // what was read so far stays
    // An out-of-range number unassigns the function instead of reaching the tables as an index.
    padButtons[i] = b >= -1 && b <= 22 ? b : -1;
  }
  std::string word;
  int off;
  if (s >> word >> off && word == "OFF") padOff = off != 0;
}

void savePadMap() {
  if (padmapPath.empty()) return;
  // The defaults are written as "PADMAP1 0 13 0 1 2 3 -1 -1 -1 -1 9 10 -1 6 4 OFF 0", the order
  // loadPadMap reads.
  std::string line = "PADMAP1 " + std::to_string(padLayout) + " " + std::to_string(kPadFunctions);
  for (int32_t b : padButtons) {
    line += ' ';
    line += std::to_string(b);
  }
  line += padOff ? " OFF 1\n" : " OFF 0\n";
  writeFile(padmapPath, line);
}

// No keys are sent. A direction still held afterwards counts as new at its next event and pushes
// its arrow key again.
void padReleaseAll() {
  std::fill(std::begin(padDpad), std::end(padDpad), false);
  std::fill(std::begin(padStick), std::end(padStick), false);
  std::fill(std::begin(padDirHeld), std::end(padDirHeld), false);
  std::fill(std::begin(padBtnDown), std::end(padBtnDown), false);
  padAxisX = padAxisY = 0;
}

void padDeviceAdded(int32_t deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) {
    bootLog(std::string("tay cầm: không mở được — ") + SDL_GetError());
    return;
  }
  int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  // SDL counts opens of the same device, so the extra one is closed and the handle in pads stays
  // valid.
  if (pads.count(id)) {
    SDL_GameControllerClose(c);
    return;
  }
  const char* name = SDL_GameControllerName(c);
  std::string desc = describe(c, name);
  if (looksLikeNonPad(name ? name : "", SDL_GameControllerGetType(c))) {
    bootLog("tay cầm: BỎ QUA (không phải tay cầm: bàn phím / chuột) — " + desc);
    SDL_GameControllerClose(c);
    return;
  }
  bootLog("tay cầm: nối " + desc + " — chờ bấm 1 nút để kích hoạt" +
          (padOff ? " (tay cầm đang TẮT trong Tùy chọn)" : ""));
  // From here the map owns the handle, and padDeviceRemoved closes it.
  pads[id] = c;
  lastPadId = id;
  padCentred[id] = 0;
  padActive.erase(id);
  if (!padOff)
    showNotice("Đã nối tay cầm: " + std::string(name ? name : "Tay cầm") +
               " — bấm 1 nút để dùng · Tùy chọn › Tay cầm để đổi nút / tắt.");
}

void padDeviceRemoved(int32_t instanceId) {
  auto it = pads.find(instanceId);
  if (it == pads.end()) return;
  SDL_GameControllerClose(it->second);
  pads.erase(it);
  padCentred.erase(instanceId);
  padActive.erase(instanceId);
  padReleaseAll();
  padCaptureRow = -1;
  bootLog("tay cầm: rút ra");
  showNotice("Đã ngắt tay cầm.");
}

void padButtonEvent(int32_t instanceId, int32_t button, bool down) {
  auto it = pads.find(instanceId);
  if (it == pads.end() || padOff) return;
  lastPadId = instanceId;
  // The activating press is not swallowed: it goes on to padButton below. The stick is read now
  // because axis events before activation were ignored.
  if (down && !padActive.count(instanceId)) {
    padActive.insert(instanceId);
    int32_t x = SDL_GameControllerGetAxis(it->second, SDL_CONTROLLER_AXIS_LEFTX);
    int32_t y = SDL_GameControllerGetAxis(it->second, SDL_CONTROLLER_AXIS_LEFTY);
    int32_t bits = centredBits(x, y);
    padCentred[instanceId] = bits;
    bootLog("tay cầm: kích hoạt (nút " + std::to_string(button) + ") · cần trái x=" +
            std::to_string(x) + " y=" + std::to_string(y) +
            (bits == 3 ? "" : " (LỆCH: bỏ qua trục tới khi về giữa)"));
  }
  padButton(button, down);
}

void padAxisEvent(int32_t instanceId, int32_t axis, int32_t value) {
  if (padActive.empty() || padOff || !padActive.count(instanceId)) return;
  lastPadId = instanceId;
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) return padTrigger(kLeftTrigger, value);
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return padTrigger(kRightTrigger, value);
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  // A stick off-centre at activation stays ignored until it comes back.
  int32_t bit = axis == SDL_CONTROLLER_AXIS_LEFTX ? 1 : 2;
  int32_t& centred = padCentred[instanceId];
  // The bit is never cleared here, so one centred reading is enough. If X was 9000 at activation,
  // its events count as 0 until one comes within 8191.
  if (std::abs(value) <= kCentre) centred |= bit;
  if (!(centred & bit)) value = 0;
  (axis == SDL_CONTROLLER_AXIS_LEFTX ? padAxisX : padAxisY) = value;
  // Both axes are judged again on each event, since a change in one can make the other dominant or
  // not.
  bool horizontal = axisActive(padStick[kLeft] || padStick[kRight], padAxisX, padAxisY);
  bool vertical = axisActive(padStick[kUp] || padStick[kDown], padAxisY, padAxisX);
  padStick[kLeft] = horizontal && padAxisX < 0;
  padStick[kRight] = horizontal && padAxisX > 0;
  padStick[kUp] = vertical && padAxisY < 0;
  padStick[kDown] = vertical && padAxisY > 0;
  padArrowKeys();
}

void padButton(int32_t b, bool down) {
  if (b < 0 || b >= kPadButtonCount) return;
  bool wasDown = padBtnDown[b];
  padBtnDown[b] = down;
  // Only the change from up to down counts, so a repeated down event queues nothing.
  bool newPress = down && !wasDown;
  if (padCaptureRow >= kPadFunctions) padCaptureRow = -1;  // no such function to assign
  if (padCaptureRow >= 0 && padCaptureRow < kPadFunctions) {
    if (newPress) {
      padPresses.push_back(b);  // the settings take it when they have the keys
    } else if (!down && isDpadButton(b) && padDpad[dpadDir(b)]) {
      // A direction held when the capture began must still end on its
      // release, or the player would walk on after the dialog closes.
      padDpad[dpadDir(b)] = false;
      padArrowKeys();
    }
    return;
  }
  if (isDpadButton(b) && padLayout != 1) {
    padDpad[dpadDir(b)] = down;
    padArrowKeys();
    return;
  }
  // What the press does depends on who has the keys: the router says.
  if (newPress) padPresses.push_back(b);
}

// True means the press is used up, even when padCapture refused the button with a notice.
bool padCaptureTakes(int32_t b) {
  if (modal != Dialog::PadSettings || padCaptureRow < 0 || padCaptureRow >= kPadFunctions) return false;
  padCapture(b);
  return true;
}

// The button is the options button and nothing else on screen has a claim to it. When the caller
// has opened the dialog, it passes optionsOpened so that padFunction does not add an Escape.
bool padOpensOptions(int32_t b) {
  return padButtons[kPadOptions] == b && !focusField && scene == Scene::Match && !itemPanelOpen &&
         modal == Dialog::None && panel == Panel::None;
}

void padPressAct(int32_t b, bool optionsOpened) {
  // There is no early exit: a padmap.txt that names one button twice makes it do both functions.
  for (int f = 0; f < kPadFunctions; ++f)
    if (padButtons[f] == b) padFunction(f, optionsOpened);
}

void padArrowKeys() {
  for (int d = kLeft; d <= kDown; ++d) {
    // In layout 0 either source holds the direction, so passing from stick to D-pad without a gap
    // sends no second key.
    bool held = padLayout == 1 ? padStick[d] : padLayout == 2 ? padDpad[d] : padStick[d] || padDpad[d];
    // The key is pushed only when the hold begins; continued movement is carried by padDirHeld.
    if (held && !padDirHeld[d]) in.keys.push_back(kArrowKeys[d]);
    padDirHeld[d] = held;
  }
}
