// The friend lists, other players' friend requests and answers, and the
// answers to the player's own friend operations.
#include "community/couple/couple.h"
#include "community/friends/friends.h"
#include "community/guild/guild.h"
#include "community/state/state.h"
#include "records/records.h"
#include "platform/platform.h"
#include "common/common.h"

namespace {

// A key the event lacks yields an empty array, so the caller's old rows are cleared rather than
// kept.
json listOr(const json& ev, const char* key) {
  return ev.contains(key) ? jsonnum::heldCopy(ev[key], kFriendMaxRows) : json::array();
}

// An op outside the four tested, even an empty one, gets the decline wording at the end.
std::string friendOkText(const std::string& op, const std::string& name) {
  if (op == "request") return "Đã gửi lời mời kết bạn tới " + name;
  if (op == "accept") return "Bạn và " + name + " đã là bạn bè!";
  if (op == "remove") return "Đã xoá " + name + " khỏi danh sách bạn.";
  if (op == "cancel") return "Đã huỷ lời mời.";
  return "Đã từ chối lời mời.";
}

}  // namespace

void onFriends(const json& ev) {
  // The new list is built before the assignment frees the old one; friendsOnline relies on this to
  // notice the replacement by address.
  friendsState.friendList = listOr(ev, "friends");
  friendsState.friendIncoming = listOr(ev, "incoming");
  friendsState.friendOutgoing = listOr(ev, "outgoing");
  friendsState.friendPollAt = nowTicks();
}

void onFriendEvent(const json& ev) {
  const std::string kind = ev.value("kind", std::string());
  const std::string name = ev.value("name", std::string());
  if (kind == "request")
    showNotice(name + " muốn kết bạn với bạn — xem ở tab Bạn bè (sảnh).");
  else if (kind == "accepted")
    showNotice(name + " đã đồng ý kết bạn!");
  else if (kind.starts_with("cp_"))
    onCoupleEvent(kind, name);
  // Reached for every kind, even one no branch matched, because only a kind and a name are read
  // here, never the changed lists.
  socialRefresh();
}

void onFriendOk(const json& ev) {
  showNotice(friendOkText(ev.value("op", std::string()), ev.value("name", std::string())));
  socialRefresh();
}
