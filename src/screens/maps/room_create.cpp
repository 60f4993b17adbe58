// Dialog::RoomCreate from the lobby: the styled create-room dialog with its ladder,
// extended, monster and normal variants. It sends one "room_create" and
// closes at once; the new room arrives as the usual room events.
#include <SDL2/SDL.h>

#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "screens/maps/maps.h"
#include "shop/shop.h"

uint8_t createKind = 0, createVillage = 0;
bool roomManner = false;
LadderCreate ladderCreate;
uint32_t ladderDlgTick = 0;
TextField roomNameField;

std::string createMode = "FFA";

int32_t createDlgKind = 1;

TextField roomPwField;

namespace styledcreate {

namespace {

constexpr const char* kNormalSheet = "V/Lobby/Dlg_LB-NMCreate";
constexpr const char* kMonsterSheet = "V/Lobby/Dlg_LB-MMCreate";
constexpr const char* kLadderSheet = "V/Lobby/Dlg_LB-Create_Ladder";
constexpr const char* kExtendedSheet = "V/Lobby/Dlg_Creat_MS2_Extension";
constexpr Color kDim{0, 8, 24, 140};
constexpr Color kOptionInk{14, 52, 110, 255};
constexpr Color kClear{0, 0, 0, 0};
// A ladder dialog not drawn for this long was closed: the next one is a new opening.
constexpr uint32_t kLadderReopenMs = 400;

bool hasFrames(const char* sheet) { return gfx.frames(sheet) > 0; }

SDL_Point frameSize(const char* sheet, SDL_Point missing) {
  Sheet* s = gfx.sheet(sheet);
  if (!s || s->frames.empty()) return missing;
  const Frame& f = s->frames[0];
  return {f.r - f.l, f.b - f.t};
}

void label(const char* text, int x, int y) { gfx.text(text, x, y, 12, kWhite, true, 1, 0, true); }
void option(const char* text, int x, int y) { gfx.text(text, x, y, 12, kOptionInk, true, 0, 0, true); }

bool monsterVariant() { return createMode == "BOSS"; }

std::string defaultName() {
  if (rpgChannel) return "Phiêu lưu của " + myCharName();
  if (monsterVariant()) return "Đánh quái của " + myCharName();
  return "Phòng của " + myCharName();
}

std::string nameOr(const std::string& fallback) {
  return roomNameField.text.empty() ? fallback : roomNameField.text;
}

// Switching a password box on hands it the keyboard at once.
void focusPassword() {
  setFocus(&roomPwField);
  // The click that opened the box must not take the focus away again.
  in.click = false;
}

bool tabPressed() { return std::find(in.keys.begin(), in.keys.end(), SDLK_TAB) != in.keys.end(); }

void tabFocus(bool passwordOn) {
  if (!tabPressed()) return;
  setFocus(focusField != &roomNameField ? &roomNameField : passwordOn ? &roomPwField : &roomNameField,
           Composing::Commit);
}

// OK (or Enter) sends `message`; Cancel (or Escape) closes without sending.
void okCancel(int x, int y, const json& message) {
  const bool ok = spriteButton("V/Etc/BtOk", x + 98, y) || in.enter;
  const bool cancel = !ok && (spriteButton("V/Etc/BtCancel", x + 214, y) || in.escape);
  if (!ok && !cancel) return;
  if (ok) net.send(message);
  closeDialog();
  setFocus(nullptr);
  in.enter = in.escape = false;
}

json normalMessage() {
  json m = {{"t", "room_create"},
            {"name", nameOr(defaultName())},
            {"map", "village"},
            {"password", createVillage ? roomPwField.text : std::string()},
            {"manner", roomManner}};
  if (rpgChannel)
    m.update({{"mode", "BOSS"}, {"cap", 4}, {"vmap", "RPG01@0"}});
  else if (monsterVariant())
    m.update({{"mode", "BOSS"}, {"cap", 4}, {"stage", 9999}});
  else
    m.update({{"mode", "FFA"}, {"cap", 8}, {"layout", -1}});
  return m;
}

void drawStyled() {
  const bool monster = monsterVariant();
  // Dim the screen and centre the dialog's art.
  gfx.fill({0, 0, 800, 600}, kDim);
  const char* sheet = monster ? kMonsterSheet : kNormalSheet;
  const SDL_Point wh = frameSize(sheet, {0, 0});
  const int x = (800 - wh.x) / 2, y = (600 - wh.y) / 2;
  gfx.drawPivot(sheet, 0, x, y, 255);
  // Without the mode row everything below the name moves up.
  const int y2 = monster ? y - 27 : y;
  // The room's name, then the mode.
  label("Tên phòng", x + 68, y + 74);
  textInputBox(roomNameField, {x + 116, y + 71, 276, 21}, defaultName(), true, kClear, kFieldInk);
  if (!monster) {
    // The two boxes answer one question.
    label("Chế độ", x + 68, y + 101);
    if (checkBox(x + 119, y + 101, roomManner, true)) roomManner = true;
    if (checkBox(x + 281, y + 101, !roomManner, true)) roomManner = false;
    option("Lịch sự", x + 157, y + 101);
    option("Tự do", x + 321, y + 101);
  }
  label("Mật khẩu", x + 68, y2 + 128);
  if (createVillage) {
    gfx.drawPivot("V/Etc/Dlg_CreateImg", 1, x + 114, y2 + 124);
    roomPwField.password = true;
    textInputBox(roomPwField, {x + 116, y2 + 125, 276, 21}, "", true, kClear, kFieldInk);
  }
  // A closed room asks for a password; the field takes the keys at once.
  if (checkBox(x + 281, y2 + 155, createVillage != 0, true)) {
    createVillage = createVillage ? 0 : 1;
    if (createVillage) focusPassword();
  }
  if (!createVillage && focusField == &roomPwField) setFocus(nullptr);
  // Tab moves between the fields; OK sends the room, Cancel closes.
  tabFocus(createVillage != 0);
  okCancel(x, y2 + 410, normalMessage());
}

json ladderMessage() {
  return {{"t", "room_create"},
          {"name", nameOr("Phòng của " + myCharName())},
          {"map", "village"},
          {"password", ladderCreate.closed ? roomPwField.text : std::string()},
          {"mode", "TEAM"},
          {"cap", 2 * ladderCreate.lad},
          {"lad", ladderCreate.lad},
          {"lmask", ladderCreate.lmask},
          {"ofam", "Ladder"},
          {"way", 1}};
}

bool basicLadderChannel() {
  if (!PROF.is_object()) return true;
  const json& lv = jsonnum::at(PROF, "level");
  const double level = lv.is_number() ? lv.get<double>() : 1;
  return channel.is_object() && jsonnum::at(channel, "id") == "lad0" && level <= 15;
}

void ladderSizes(int x, int y) {
  // Opened again after a while, the dialog offers every size again.
  const uint32_t now = nowTicks();
  if (now - ladderDlgTick > kLadderReopenMs) ladderCreate.lmask = 7;
  ladderDlgTick = now;
  // One box per match size.
  const char* names[3] = {"1 : 1", "2 : 2", "3 : 3"};
  const int boxX[3] = {120, 194, 269};
  for (int i = 0; i < 3; ++i) {
    const int bit = 1 << i;
    const bool ticked = (ladderCreate.lmask & bit) != 0;
    if (checkBox(x + boxX[i], y + 103, ticked, true)) {
      if (ladderCreate.lmask == bit) {
        toastText = "Phải tích ít nhất 1 cỡ trận.";
        toastUntil = now + 3200;
      } else {
        ladderCreate.lmask ^= bit;
      }
    }
    option(names[i], x + boxX[i] + 20, y + 103);
  }
  // The largest size ticked is the room's.
  ladderCreate.lad = ladderCreate.lmask & 4 ? 3 : ladderCreate.lmask & 2 ? 2 : 1;
}

void drawLadder() {
  // Dim the screen and centre the dialog's art.
  const SDL_Point wh = frameSize(kLadderSheet, {416, 242});
  const int x = (800 - wh.x) / 2, y = (600 - wh.y) / 2;
  if (hasFrames(kLadderSheet)) {
    gfx.fill({0, 0, 800, 600}, kDim);
    gfx.drawPivot(kLadderSheet, 0, x, y, 255);
  } else {
    drawNoticeDialog({x, y, wh.x, wh.y}, "TẠO PHÒNG");
  }
  // Name, team sizes and password.
  label("Tên phòng", x + 68, y + 76);
  textInputBox(roomNameField, {x + 121, y + 74, 270, 19}, "Phòng của " + myCharName(), true, kClear, kFieldInk);
  label("Đội", x + 68, y + 103);
  ladderSizes(x, y);
  label("Mật khẩu", x + 68, y + 130);
  if (ladderCreate.closed) {
    roomPwField.password = true;
    textInputBox(roomPwField, {x + 121, y + 128, 270, 19}, "", true, kClear, kFieldInk);
  } else {
    // Without a password the line tells which maps the channel plays.
    const char* hint = basicLadderChannel() ? "Kênh cơ bản: dưới cấp 16 chỉ map ngẫu nhiên"
                                            : "Bản đồ: Leo hạng (chọn trong phòng)";
    gfx.text(hint, x + 126, y + 130, 11, kOptionInk, true, 0, 262, true);
    if (focusField == &roomPwField) setFocus(nullptr);
  }
  // "Closed room" asks for a password; the field takes the keys at once.
  if (checkBox(x + 283, y + 156, ladderCreate.closed, true)) {
    ladderCreate.closed = !ladderCreate.closed;
    if (ladderCreate.closed) focusPassword();
  }
  option("Phòng kín", x + 321, y + 156);
  // Tab moves between the fields; OK sends the room, Cancel closes.
  tabFocus(ladderCreate.closed);
  okCancel(x, y + 195, ladderMessage());
}

}  // namespace

}  // namespace styledcreate

void roomCreateDraw() {
  if (chTab == "ladder")
    styledcreate::drawLadder();
  else if (styledcreate::hasFrames(styledcreate::kExtendedSheet))
    roomCreateSfDraw();
  else
    styledcreate::drawStyled();
}

void roomCreateModal() {
  if (createKind == 0 && styledcreate::hasFrames(styledcreate::kNormalSheet))
    roomCreateDraw();
  else
    roomCreateInlineDraw();
}
