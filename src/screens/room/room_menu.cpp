// The popup of another player in the waiting room (kick, profile,
// adventure gear) and the small drawing helpers it shares.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "adventure/adventure.h"
#include "community/community.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "records/records.h"

std::string roomMenuName;
bool roomMenuKick = false, roomMenuInfo = false;
int32_t roomMenuX = 0, roomMenuY = 0;

namespace {

constexpr int kKick = 1, kProfile = 2, kGear = 5;

struct MenuItem {
  const char* label;
  int action;
};

std::vector<MenuItem> menuItems() {
  std::vector<MenuItem> items;
  if (roomMenuKick) items.push_back({"Đá người chơi", kKick});
  if (roomMenuInfo) items.push_back({"Xem thông tin", kProfile});
  if (roomMenuInfo && canViewRpgGear()) items.push_back({"Xem trang bị", kGear});
  return items;
}

const json* findPlayer(const json& players, const std::string& id) {
  if (!players.is_array()) return nullptr;
  for (const json& p : players)
    if (p.is_object() && jsonnum::str(p, "id", "") == id) return &p;
  return nullptr;
}

// One row; true when the mouse is over it.
bool drawMenuItem(const MenuItem& item, int i) {
  int g = 25 + 21 * i;
  bool over = in.x >= roomMenuX + 3 && in.x <= roomMenuX + 120 && in.y >= roomMenuY + g - 21 &&
              in.y <= roomMenuY + g - 1;
  if (over) drawPopupHover(roomMenuX + 4, roomMenuY + g - 20);
  Color colour = over ? Color{255, 240, 120, 255} : Color{255, 255, 255, 255};
  gfx.text(item.label, roomMenuX + 62, roomMenuY + g - 18, 12, colour, true, 1, 110, true);
  return over;
}

void runAction(int action, const std::string& id, const std::string& name) {
  if (action == kKick) {
    askConfirm("", "Bạn có chắc muốn đá '" + name + "' ra khỏi phòng không?", "Đá",
               [id] { net.send({{"t", "room_kick"}, {"pid", id}}); }, {});
  } else if (action == kProfile) {
    showPlayer(name);
  } else if (action == kGear) {
    ruvOpen(id, name);
  }
}

}  // namespace

void roomMenuDraw(bool clickPending, const json& players) {
  // The popup closes with its player and under any dialog.
  if (roomMenuFor.empty()) return;
  if (!findPlayer(players, roomMenuFor) || modal != Dialog::None) {
    roomMenuFor.clear();
    return;
  }
  std::vector<MenuItem> items = menuItems();
  int n = static_cast<int>(items.size());
  drawPopupBack(roomMenuX, roomMenuY, n);
  int hovered = 0;
  for (int i = 0; i < n; ++i)
    if (drawMenuItem(items[static_cast<size_t>(i)], i)) hovered = items[static_cast<size_t>(i)].action;
  // Escape closes it.
  if (in.escape) {
    in.escape = false;
    roomMenuFor.clear();
    return;
  }
  // Any click closes it, after running the row under the mouse.
  if (!clickPending) return;
  std::string id = roomMenuFor, name = roomMenuName;
  roomMenuFor.clear();
  runAction(hovered, id, name);
}

