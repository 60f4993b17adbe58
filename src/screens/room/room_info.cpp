// The room information dialog: the host changes the room's game mode, name and password, or
// copies an invitation. Nothing is sent before OK.
#include <SDL2/SDL.h>

#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/room/room_settings.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "screens/lobby/lobby.h"
#include "screens/maps/maps.h"

// Draws the room information dialog and edits a draft of the settings, kept in roomSetMode,
// roomSetCap, roomSetLocked and the two text fields. Each frame, roomInfoDraw reads the room
// record, lets the mode buttons and then the field rows change the draft, and handles the invite,
// OK and Cancel last. OK compares the draft with the record and sends the result; Cancel and
// Escape close without sending. A boss room shows its mode controls disabled, but its name and
// password can still be changed.
bool roomInfoManner = false;

namespace {

constexpr const char* kInfoFrame = "V/Prepare/Dlg_PRE-RoominfoRenew";
constexpr const char* kFfaButton = "V/Prepare/Roominfo_Normal_bt01";
constexpr const char* kTypeButton = "V/Prepare/Roominfo_Gametype_bt01";
constexpr const char* kTypeRow = "V/Prepare/Roominfo_Gametype_bt02";
constexpr Color kInfoInk{14, 52, 110, 255};
constexpr Color kInfoClear{0, 0, 0, 0};

// The code is what roomSetMode holds and what is sent as the mode; the position in kTypes is also
// the row on screen.
struct GameType {
  const char* code;
  const char* icon;
  const char* label;
};
constexpr GameType kTypes[4] = {
    {"SURV", "V/Lobby/Gametype_bt_Survival", "Hồi sinh"},
    {"HEDGE", "V/Lobby/Gametype_bt_Hedgehog", "Con nhím"},
    {"CAPT", "V/Lobby/Gametype_bt_Captain", "Thuyền trưởng"},
    {"TBOMB", "V/Lobby/Gametype_bt_TimeBomb", "Bom hẹn giờ"},
};

// The size comes from the sheet's first frame; without the sheet the box keeps its position but
// has no size.
SDL_Rect frameBox(const char* sheet, int x, int y) {
  SDL_Rect r{x, y, 0, 0};
  if (Sheet* s = gfx.sheet(sheet); s && !s->frames.empty()) {
    r.w = s->frames[0].r - s->frames[0].l;
    r.h = s->frames[0].b - s->frames[0].t;
  }
  return r;
}
// Cycles through frames 4 to 7, 120 ms each: at tick 250 this is 4 + 2 = 6.
int hoverFrame() { return 4 + static_cast<int>((nowTicks() / 120) % 4); }

// Uses up the press, so that of several controls tested in one frame only the first under the
// mouse reacts.
bool pressed(SDL_Rect r) {
  if (!in.leftPressed || !mouseIn(r)) return false;
  uiSound(1);
  clickTaken = true;
  in.leftPressed = false;
  return true;
}

// Gives -1 for modes outside the table, such as FFA, TEAM and BOSS.
int typeIndex() {
  for (int i = 0; i < 4; ++i)
    if (roomSetMode == kTypes[i].code) return i;
  return -1;
}

void closeInfo() {
  closeDialog();
  setFocus(nullptr);
}

void send(const json& r) {
  const std::string mode = jsonnum::str(r, "mode");
  const int64_t cap = jsonnum::atI64(r, "cap", 8);
  // The capacity counts only when the mode was and stays TEAM: going from 4 to 6 there is a
  // change, while a differing draft capacity under FFA is not.
  const bool changed = roomSetMode != mode || (mode == "TEAM" && roomSetMode == "TEAM" && roomSetCap != cap);
  if (mode != "BOSS" && changed)
    net.send({{"t", "room_mode"}, {"mode", roomSetMode}, {"cap", roomSetMode == "TEAM" ? roomSetCap : cap}});
  // The password key is left out when the lock is ticked but nothing was typed; for a room already
  // locked, the hint calls this keeping the old password. With the lock unticked, text left in the
  // field is ignored.
  json info{{"t", "room_info"}, {"name", roomNameField.text}};
  if (!roomSetLocked)
    info["password"] = "";
  else if (!roomPwField.text.empty())
    info["password"] = roomPwField.text;
  net.send(info);
}

void modeButtons(const json& r, int x, int y, bool boss) {
  // Taken before any press is handled, so a newly chosen type is highlighted from the next frame.
  const int k = typeIndex();
  const SDL_Rect ffa = frameBox(kFfaButton, x + 43, y + 77);
  int f = boss ? 2 : roomSetMode == "FFA" ? 3 : mouseIn(ffa) ? hoverFrame() : 0;
  gfx.drawPivot(kFfaButton, f, ffa.x, ffa.y);
  if (!boss && pressed(ffa) && roomSetMode != "FFA") {
    roomSetMode = "FFA";
    // Leaving for FFA drops a drafted team size and returns to the room's own capacity.
    roomSetCap = jsonnum::atI64(r, "cap", 8);
  }
  const SDL_Rect type = frameBox(kTypeButton, x + 230, y + 77);
  const SDL_Rect rows{x + 247, y + 121, 146, 128};
  // Where the button's box reaches into the list of rows, the rows win.
  const bool typeOver = mouseIn(type) && !mouseIn(rows);
  f = boss ? 2 : k >= 0 ? 3 : typeOver ? hoverFrame() : 0;
  gfx.drawPivot(kTypeButton, f, type.x, type.y);
  // Opens with the first type only if none is chosen; pressing the button again keeps, say, CAPT.
  if (!boss && typeOver && pressed(type) && k < 0) roomSetMode = "SURV";
  for (int i = 0; i < 4; ++i) {
    const SDL_Rect row = frameBox(kTypeRow, x + 247, y + 121 + 32 * i);
    const bool on = mouseIn(row);
    f = boss ? 2 : i == k ? 3 : on && in.leftHeld ? 1 : on ? 4 : 0;
    gfx.drawPivot(kTypeRow, f, row.x, row.y);
    gfx.drawPivot(kTypes[i].icon, boss ? 2 : i == k ? 3 : 0, x + 250, row.y);
    const Color ink = i == k ? Color{10, 40, 90, 255} : boss ? Color{150, 190, 230, 255} : kWhite;
    gfx.text(kTypes[i].label, x + 333, row.y + 7, 12, ink, true, 1, row.w - 36, true);
    if (!boss && pressed(row)) roomSetMode = kTypes[i].code;
  }
}

void fieldRows(const json& r, int x, int y) {
  gfx.text("Tên phòng", x + 85, y + 286, 12, kWhite, true, 1, 0, true);
  textInputBox(roomNameField, {x + 134, y + 283, 274, 21}, "Tên phòng", true, kInfoClear, kFieldInk);
  gfx.text("Chế độ", x + 85, y + 311, 12, kWhite, true, 1, 0, true);
  const bool polite = checkBox(x + 137, y + 310, roomInfoManner, true);
  if (polite) roomInfoManner = true;
  // The two boxes work as one choice: clicking the ticked one changes nothing, so one of them is
  // always set.
  if (checkBox(x + 226, y + 310, !roomInfoManner && !polite, true)) roomInfoManner = false;
  gfx.text("Lịch sự", x + 156, y + 310, 12, kInfoInk, true, 0, 0, true);
  gfx.text("Tự do", x + 245, y + 310, 12, kInfoInk, true, 0, 0, true);
  gfx.text("Mật khẩu", x + 85, y + 338, 12, kWhite, true, 1, 0, true);
  if (checkBox(x + 137, y + 338, roomSetLocked, true)) {
    roomSetLocked = !roomSetLocked;
    // The password box is drawn later in this call and must not see the click that ticked the
    // lock.
    in.click = false;
    if (roomSetLocked) {
      setFocus(&roomPwField);
    }
  }
  const char* hint = !roomSetLocked                                                       ? "không khoá"
                     : jsonnum::flag(r, "locked", false) && roomPwField.text.empty() ? "giữ mật khẩu cũ"
                                                                                         : "đặt mật khẩu";
  gfx.text(hint, x + 156, y + 338, 11, kInfoInk, false, 0, 115, true);
  if (roomSetLocked) {
    gfx.fill({x + 275, y + 336, 134, 22}, kWhite);
    roomPwField.password = true;
    textInputBox(roomPwField, {x + 275, y + 336, 134, 22}, "", true, kInfoClear, kFieldInk);
  } else if (focusField == &roomPwField) {
    // The box is gone once the lock is off, so typing must not keep going into a field nobody
    // sees.
    setFocus(nullptr);
  }
}

}  // namespace

void roomInfoDraw() {
  // The room may have gone while the dialog was open.
  if (!room.is_object()) {
    closeDialog();
    return;
  }
  const json& r = jsonnum::at(room, "room");
  const bool boss = jsonnum::str(r, "mode") == "BOSS";
  // Dim the screen; the frame, the modes and the fields.
  const SDL_Rect f = frameBox(kInfoFrame, 0, 0);
  // Centres the frame on the 800 by 600 screen; all other positions are offsets from this corner.
  const int x = (800 - f.w) / 2, y = (600 - f.h) / 2;
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 140});
  gfx.drawPivot(kInfoFrame, 0, x, y);
  modeButtons(r, x, y, boss);
  fieldRows(r, x, y);
  // The invite, ready to paste, on the clipboard.
  if (textButton({x + 345, y + 388, 92, 24}, "Chép mã mời", 0, 10, true, true)) {
    const std::string code = jsonnum::str(r, "code");
    SDL_SetClipboardText(("Vào chơi Zindra với mình nhé! Mở app Zindra Zedire -> Vào bằng mã -> " + code).c_str());
    showNotice("Đã sao chép lời mời (mã " + code + ")");
  }
  // Enter belongs to the fields here, never to OK.
  if (spriteButton("V/Etc/BtOk", x + 116, y + 384)) {
    // Runs after the modes and fields were handled, so changes made in this same frame are
    // included.
    send(r);
    closeInfo();
  } else if (spriteButton("V/Etc/BtCancel", x + 231, y + 384) || in.escape) {
    // Cleared so that nothing later in the frame acts on the same key press.
    in.escape = false;
    closeInfo();
  }
}
