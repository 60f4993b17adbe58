// Where the waiting room's player popup opens and which rows it offers.
#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "input/input.h"
#include "common/common.h"

void roomMenuOpen(const json& player, bool canKick) {
  roomMenuFor = playerStr(player, "id", "");
  roomMenuName = playerStr(player, "name", "");
  roomMenuKick = canKick;
  bool bot = playerBool(player, "bot", false);
  roomMenuInfo = !bot;
  bool gear = !bot && canViewRpgGear();
  if (!roomMenuKick && !roomMenuInfo) {
    roomMenuFor.clear();
    return;
  }
  int rows = (roomMenuKick ? 1 : 0) + (roomMenuInfo ? 1 : 0) + (gear ? 1 : 0);
  // Right of the mouse, or left of it near the right edge; always on screen.
  roomMenuX = std::clamp(in.x < 675 ? in.x + 2 : in.x - 126, 0, 676);
  roomMenuY = std::max(std::min(590 - 21 * rows, in.y - 14), 0);
}

bool canViewRpgGear() {
  return loggedIn && room.is_object() && rpgRoomArtReady() && gfx.frames("V/RPGMyInfo/RPG_UP_Stage") > 0;
}
