// The lobby's room list: six slots a page, the page arrows, the keyboard,
// and the rule by which a listed room is joined.
#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/lobby_internal.h"
#include "input/input.h"
#include "common/common.h"

int32_t roomListPage = 0;
int32_t roomHover = -1;
int32_t roomSel = -1;
SDL_Point lastMouse{-99999, -99999};
bool menuPressTaken = false;

namespace {

constexpr int kSlots = 6;
// Top-left corners of the six slots, in display order.
constexpr SDL_Point kRoomSlots[kSlots] = {{218, 125}, {494, 125}, {218, 209}, {494, 209}, {218, 293}, {494, 293}};

bool slotHit(int s) {
  const SDL_Point p = kRoomSlots[s];
  return !overlayOpen && in.x >= p.x + 4 && in.x < p.x + 272 && in.y >= p.y + 6 && in.y < p.y + 81;
}

int pageCount(int n) { return std::max(1, (n + kSlots - 1) / kSlots); }

// The six slots of the page; true when the mouse is over one of them.
bool drawSlots(const std::vector<const json*>& rooms) {
  const int n = static_cast<int>(rooms.size());
  bool anyHit = false;
  for (int s = 0; s < kSlots; ++s) {
    const SDL_Point p = kRoomSlots[s];
    const int i = roomListPage * kSlots + s;
    // The slot under the pointer is the hovered room.
    bool hit = slotHit(s);
    if (hit) {
      roomHover = s;
      anyHit = true;
    }
    // A free slot makes a room.
    if (i >= n) {
      gfx.drawPivot("V/Lobby/LB_Bt_SessionSlot", 2, p.x, p.y, 255);
      if (hit && in.leftPressed) {
        uiSound(1);
        clickTaken = true;
        freeSlotCreate();
      }
      continue;
    }
    // The slot lights when hovered or selected and presses down while held.
    bool lit = hit || roomSel == i;
    drawRoomSlot(*rooms[i], p.x, p.y, hit && in.leftHeld ? 1 : lit ? 3 : 0);
    // A press on a slot joins its room.
    if (hit && in.leftPressed) {
      uiSound(1);
      clickTaken = true;
      joinListedRoom(*rooms[i]);
    }
  }
  return anyHit;
}

// The last arrow key of the frame as a step through the grid, 0 for none.
int arrowStep() {
  int step = 0;
  for (int32_t k : in.keys) {
    if (k == SDLK_RIGHT) step = 1;
    if (k == SDLK_LEFT) step = -1;
    if (k == SDLK_DOWN) step = 2;
    if (k == SDLK_UP) step = -2;
  }
  return step;
}

bool pressed(int32_t key) { return std::find(in.keys.begin(), in.keys.end(), key) != in.keys.end(); }

// The slot the mouse is over as an index into the list, -1 for none.
int hoverIndex() { return roomHover >= 0 ? roomListPage * kSlots + roomHover : -1; }

void listKeys(const std::vector<const json*>& rooms, int pages) {
  const int n = static_cast<int>(rooms.size());
  if (pressed(SDLK_PAGEUP) && roomListPage > 0) {
    --roomListPage;
    roomSel = -1;
    uiSound(1);
  }
  if (pressed(SDLK_PAGEDOWN) && roomListPage + 1 < pages) {
    ++roomListPage;
    roomSel = -1;
    uiSound(1);
  }
  if (pressed(SDLK_F5)) net.send({{"t", "room_list"}});
  if (int step = arrowStep(); step != 0 && n > 0) {
    int base = roomSel >= 0 ? roomSel : hoverIndex();
    int next = base >= 0 ? std::clamp(base + step, 0, n - 1)
                         : (roomListPage * kSlots < n ? roomListPage * kSlots : n - 1);
    if (next != roomSel) {
      roomSel = next;
      roomListPage = next / kSlots;
      uiSound(1);
    }
  }
  if (in.enter) {
    in.enter = false;
    int target = roomSel >= 0 ? roomSel : hoverIndex();
    if (target >= 0 && target < n) {
      joinListedRoom(*rooms[target]);
    } else {
      setFocus(&chatField);
    }
  }
}

}  // namespace

std::vector<const json*> visibleRooms() {
  std::vector<const json*> out;
  if (!roomList.is_array()) return out;
  for (const json& row : roomList)
    if (row.is_object() && roomVisible(row)) out.push_back(&row);
  return out;
}

void joinListedRoom(const json& room) {
  // A waiting room is joined unless it is for phones; a locked one asks its password.
  if (jsonnum::str(room, "state", "WAITING") == "WAITING") {
    if (jsonnum::flag(room, "mob", false)) {
      showNotice(errText("MOBILE_ONLY"));
    } else if (!jsonnum::flag(room, "locked", false)) {
      if (!net.send({{"t", "room_join"}, {"code", jsonnum::str(room, "code", "")}})) showNotice("Chưa kết nối máy chủ.");
    } else {
      // The password prompt sends the join itself.
      joinCode = jsonnum::str(room, "code", "");
      openDialog(Dialog::RoomPassword);
    }
    return;
  }
  // A room in play cannot be joined.
  showNotice("Phòng đang chơi — chờ trận xong rồi vào nhé.");
}

void drawRoomList() {
  const std::vector<const json*> rooms = visibleRooms();
  const int n = static_cast<int>(rooms.size());
  // Paging.
  const int pages = pageCount(n);
  roomListPage = std::clamp(roomListPage, 0, pages - 1);
  // Menu guard: a press on the open game-type menu belongs to the menu, not
  // to the rows drawn under it.
  menuPressTaken = false;
  if (modeMenuOpen && in.leftPressed) {
    const SDL_Rect& m = modeMenuRect;
    if (mouseIn(m)) {
      in.leftPressed = false;
      menuPressTaken = true;
    }
  }
  bool anyHit = drawSlots(rooms);
  // Moving the mouse onto a row hands the selection back to the mouse.
  if ((in.x != lastMouse.x || in.y != lastMouse.y) && anyHit)
    roomSel = -1;
  else if (roomSel >= n)
    roomSel = n - 1;
  lastMouse = {in.x, in.y};
  // A selection on another page is dropped.
  if (roomSel >= 0 && roomSel / kSlots != roomListPage) roomSel = -1;
  // Page keys, F5 and the arrows work the list when nothing else has the keys.
  if (!focusField && modal == Dialog::None && !overlayOpen) listKeys(rooms, pages);
  // The hover is found anew each frame.
  roomHover = -1;
  // Page arrows and the page count.
  if (sceneButton("V/Lobby/LB_Bt_Left01", 435, 380, roomListPage > 0)) --roomListPage;
  if (sceneButton("V/Lobby/LB_Bt_Right01", 498, 380, roomListPage + 1 < pages)) ++roomListPage;
  gfx.text(std::to_string(roomListPage + 1) + "/" + std::to_string(pages), 618, 384, 11, {234, 252, 255, 255}, true,
           1, 0, true);
}
