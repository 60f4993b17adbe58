// The friend message and the friend popup's opener, shared by the side
// panel, the friend window, the plaza and the profile screen.
#include "community/messages/messages.h"
#include "community/state/state.h"
#include "net/net.h"
#include "common/common.h"

void friendSend(const std::string& op, const std::string& name) {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để kết bạn.");
    return;
  }
  if (!net.send({{"t", "friend"}, {"op", op}, {"name", name}})) showNotice("Chưa kết nối máy chủ.");
}

void friendMenuOpen(const json& entry, int x, int y) {
  std::string name = jsonnum::str(entry, "name", "");
  if (name.empty()) return;
  friendDlg.menuName = std::move(name);
  friendDlg.menuFriend = entry;
  friendDlg.menuX = x;
  friendDlg.menuY = y;
}

void sendInvite(const std::string& name) {
  if (name.empty()) return;
  if (scene != Scene::Room) return showNotice("Vào phòng chờ rồi mới mời được.");
  if (name == myName) return showNotice("Không thể mời chính mình.");
  net.send({{"t", "invite"}, {"to", name}});
  friendDlg.inviteSentTo = name;
}
