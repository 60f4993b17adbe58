// Channel and chat events: the joined channel, the lists of the channel
// screen and the lobby, and the chat of lobby, room and guild.
#include "community/community.h"
#include "records/records.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"

namespace {

// The guild log keeps the guild panel's chat tab short.
constexpr size_t kGuildChatKeep = 60;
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

void onChannelOk(const json& ev) {
  const json& id = jsonAt(ev, "id");
  bool changed = !channel.is_object() || jsonAt(channel, "id") != id;
  channel = {{"id", id}, {"tab", jsonAt(ev, "tab")}, {"name", jsonAt(ev, "name")}};
  chTab = ev.value("tab", std::string("free"));

  // A reconnect joins the same adventure channel again: enter it only once.
  bool wasRpg = rpgChannel;
  rpgChannel = chTab == "rpg";
  if (rpgChannel && (changed || !wasRpg)) rpgChEnter();

  if (scene == 1) {
    goScene(2);
    if (!changed) return;
    showNotice("Đã vào kênh " + channelTabTitle() + " · " + ev.value("name", std::string()));
  }
  if (changed && scene == 2 && jsonStr(channel, "tab", "") == "hc") spotDiffPrepare();
}

void onChannelList(const json& ev) { channels = ev.value("channels", json::array()); }

void onRoomList(const json& ev) { roomList = ev.value("rooms", json::array()); }

void onChannelUsers(const json& ev) {
  channelUsers = ev.value("users", json::array());
  channelUserCount = ev.value("count", 0);
}

void onChatHistory(const json& ev) {
  chatClear(chatLobby);
  std::string title;
  // The stored channel keeps the join event's members as they came, a
  // missing name as null; read it leniently.
  if (channel.is_object()) title = channelTabTitle() + " · " + jsonStr(channel, "name", "");
  ChatLine welcome;
  welcome.system = true;
  welcome.text = "Chào mừng đến kênh " + title + ". Hãy lịch sự khi trò chuyện nhé!";
  chatPush(chatLobby, welcome);
  for (const json& item : ev.value("items", json::array())) chatPush(chatLobby, chatLineOf(item));
}

void onGuildChat(const json& ev) {
  ChatLine line;
  line.sender = ev.value("from", std::string());
  line.text = ev.value("text", std::string());
  line.mine = isMine(ev.value("pid", std::string()));
  line.ticks = nowTicks();
  std::vector<ChatLine>& log = guildState.chat;
  chatAppend(log, line);
  if (log.size() > kGuildChatKeep) chatPopFront(log);

  // The copy for the chat on screen carries the guild tag, so it reads as
  // a guild line among the others.
  line.sender = "[Hội] " + line.sender;
  line.guild = true;
  line.pid = ev.value("pid", std::string());
  chatPush(scene == 3 || scene == 4 ? chatRoom : chatLobby, line);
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
