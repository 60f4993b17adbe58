// Channel and chat events: the joined channel, the lists of the channel
// screen and the lobby, and the chat of lobby, room and guild.
#include "records/records.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"
#include "json_num.h"

namespace {

// The server's name on its own answers in the chat.
const char* const kSystemSender = "HỆ THỐNG";

// A line is the player's own when the server names the player as its sender.
// A line without a sender id (server lines) is nobody's, even before the
// player's id is known.
bool isMine(const std::string& pid) { return !pid.empty() && pid == myPid; }

// The chat line of a "chat" event or a "chat_history" item.
ChatLine chatLineOf(const json& item) {
  ChatLine line;
  line.sender = item.value("from", std::string());
  line.text = item.value("text", std::string());
  line.pid = item.value("pid", std::string());
  line.mine = isMine(line.pid);
  line.guest = item.value("guest", false);
  return line;
}

}  // namespace

void onChannelList(const json& ev) {
  const json& list = jsonnum::at(ev, "channels");
  // Every frame of the channel screen looks through the list for its tabs
  // and rows, so it is held to kChannelMaxRows entries.
  channels = list.is_array() ? jsonnum::firstRows(list, kChannelMaxRows) : ev.value("channels", json::array());
}

void onRoomList(const json& ev) {
  const json& rooms = jsonnum::at(ev, "rooms");
  roomList = rooms.is_null() ? json::array() : jsonnum::heldCopy(rooms, kRoomListMaxRows);
}

void onChannelUsers(const json& ev) {
  const json& users = jsonnum::at(ev, "users");
  channelUsers = users.is_null() ? json::array() : jsonnum::heldCopy(users, kChannelUsersMaxRows);
  channelUserCount = jsonnum::valueI(ev, "count", 0);
}

void onChatHistory(const json& ev) {
  chatClear(chatLobby);
  std::string title;
  // The stored channel keeps the join event's members as they came, a
  // missing name as null; read it leniently.
  if (channel.is_object()) title = channelTabTitle() + " · " + jsonnum::str(channel, "name", "");
  ChatLine welcome;
  welcome.system = true;
  welcome.text = "Chào mừng đến kênh " + title + ". Hãy lịch sự khi trò chuyện nhé!";
  chatPush(chatLobby, welcome);
  const json& items = jsonnum::at(ev, "items");
  if (!items.is_array()) {
    for (const json& item : ev.value("items", json::array())) chatPush(chatLobby, chatLineOf(item));
    return;
  }
  // Only the last kChatKeep lines the block list lets through stay in the
  // chat; the earlier ones would be pushed only to scroll away at once, so
  // a history of any length costs what the chat keeps.
  // An item that is no line counts as kept: the pass below stops at it, as
  // it stops at any broken item.
  const auto kept = [](const json& item) {
    if (!item.is_object()) return true;
    ChatLine line;
    line.sender = jsonnum::str(item, "from", "");
    return !chatBlocked(line);
  };
  size_t from = items.size();
  for (size_t n = 0; from > 0 && n < kChatKeep;)
    if (kept(items[--from])) ++n;
  for (size_t i = from; i < items.size(); ++i) chatPush(chatLobby, chatLineOf(items[i]));
}

void onChat(const json& ev) {
  ChatLine line = chatLineOf(ev);
  chatPush(ev.value("scope", std::string()) == "room" ? chatRoom : chatLobby, line);
  // The server's answer to a limit the player reached is also worth the
  // notice line, where it cannot scroll away.
  if (line.sender == kSystemSender && line.pid.empty() && line.text.starts_with("Bạn đã đạt tối đa")) {
    showNotice(line.text);
    toastUntil = nowTicks() + 6000;
  }
}
