// Key bindings: the sixteen action rows, keymap.txt, rebinding from the key
// settings dialog and the translation of key presses in a match.
#include <sstream>

#include "gfx/gfx.h"
#include "input/input.h"
#include "common/common.h"

// Keeps a table of two scancodes per action row and turns a key press in a match into the one key
// code the match expects for that row. Loading starts from the built-in table and lays the
// settings file over it. Rebinding edits the live table, takes the key away from its other places
// and writes the file at once. The same row index runs through the bindings, the names, the
// match's key codes and the file, so moving a row means moving it in all of them. The per-frame
// latch for UI sounds lives here too.
const KeyTable kDefaultKeyMap = {{
    {80, 4},  {79, 7},  {82, 26}, {81, 22}, {44, 0},  {224, 228}, {30, 89}, {31, 90},
    {32, 91}, {33, 92}, {34, 93}, {35, 94}, {36, 95}, {37, 96},   {226, 230}, {8, 0},
}};

KeyTable keyMap = kDefaultKeyMap;

const char* const actionNames[kKeyRows] = {
    "Đi sang trái", "Đi sang phải", "Đi lên",        "Đi xuống",      "Đặt bóng",
    "Dùng vật phẩm", "Ô vật phẩm 1", "Ô vật phẩm 2", "Ô vật phẩm 3", "Ô vật phẩm 4",
    "Ô vật phẩm 5", "Ô vật phẩm 6", "Ô vật phẩm 7",  "Ô vật phẩm 8", "Bảng vật phẩm",
    "Biểu cảm",
};

// Both slots of a row give the same code: scancodes 30 and 89 both reach the match as '1'.
const int32_t actionKeys[kKeyRows] = {
    0x40000050, 0x4000004F, 0x40000052, 0x40000051, ' ', 0x400000E0, '1', '2',
    '3',        '4',        '5',        '6',        '7', '8',        0x400000E2, 'e',
};

int32_t keyCaptureRow = -1, keyCaptureSlot = 0;

int32_t uiSoundLatch = 0;

const char* clickSoundOverride = nullptr;

namespace {

constexpr uint16_t kCmdMods = 0x0C00;

bool isCmdKey(int32_t sc) { return sc == 227 || sc == 231; }

// Keys with a fixed meaning everywhere: chat, options, system keys.
bool isFixedKey(int32_t sc) {
  switch (sc) {
    case 40: case 67: case 70: case 88: case 101: case 158: case 270: return true;
    default: return false;
  }
}

// macOS shortcuts that must never act in the game while Cmd is held.
bool isCmdShortcut(int32_t sc) {
  switch (sc) {
    case 11: case 16: case 20: case 26: case 43: case 44: case 53: case 54: return true;
    default: return false;
  }
}

// Key codes the match reads as actions: an unbound default key must not
// reach it, or unbinding a key would change nothing.
bool isDefaultActionKey(int32_t key) {
  if (key >= 0x4000004F && key <= 0x40000052) return true;  // arrows
  if (key == 0x400000E0 || key == 0x400000E2 || key == 0x400000E4 || key == 0x400000E6) return true;
  if (key >= 0x40000059 && key <= 0x40000060) return true;  // keypad 1-8
  if (key >= '1' && key <= '8') return true;
  switch (key) {
    case 'a': case 'd': case 'e': case 's': case 'w': case ' ': return true;
    default: return false;
  }
}

// Anything outside 1-511 becomes 0, the table's mark for no key, so a stored scancode stays below
// kScancodes.
int32_t validScancode(int32_t v) { return v >= 1 && v <= 511 ? v : 0; }

}  // namespace

void loadKeyMap() {
  keyMap = kDefaultKeyMap;
  std::istringstream s;
  int n;
  if (!openSettingsFile(keymapPath, "KEYMAP1", s) || !(s >> n)) return;
  // A file cut short leaves the whole table as it was, not half of it.
  KeyTable copy = keyMap;
  // Rows the file does not give keep their built-in keys and rows past the table are ignored:
  // "KEYMAP1 2 80 600 79 7" sets row 0 to {80, 0} and row 1 to {79, 7}, and leaves rows 2-15
  // alone.
  for (int row = 0; row < n && row < kKeyRows; ++row) {
    int primary, secondary;
    if (!(s >> primary >> secondary)) return;
    copy[row][0] = validScancode(primary);
    copy[row][1] = validScancode(secondary);
  }
  keyMap = copy;
}

void saveKeyMap() {
  if (keymapPath.empty()) return;
  std::string line = "KEYMAP1 " + std::to_string(kKeyRows);
  for (const auto& row : keyMap) {
    line += ' ';
    line += std::to_string(row[0]);
    line += ' ';
    line += std::to_string(row[1]);
  }
  writeFile(keymapPath, line + "\n");
}

void rebindKey(int32_t scancode) {
  if (keyCaptureRow < 0) return;
  if (keyCaptureRow >= kKeyRows) {  // a capture of a row that doesn't exist ends
    keyCaptureRow = -1;
    return;
  }
  // Esc ends the capture and leaves the binding as it was, so it can't be bound here.
  if (scancode == 41) {
    keyCaptureRow = -1;
    return;
  }
  // A refused key returns with keyCaptureRow still set, so the dialog goes on waiting for another
  // press.
  if (isCmdKey(scancode)) {
    showNotice(
        "Phím Cmd là phím hệ thống macOS (trong trận Cmd = Dùng vật phẩm, cố định), không gán "
        "được.");
    return;
  }
  if (isFixedKey(scancode)) {
    showNotice("Phím " + keyDisplayName(scancode) +
               " là phím cố định (Return = trò chuyện · Esc / F10 = Tùy chọn), không gán được.");
    return;
  }
  if (validScancode(scancode) == 0) return;  // no key to store; the capture goes on
  int row = keyCaptureRow, slot = keyCaptureSlot ? 1 : 0;
  const char* lostFrom = nullptr;
  // A key may sit in one place only, since mapMatchKey stops at the first row that has it. Giving
  // scancode 4 to row 4 turns row 0 from {80, 4} into {80, 0} and names that row in the notice; a
  // move between the two slots of one row is silent.
  for (int r = 0; r < kKeyRows; ++r) {
    if (r == row) {
      if (keyMap[r][1 - slot] == scancode) keyMap[r][1 - slot] = 0;
      continue;
    }
    for (int32_t& key : keyMap[r]) {
      if (key != scancode) continue;
      key = 0;
      lostFrom = actionNames[r];
    }
  }
  keyMap[row][slot] = scancode;
  keyCaptureRow = -1;
  saveKeyMap();
  uiSound(1);
  if (lostFrom)
    showNotice("Phím " + keyDisplayName(scancode) + " đã bỏ khỏi \"" + lostFrom +
               "\" để dùng cho \"" + actionNames[row] + "\".");
}

std::string keyDisplayName(int32_t sc) {
  if (sc <= 0) return "—";
  if (sc >= 89 && sc <= 97) return "Số phụ " + std::to_string(sc - 88);
  switch (sc) {
    case 40: return "Return";
    case 41: return "Esc";
    case 42: return "Delete";
    case 43: return "Tab";
    case 44: return "Space";
    case 57: return "Caps Lock";
    case 76: return "Fn+Delete";
    case 79: return "Mũi tên phải";
    case 80: return "Mũi tên trái";
    case 81: return "Mũi tên xuống";
    case 82: return "Mũi tên lên";
    case 88: return "Enter";
    case 98: return "Số phụ 0";
    case 224: return "Control trái";
    case 225: return "Shift trái";
    case 226: return "Option trái";
    case 227: return "Cmd trái";
    case 228: return "Control phải";
    case 229: return "Shift phải";
    case 230: return "Option phải";
    case 231: return "Cmd phải";
    default: break;
  }
  // The range is checked before the cast, and a key SDL has no name for falls through to its
  // number.
  const char* name = sc < SDL_NUM_SCANCODES ? SDL_GetScancodeName(static_cast<SDL_Scancode>(sc)) : "";
  if (name && *name) return name;
  return "Phím " + std::to_string(sc);
}

// The order of the checks matters. Cmd shortcuts are dropped even when bound, so Cmd with scancode
// 26 does not walk up. The table comes before the default-key test, or the built-in bindings would
// be dropped themselves. With Space unbound, its press reaches the last line and gives -1, while
// an unbound 'p' gives 0 and keeps its code.
int32_t mapMatchKey(int32_t scancode, int32_t keyCode, int32_t& out, uint16_t mod) {
  if (isCmdKey(scancode)) return 0;
  if ((mod & kCmdMods) && isCmdShortcut(scancode)) return -1;
  if (scancode > 0)
    for (int r = 0; r < kKeyRows; ++r)
      if (keyMap[r][0] == scancode || keyMap[r][1] == scancode) {
        out = actionKeys[r];
        return 1;
      }
  return isDefaultActionKey(keyCode) ? -1 : 0;
}

void uiSound(int kind) {
  if (uiSoundLatch != 0) return;
  uiSoundLatch = kind;
  const char* name = "Click";
  // The override replaces only kind 1; a kind other than 1, 2 or 3 plays "Click".
  if (kind == 1 && clickSoundOverride)
    name = clickSoundOverride;
  else if (kind == 2)
    name = "Check";
  else if (kind == 3)
    name = "Cancel";
  gfx.play(name);
}
