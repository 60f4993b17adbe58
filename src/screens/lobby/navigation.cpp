// The navigation actions the global bar shares with the game menu: Back,
// the shop, the quest panel, the friend window and the ladder record.
#include "community/community.h"
#include "records/records.h"
#include "match/match.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"
#include "shop/shop.h"

void goBack() {
  switch (scene) {
    case 1:
      if (channel.is_object()) goScene(2);
      break;
    case 2:
      goScene(1);
      break;
    case 3:
      net.send({{"t", "room_leave"}});
      room = nullptr;
      goScene(2);
      break;
    case 5:
      // The shop remembers no return scene: a held room wins.
      if (room.is_object()) {
        net.send({{"t", "room_shop"}, {"on", false}});
        goScene(3);
      } else {
        goScene(channel.is_object() ? 2 : 1);
      }
      break;
    case 7:
      goScene(2);
      break;
    default:
      break;
  }
}

void openQuests() {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để làm nhiệm vụ.");
    return;
  }
  panel = 2;
  quests.selected = 0;
  quests.page = 0;
  questsLoad();
}

void openMessenger() {
  if (!loggedIn || !channel.is_object()) {
    showNotice("Vào kênh để dùng Tin nhắn nhé!");
    return;
  }
  friendDlg.open = !friendDlg.open;
  friendDlg.menuName.clear();
  if (friendDlg.open) friendsRequest();
}

