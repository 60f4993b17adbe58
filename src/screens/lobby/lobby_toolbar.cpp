// The row of buttons above the room list: create, quick join, the game-type
// filter and its menu, the waiting filter and practice; the adventure
// channel's own pair (create, matchmaking queue); and the free-slot create.
#include <cstdlib>

#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/lobby_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "events/events.h"
#include "screens/maps/maps.h"
#include "shop/shop.h"


// The press that toggled the menu this frame must not close it again.
bool menuToggledThisFrame = false;

namespace {

constexpr SDL_Rect kIconArea{488, 64, 36, 30};

bool hasFrames(const char* sheet) { return gfx.frames(sheet) > 0; }
// (x, y) with the size of the sheet's first frame; empty without the sheet.
SDL_Rect frameRect(const char* sheet, int x, int y) {
  Sheet* s = gfx.sheet(sheet);
  if (!s || s->frames.empty()) return {x, y, 0, 0};
  const Frame& f = s->frames[0];
  return {x, y, f.r - f.l, f.b - f.t};
}

bool rpgToolbar() {
  return rpgChannel && hasFrames("V/RPG/RPG_LB_Bt_Create") && hasFrames("V/RPG/RPG_LB_Bt_QuickJoin");
}

void openCreateDialog(const char* mode, int32_t kind, bool emptyFields) {
  openDialog(Dialog::RoomCreate);
  createMode = mode;
  createKind = 0;
  createVillage = 0;
  createDlgKind = kind;
  if (emptyFields) {
    roomNameField.text.clear();
    roomPwField.text.clear();
  }
}

void sendRpgRoom() {
  net.send({{"t", "room_create"},
            {"name", "Phiêu lưu của " + myCharName()},
            {"mode", "BOSS"},
            {"cap", 4},
            {"map", "village"},
            {"password", ""},
            {"vmap", "RPG01@0"}});
}

void setWaitingOnly(bool on) {
  if (waitingOnly == on) return;
  waitingOnly = on;
  roomListPage = 0;
  net.send({{"t", "room_list"}});
}

void drawRpgToolbar() {
  // Without the dialog's art the adventure room is made at once.
  if (sceneButton("V/RPG/RPG_LB_Bt_Create", 218, 48) && loggedIn) {
    if (hasFrames("V/Lobby/Dlg_Creat_MS2_Extension") || hasFrames("V/Lobby/Dlg_LB-NMCreate"))
      openCreateDialog("BOSS", 2, true);
    else
      sendRpgRoom();
  }
  // The queue's progress comes back as events.
  if (sceneButton("V/RPG/RPG_LB_Bt_QuickJoin", 383, 48)) net.send({{"t", "queue_join"}});
  // The adventure toolbar has no mode menu: one left open closes.
  modeMenuOpen = false;
  // "All rooms" and "waiting rooms" act as one switch.
  bool want = waitingOnly;
  if (hasFrames("V/Lobby/LB_Bt_T_ShowAllRenew") &&
      sceneButton("V/Lobby/LB_Bt_T_ShowAllRenew", 563, 57, true, !waitingOnly) && waitingOnly)
    want = false;
  if (hasFrames("V/Lobby/LB_Bt_T_WaitRoomRenew") &&
      sceneButton("V/Lobby/LB_Bt_T_WaitRoomRenew", 666, 57, true, waitingOnly) && !waitingOnly)
    want = true;
  setWaitingOnly(want);
}

void drawGameTypeControls() {
  // The icon of the mode filter in use.
  int row = roomModeFilter >= 0 && roomModeFilter < kModeFilterCount ? roomModeFilter : 0;
  gfx.drawPivot("V/Lobby/LB_Img", MODE_FILTERS[row].icon, 492, 69);
  // The button, or a press on the icon, opens and closes the mode menu.
  if (sceneButton("V/Lobby/LB_Bt_T_GameTypeRenew", 525, 61, true, modeMenuOpen)) {
    modeMenuOpen = !modeMenuOpen;
    menuToggledThisFrame = true;
  } else if (in.leftPressed && !overlayOpen && mouseIn(kIconArea)) {
    uiSound(1);
    clickTaken = true;
    modeMenuOpen = !modeMenuOpen;
    menuToggledThisFrame = true;
  }
}

void drawWaitingFilter() {
  const bool waitArt = hasFrames("V/Lobby/LB_Bt_T_WaitRoomRenew");
  const char* sprite =
      waitingOnly || !waitArt ? "V/Lobby/LB_Bt_T_ShowAllRenew" : "V/Lobby/LB_Bt_T_WaitRoomRenew";
  if (!sceneButton(sprite, 572, 57)) return;
  if (waitingOnly)
    setWaitingOnly(false);
  else if (waitArt)
    setWaitingOnly(true);
}

void drawPracticeButton() {
  if (jsonnum::str(channel, "tab", "") == "hc") {
    if (sceneButton("V/Lobby/HC_LB_SingleMode_Bt", 675, 57)) spotDiffPrepare();
    return;
  }
  if (!sceneButton("V/Lobby/LB_Bt_T_PracticeRenew", 675, 57)) return;
  if (hasFrames("V/Lobby/Dlg_LB-PracticeTutorial") && !practiceTipOff())
    openDialog(Dialog::PracticeAsk);
  else
    sendRoomCreate();
}

void drawPlainToolbar() {
  // Create room; a boss filter makes the dialog open on boss rooms.
  if (sceneButton("V/Lobby/LB_Bt_T_CreateRenew", 218, 48) && !hcCreateBlocked()) {
    bool boss = roomModeFilter > 0 && roomModeFilter < kModeFilterCount &&
                std::string(MODE_FILTERS[roomModeFilter].code) == "BOSS";
    openCreateDialog("FFA", boss ? 2 : 1, true);
  }
  // Quick join.
  if (sceneButton("V/Lobby/LB_Bt_T_QuickJoinRenew", 359, 48) && !hcCreateBlocked()) quickJoin();
  drawGameTypeControls();  // mode filter and its menu
  drawWaitingFilter();
  drawPracticeButton();
}

int rowHeight(int i) {
  if (i == 0) return 39;
  return MODE_FILTERS[i].group == 0 ? 35 : 32;
}

int rowFrame(int i) {
  if (i == 0) return 0;
  if (MODE_FILTERS[i].group == 0) return 1;
  return MODE_FILTERS[i - 1].group == 0 ? 3 : 2;
}

}  // namespace

void drawLobbyToolbar() {
  menuToggledThisFrame = false;
  if (rpgToolbar())
    drawRpgToolbar();
  else
    drawPlainToolbar();
}

std::vector<std::string> quickJoinCandidates() {
  std::vector<std::string> codes;
  if (!roomList.is_array()) return codes;
  for (const json& row : roomList) {
    if (!row.is_object() || jsonnum::flag(row, "locked", false)) continue;
    if (jsonnum::atWholeI64(row, "count", 0) >= jsonnum::atWholeI64(row, "cap", 4)) continue;
    if (jsonnum::str(row, "state", "WAITING") != "WAITING" || !roomVisible(row)) continue;
    codes.push_back(jsonnum::str(row, "code", ""));
  }
  return codes;
}

void quickJoin() {
  const std::vector<std::string> codes = quickJoinCandidates();
  if (codes.empty()) {
    showNotice("Chưa có phòng nào vào được — hãy tạo phòng mới.");
    return;
  }
  const std::string& code = codes[static_cast<size_t>(std::rand()) % codes.size()];
  net.send({{"t", "room_join"}, {"code", code}});
}

void freeSlotCreate() {
  if (rpgToolbar()) {
    if (loggedIn) sendRpgRoom();
    return;
  }
  openCreateDialog("FFA", 1, false);
}

void drawModeMenu() {
  const SDL_Rect m = modeMenuRect;
  const bool press = menuPressTaken || in.leftPressed;
  bool hitRow = false;
  int y = m.y;
  for (int i = 0; i < kModeFilterCount; ++i) {
    const int h = rowHeight(i), group = MODE_FILTERS[i].group;
    gfx.drawPivot("V/Lobby/LB_Tab_GameSelect", rowFrame(i), m.x, y);
    const bool over = in.x >= m.x + 2 && in.x < m.x + m.w - 2 && in.y >= y && in.y < y + h;
    // Only top-level rows light up under the pointer; group rows are headings.
    const bool hovered = over && group == 0;
    if (hovered) gfx.drawPivot("V/Lobby/LB_Tab_GameSelect_Over", 0, m.x + 4, y + h - 34);
    gfx.drawPivot("V/Lobby/LB_Img", MODE_FILTERS[i].icon, m.x + 13, y + h - 28 + 2 * group);
    // The label: gold when hovered or chosen, lighter for top-level rows.
    Color c = hovered || i == roomModeFilter ? Color{255, 219, 0, 255}
              : group == 0                   ? Color{115, 239, 255, 255}
                                             : Color{0, 153, 255, 255};
    gfx.text(MODE_FILTERS[i].label, m.x + 41 + group, y + h - 26 + 3 * group, 12, c, true, 0, 96, true);
    // The filter works on the list already held: nothing is asked.
    if (menuPressTaken && over && !hitRow) {
      hitRow = true;
      modeMenuOpen = false;
      roomModeFilter = i;
      roomListPage = 0;
      uiSound(1);
    }
    y += h;
  }
  // The bottom edge of the menu.
  gfx.drawPivot("V/Lobby/LB_Tab_GameSelect", 4, m.x, y + 1);
  // A press anywhere but the menu, its button or its icon closes it.
  if (!press || menuToggledThisFrame || menuPressTaken) return;
  if (mouseIn(m) || mouseIn(frameRect("V/Lobby/LB_Bt_T_GameTypeRenew", 525, 61)) || mouseIn(kIconArea)) return;
  modeMenuOpen = false;
}
