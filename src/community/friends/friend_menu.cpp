// The popup menu on a friend of the friend window: whisper, profile,
// invitation into the room and removal. It lives on its own: the window
// may close under it, and it goes only by a choice, Escape or a click
// outside it.
#include <algorithm>

#include "community/friends/friends.h"
#include "community/messages/messages.h"
#include "community/players/players.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

constexpr int kMenuW = 110, kMenuH = 92;
constexpr int kItems = 4;
const char* const kLabels[kItems] = {"Thì thầm", "Xem thông tin", "Mời", "Xoá bạn"};
// A friend can be invited only into a waiting room, and only one who is
// online in the player's own channel can follow.
bool canInvite(bool online) {
  if (scene != Scene::Room || !online) return false;
  const json& mine = jsonnum::at(channel, "id");
  const bool none = mine.is_null() || (mine.is_string() && mine.get<std::string>().empty());
  return !none && mine == jsonnum::at(friendDlg.menuFriend, "channel");
}

void choose(int item, bool online, const std::string& name) {
  switch (item) {
    case 0:
      if (online) {
        friendDlg.open = false;
        openWhisper(name);
      } else {
        showNotice(name + " đang offline — không thì thầm được.");
      }
      break;
    case 1:
      friendDlg.open = false;
      showPlayer(name);
      break;
    case 2:
      sendInvite(name);
      break;
    default:
      friendSend("remove", name);
      break;
  }
}

}  // namespace

void drawFriendMenu() {
  if (friendDlg.menuName.empty()) return;
  const std::string name = friendDlg.menuName;
  const json& z = jsonnum::at(friendDlg.menuFriend, "zedire");
  const bool online = z.is_boolean() && z.get<bool>();
  const bool enabled[kItems] = {true, true, canInvite(online), true};
  // Kept inMenu the canvas: to the right edge, and above the mouse near the bottom.
  const int mx = friendDlg.menuX < 5 ? 4 : std::min(friendDlg.menuX, 686);
  const int my = friendDlg.menuY >= 505 ? friendDlg.menuY - kMenuH : friendDlg.menuY;
  gfx.round({mx, my, kMenuW, kMenuH}, 5, {255, 255, 255, 250});
  gfx.rect({mx, my, kMenuW, kMenuH}, {70, 130, 210, 255});
  int chosen = -1;
  for (int k = 0; k < kItems; ++k) {
    const int y = my + 4 + 21 * k;
    const bool over = enabled[k] && mouseIn({mx + 4, y, 102, 19});
    if (over) {
      Sheet* s = gfx.sheet("V/Etc/Popup_Over");
      drawSlice(s, 0, mx + 4, y, 12, 19);
      drawSlice(s, 2, mx + 16, y, 78, 19);
      drawSlice(s, 3, mx + 94, y, 12, 19);
      if (in.click) chosen = k;
    }
    const bool dark = enabled[k] && (k != 0 || online);
    gfx.text(kLabels[k], mx + 14, my + 7 + 21 * k, 11, dark ? Color{20, 50, 100, 255} : Color{160, 170, 185, 255},
             false, 0, 90, true);
  }
  if (chosen >= 0) {
    in.click = false;
    friendDlg.menuName.clear();
    in.escape = false;
    choose(chosen, online, name);
    return;
  }
  if (in.escape || (in.click && !mouseIn({mx, my, kMenuW, kMenuH}))) {
    friendDlg.menuName.clear();
    in.escape = in.click = false;
  }
}
