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
    case Scene::Channel:
      if (channel.is_object()) up.goScene(Scene::Lobby);
      break;
    case Scene::Lobby:
      up.goScene(Scene::Channel);
      break;
    case Scene::Room:
      net.send({{"t", "room_leave"}});
      room = nullptr;
      up.goScene(Scene::Lobby);
      break;
    case Scene::Shop:
      // The shop remembers no return scene: a held room wins.
      if (room.is_object()) {
        net.send({{"t", "room_shop"}, {"on", false}});
        up.goScene(Scene::Room);
      } else {
        up.goScene(channel.is_object() ? Scene::Lobby : Scene::Channel);
      }
      break;
    case Scene::Plaza:
      up.goScene(Scene::Lobby);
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
  openPanel(Panel::Quests);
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

