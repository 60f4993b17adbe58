// The extended room-create dialog: the kind of room (four kind tabs and the
// special game types), title, way of play and password, and a second page
// for Vozuv Uvovara rooms. Its one output is the "room_create" message.
//
// The lobby opens it with the create dialog's shared state: the page it
// starts on (createDlgKind: 2 for monster rooms, else 1) and the password
// switch (createVillage), both of which it resets on opening.
#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/maps/room_map.h"
#include "match/match.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "screens/maps/maps.h"
#include "shop/shop.h"


// Draws the extended create dialog as one of two pages and turns its state into a room request.
// roomCreateSfDraw picks the page from sfView; each page draws its frame, tabs, title, way and
// password rows, and normally ends in tabOkCancel. Clicks are kept in shared globals, which
// roomCreateSfMessage reads when OK or Enter sends the room. The adventure channel, rpgChannel,
// limits the normal page to the monster tab and changes what is sent.
int32_t specialIdx = 0;
// Index of the ticked option in drawWayAndPassword, 0 to 2. It is sent as "way", and 0 also sets
// "manner" to true.
int32_t createWay = 1;
bool sfView = false;
// Index into kSfTabs, 1 or 2. Tab 0 is the way back to the normal page and is never stored here.
int32_t sfKind = 1;
bool sfSpecial = false;

namespace {

// The order matters: the index is the tab number that roomCreateSfMessage turns into a mode, 0 for
// SEAL, 1 for FFA, 2 for BOSS and 3 for AIB.
const char* const kKindTabs[4] = {"V/IamBoss/Giant_bt", "V/Lobby/Normal_bt01", "V/Lobby/Monster2_bt01",
                                  "V/Lobby/Battle_bt01"};

struct SpecialType {
  const char* mode;
  const char* icon;
  const char* label;
};
// specialIdx indexes this table, and the mode strings go into the request as they stand.
const SpecialType kSpecialTypes[4] = {{"SURV", "V/Lobby/Gametype_bt_Survival", "Hồi sinh"},
                                      {"HEDGE", "V/Lobby/Gametype_bt_Hedgehog", "Con nhím"},
                                      {"CAPT", "V/Lobby/Gametype_bt_Captain", "Thuyền trưởng"},
                                      {"TBOMB", "V/Lobby/Gametype_bt_TimeBomb", "Bom hẹn giờ"}};

const char* const kSfTabs[3] = {"V/Lobby/Normal_bt01", "V/Lobby/SuperF_bt", "V/Lobby/SuperF2_bt"};

const Color kGold{255, 225, 138, 255};
const Color kSfInk{14, 52, 110, 255};
const Color kClear{0, 0, 0, 0};

// Returned by reference so that the tabs can assign to it. 0 to 3 are the kind tabs and 4 is the
// special list.
int& createTab() { return createDlgKind; }
bool pwOn() { return createVillage != 0; }

// The mode code of the chosen special row; "" for a row out of range.
std::string specialMode() {
  // Callers rely on the empty result: drawSpecialTab then resets the index to 0, and the message
  // falls back to "SURV".
  if (specialIdx < 0 || specialIdx > 3) return {};
  return kSpecialTypes[specialIdx].mode;
}

uint32_t animStep() { return nowTicks() / 120; }

// Origin of the dialog sheet, centred; its size into w and h.
SDL_Point origin(const std::string& sheet, int& w, int& h) {
  SDL_Rect r = sheetFrameBox(sheet, 0, 0);
  w = r.w;
  h = r.h;
  // The screen is 800 by 600, so a sheet 700 wide and 500 high starts at (50, 50).
  return {(800 - w) / 2, (600 - h) / 2};
}


// Marks the click as taken but leaves in.click set, so a caller that must hide the click from
// later widgets has to clear it itself.
bool clicked(bool hover) {
  if (!hover || !in.click) return false;
  uiSound(1);
  clickTaken = true;
  return true;
}

// Serves as both the placeholder and the name sent when the title is empty. The page is tested
// before the channel and the tab, in the same order as in roomCreateSfMessage.
std::string defaultTitle() {
  if (sfView) return "Vozuv Uvovara của " + myCharName();
  if (rpgChannel) return "Phiêu lưu của " + myCharName();
  if (createTab() == 2) return "Đánh quái của " + myCharName();
  return "Phòng của " + myCharName();
}

// A tab's frame: 2 disabled; lit while hovered (1 held), 3 selected, else 0.
int tabFrame(bool enabled, bool hover, bool selected) {
  if (!enabled) return 2;
  // Hovering cycles through frames 4 to 7. A selected tab skips this and stays on frame 3 even
  // under the mouse.
  if (hover && !selected) return in.leftHeld ? 1 : 4 + static_cast<int>(animStep() % 4);
  return selected ? 3 : 0;
}

// The "way" options and the password row; x offsets differ by page.
struct RowLayout {
  // These are x offsets from the dialog's left edge, with one array entry for each way. The y
  // positions are the same on both pages, so they are not part of the layout.
  int label, box[3], icon[3], text[3], pwBox, pwIcon, pwText, pwField;
  bool shadow;
};

void drawWayAndPassword(SDL_Point o, const RowLayout& L) {
  const char* ways[3] = {"Lịch sự", "Tự do", "Ngẫu nhiên"};
  const int icons[3] = {13, 14, 25};
  gfx.text("Cách thức", o.x + L.label, o.y + 304, 12, kWhite, true, 1, 0, true);
  for (int v = 0; v < 3; ++v) {
    // The three boxes work as radio buttons: a click stores the row's index, and clicking the
    // ticked one changes nothing.
    if (checkBox(o.x + L.box[v], o.y + 304, createWay == v, true)) createWay = v;
    gfx.drawPivot("V/Prepare/PRE_Img", icons[v], o.x + L.icon[v], o.y + 301);
    gfx.text(ways[v], o.x + L.text[v], o.y + 304, 12, kSfInk, true, 0, 0, L.shadow);
  }
  gfx.text("Mật khẩu", o.x + L.label, o.y + 331, 12, kWhite, true, 1, 0, true);
  if (checkBox(o.x + L.pwBox, o.y + 331, pwOn(), true)) {
    createVillage = pwOn() ? 0 : 1;
    // pwOn() now reads the value just written, so the focus moves only when the password was
    // switched on, not off.
    if (pwOn()) {
      setFocus(&roomPwField);
      // The box this click opens must keep the focus it was just given.
      in.click = false;
    }
  }
  gfx.drawPivot("V/Prepare/PRE_Img", 16, o.x + L.pwIcon, o.y + 328);
  gfx.text("Đặt mật khẩu", o.x + L.pwText, o.y + 331, 12, kSfInk, true, 0, 0, L.shadow);
  if (pwOn()) {
    roomPwField.password = true;
    if (!sfView) gfx.drawPivot("V/Lobby/Dlg_PasswordBg_Mon2_Extension", 0, o.x + L.pwField, o.y + 327);
    textInputBox(roomPwField, {o.x + L.pwField, o.y + 327, 238, 23}, "", true, kClear, kFieldInk);
  } else if (focusField == &roomPwField) {
    // With the switch off the box is no longer drawn, so it must not go on holding the keyboard.
    // Its text is kept, but the message sends an empty password.
    setFocus(nullptr);
  }
}

// Tab, then OK (or Enter) and Cancel (or Escape).
void tabOkCancel(SDL_Point o, int okX, int cancelX) {
  // Tab goes to the password only from the title and only while the password is on; from anywhere
  // else, including no focus at all, it goes to the title.
  if (std::find(in.keys.begin(), in.keys.end(), SDLK_TAB) != in.keys.end())
    setFocus(pwOn() && focusField == &roomNameField ? &roomPwField : &roomNameField, Composing::Commit);
  const bool ok = spriteButton("V/Etc/BtOk", o.x + okX, o.y + 378) || in.enter;
  // The message has to be built before the cleanup below, because it reads sfView to choose the
  // mode.
  if (ok) net.send(roomCreateSfMessage());
  // OK wins when both come in one frame: after it, neither the Cancel button nor Escape is looked
  // at.
  const bool cancel = !ok && (spriteButton("V/Etc/BtCancel", o.x + cancelX, o.y + 378) || in.escape);
  if (ok || cancel) {
    closeDialog();
    setFocus(nullptr);
    sfView = false;
    // Both keys are consumed so that the press that closed the dialog does not act on anything
    // later in the frame.
    in.enter = in.escape = false;
  }
}

void dimAndFrame(const std::string& sheet, SDL_Point o) {
  gfx.fill({0, 0, 800, 600}, Color{0, 8, 24, 140});
  gfx.drawPivot(sheet, 0, o.x, o.y, 255);
}

// The normal page's top: the Vozuv Uvovara entry, the kind tabs and the special tab.
int drawKindTabs(SDL_Point o) {
  if (rpgChannel) {
    // Forced on every draw, so a tab chosen before entering the adventure channel cannot linger.
    createTab() = 2;
  } else {
    // At least 1, since the count is a divisor below and would break the modulo if the sheet had
    // no frames.
    const int n = std::max(1, gfx.frames("V/Lobby/new_SF_Big"));
    gfx.drawPivot("V/Lobby/new_SF_Big", static_cast<int>(animStep() % n), o.x + 670, o.y + 6);
    const bool hover = mouseIn({o.x + 670, o.y + 6, 52, 51});
    if (hover) gfx.text("Vozuv Uvovara", o.x + 696, o.y - 6, 10, kGold, true, 1, 0, true);
    // The new page appears on the next draw, as this frame goes on drawing the normal one.
    if (clicked(hover)) sfView = true;
  }
  int x = o.x + 35;
  for (int i = 0; i < 4; ++i) {
    const bool enabled = !rpgChannel || i == 2;
    SDL_Rect r = sheetFrameBox(kKindTabs[i], x, o.y + 65);
    const bool hover = mouseIn(r);
    gfx.drawPivot(kKindTabs[i], tabFrame(enabled, hover, createTab() == i), x, o.y + 65);
    if (enabled && clicked(hover)) createTab() = i;
    // Neighbouring tabs overlap by 5 pixels: a tab 100 wide moves the next one on by 95.
    x += r.w - 5;
  }
  // The position after the last tab is where the caller places the special tab and its list.
  return x;
}

void drawSpecialTab(SDL_Point o, int S) {
  const char* sheet = "V/Lobby/Gametype_bt01";
  SDL_Rect r = sheetFrameBox(sheet, S, o.y + 65);
  // This area covers the four list rows. It is cut out of the tab's own box so that pointing at a
  // row neither lights nor clicks the tab.
  const bool overList = mouseIn({S + 13, o.y + 116, 122, 128});
  const bool hover = mouseIn(r) && !overList;
  int frame = 0;
  if (rpgChannel)
    frame = 2;
  else if (createTab() == 4)
    frame = 3;
  else if (hover)
    frame = in.leftHeld ? 1 : 4;
  gfx.drawPivot(sheet, frame, S, o.y + 65);
  if (!rpgChannel && clicked(hover)) {
    createTab() = 4;
    // An index out of range would leave the special tab selected with no row chosen.
    if (specialMode().empty()) specialIdx = 0;
  }
}

// Normal page 4.: the four special game types.
void drawSpecialList(SDL_Point o, int S) {
  for (int i = 0; i < 4; ++i) {
    const int R = o.y + 116 + 32 * i;
    const bool disabled = std::string(kSpecialTypes[i].mode).empty() || rpgChannel;
    const bool selected = createTab() == 4 && specialIdx == i;
    const bool hover = mouseIn({S + 13, R, 122, 30});
    // Disabled outranks selected, and selected outranks hover, so the chosen row does not change
    // under the mouse.
    int bg = disabled ? 2 : selected ? 3 : hover ? (in.leftHeld ? 1 : 4) : 0;
    gfx.drawPivot("V/Lobby/Gametype_bt02", bg, S + 13, R);
    int icon = disabled ? 2 : selected ? 3 : (hover && in.leftHeld) ? 1 : 0;
    gfx.drawPivot(kSpecialTypes[i].icon, icon, S + 16, R);
    const Color c = disabled ? Color{150, 190, 230, 255} : selected ? Color{10, 40, 90, 255} : kWhite;
    gfx.text(kSpecialTypes[i].label, S + 87, o.y + 123 + 32 * i, 11, c, true, 1, 88, true);
    if (disabled && hover && !rpgChannel)
      gfx.text("Chưa mở", S + 73, o.y + 104 + 32 * i, 10, kGold, true, 1, 0, true);
    if (!disabled && clicked(hover)) {
      // One click on a row picks both the special tab and the type, so the tab need not be opened
      // first.
      createTab() = 4;
      specialIdx = i;
    }
  }
}

void drawNormalView() {
  const std::string sheet = "V/Lobby/Dlg_Creat_MS2_Extension";
  int w = 0, h = 0;
  const SDL_Point o = origin(sheet, w, h);
  dimAndFrame(sheet, o);
  const int S = drawKindTabs(o);
  drawSpecialTab(o, S);
  drawSpecialList(o, S);
  gfx.text("Tiêu đề phòng", o.x + 130, o.y + 277, 12, kWhite, true, 1, 0, true);
  textInputBox(roomNameField, {o.x + 229, o.y + 274, 476, 22}, defaultTitle(), true, kClear, kFieldInk);
  // The values follow the member order of RowLayout: label, then three boxes, icons and texts,
  // then the password's box, icon, text and field, and last the shadow.
  drawWayAndPassword(o, {130, {236, 395, 554}, {256, 415, 574}, {280, 439, 598}, 236, 256, 278, 469, false});
  // The monster page leads on to the tower's stages, which a room of one can start.
  if (createTab() == 2 && !rpgChannel && textButton({o.x + 35, o.y + 200, 150, 34}, "VƯỢT ẢI…", 1, 13, true, true)) {
    openTowerStages();
    // Leaving before tabOkCancel keeps an Enter of this same frame from also sending a room.
    return;
  }
  tabOkCancel(o, 263, 379);
}

// The Vozuv Uvovara page's top: its tabs and the SPECIAL switch.
void drawSfTabs(SDL_Point o, int w) {
  int x = o.x + 125;
  for (int i = 0; i < 3; ++i) {
    SDL_Rect r = sheetFrameBox(kSfTabs[i], x, o.y + 65);
    const bool hover = mouseIn(r);
    // The first tab never shows as selected, as it only leads back.
    gfx.drawPivot(kSfTabs[i], tabFrame(true, hover, i >= 1 && i == sfKind), x, o.y + 65);
    if (clicked(hover)) {
      if (i == 0) {
        // Going back always lands on the normal tab, whichever kind was chosen before this page
        // was opened.
        sfView = false;
        createTab() = 1;
      } else {
        sfKind = i;
      }
    }
    x += r.w + 30;
  }
  // The larger sheet is used when its frames exist; otherwise the normal page's icon stands in.
  // The same kind of fallback picks the dialog sheet in drawSfView.
  const std::string B = sheetHasFrames("V/Lobby/new_bigSFS") ? "V/Lobby/new_bigSFS" : "V/Lobby/new_SF_Big";
  if (sfSpecial)
    gfx.drawPivot(B, static_cast<int>(animStep() % std::max(1, gfx.frames(B))), o.x + w - 100, o.y + 150, 255);
  else
    gfx.drawPivot(B, 0, o.x + w - 100, o.y + 150, 150);
  gfx.text(sfSpecial ? "SPECIAL: BẬT" : "SPECIAL", o.x + w - 74, o.y + 210, 10,
           sfSpecial ? kGold : Color{200, 230, 255, 255}, true, 1, 0, true);
  if (clicked(mouseIn({o.x + w - 100, o.y + 150, 52, 51}))) sfSpecial = !sfSpecial;
}

void drawSfView() {
  const std::string sheet = sheetHasFrames("V/Lobby/Dlg_Creat-SF") ? "V/Lobby/Dlg_Creat-SF" : "V/Lobby/Dlg_Creat_MS2_Extension";
  int w = 0, h = 0;
  const SDL_Point o = origin(sheet, w, h);
  dimAndFrame(sheet, o);
  drawSfTabs(o, w);
  gfx.text("Tiêu đề phòng", o.x + 100, o.y + 277, 12, kWhite, true, 1, 0, true);
  textInputBox(roomNameField, {o.x + 170, o.y + 274, 490, 22}, defaultTitle(), true, kClear, kFieldInk);
  drawWayAndPassword(o, {100, {177, 337, 497}, {197, 357, 517}, {221, 381, 541}, 177, 197, 219, 420, true});
  gfx.text(sfSpecial ? "SPECIAL: có thể hoá thân FIGHTER TRUYỀN THUYẾT · chỉ số tối đa · Xanh - Đỏ · thắng 2 hiệp"
                     : "Mọi nhân vật dùng CHỈ SỐ TỐI ĐA · đấu đội Xanh - Đỏ · 3 hiệp, thắng 2 là thắng",
           o.x + w / 2, o.y + 254, 11, kGold, true, 1, 0, true);
  tabOkCancel(o, 241, 357);
}

}  // namespace

// Reads the dialog's state without changing it. The order of the branches decides: the second page
// wins over the channel, and the channel over the tabs, so a tab still at 2 has no effect while
// sfView is set.
json roomCreateSfMessage() {
  json m = {{"t", "room_create"},
            {"name", roomNameField.text.empty() ? defaultTitle() : roomNameField.text},
            {"map", "village"},
            {"password", pwOn() ? roomPwField.text : std::string()},
            {"manner", createWay == 0},
            {"way", createWay}};
  if (sfView) {
    // The switch and the tab pick one of four families: sfKind 2 with SPECIAL on gives
    // "Super2Special", and sfKind 1 with it off gives "SuperFighter".
    const char* fam = sfSpecial ? (sfKind == 2 ? "Super2Special" : "SuperSpecial")
                                : (sfKind == 2 ? "Super2Fighter" : "SuperFighter");
    m.update({{"mode", "SF"}, {"cap", 8}, {"layout", -1}, {"ofam", fam}});
  } else if (rpgChannel) {
    // The value has the form chapter id, "@", difficulty, as the inline adventure section builds
    // it; here it is always chapter RPG01 at difficulty 0.
    m.update({{"mode", "BOSS"}, {"cap", 4}, {"vmap", "RPG01@0"}});
  } else if (createTab() == 0) {
    m.update({{"mode", "SEAL"}, {"cap", 8}});
  } else if (createTab() == 2) {
    m.update({{"mode", "BOSS"}, {"cap", 4}, {"stage", 9999}});
  } else if (createTab() == 3) {
    m.update({{"mode", "AIB"}, {"cap", 8}, {"layout", -1}});
  } else if (createTab() == 4) {
    const std::string mode = specialMode();
    m.update({{"mode", mode.empty() ? "SURV" : mode}, {"cap", 8}, {"layout", -1}});
  } else {
    // Tab 1 ends here, and so does any value the branches above do not name.
    m.update({{"mode", "FFA"}, {"cap", 8}, {"layout", -1}});
  }
  return m;
}

void roomCreateSfDraw() {
  if (sfView)
    drawSfView();
  else
    drawNormalView();
}
