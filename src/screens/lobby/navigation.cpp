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
    case kChannelScene:
      if (channel.is_object()) goScene(kLobbyScene);
      break;
    case kLobbyScene:
      goScene(kChannelScene);
      break;
    case kRoomScene:
      net.send({{"t", "room_leave"}});
      room = nullptr;
      goScene(kLobbyScene);
      break;
    case kShopScene:
      // The shop remembers no return scene: a held room wins.
      if (room.is_object()) {
        net.send({{"t", "room_shop"}, {"on", false}});
        goScene(kRoomScene);
      } else {
        goScene(channel.is_object() ? kLobbyScene : kChannelScene);
      }
      break;
    case kPlazaScene:
      goScene(kLobbyScene);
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

