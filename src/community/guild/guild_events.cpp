// The player's guild as the server reports it, the guild list, and the
// answers to the player's own guild operations.
#include <map>

#include "community/guild/guild.h"
#include "community/state/state.h"
#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// The guild log keeps the guild panel's chat tab short.
constexpr size_t kGuildChatKeep = 60;

// The notice of each own guild operation; built on the first answer.
const std::map<std::string, std::string>& guildOpTexts() {
  static const std::map<std::string, std::string> texts = {
      {"create", "Đã lập hội! Chúc hội ngày càng lớn mạnh."},
      {"join", "Đã vào hội!"},
      {"apply", "Đã gửi đơn xin vào hội — chờ hội trưởng duyệt."},
      {"cancel", "Đã huỷ đơn xin vào hội."},
      {"accept", "Đã nhận vào hội."},
      {"reject", "Đã từ chối đơn."},
      {"leave", "Bạn đã rời hội."},
      {"kick", "Đã mời ra khỏi hội."},
      {"promote", "Đã phong hội phó."},
      {"demote", "Đã bãi chức hội phó."},
      {"master", "Đã nhường chức hội trưởng."},
      {"disband", "Hội đã giải tán."},
      {"notice", "Đã đăng thông báo."},
      {"settings", "Đã lưu thay đổi của hội."},
      {"upgrade", "Đã nâng sức chứa hội!"},
      {"rename", "Đã đổi tên hội!"},
  };
  return texts;
}

std::string guildOkText(const std::string& op, const std::string& name) {
  const auto& texts = guildOpTexts();
  auto it = texts.find(op);
  if (it == texts.end()) return "Xong.";
  // The settings answer names the guild itself, which says nothing new.
  if (op == "settings" || name.empty()) return it->second;
  return it->second + " (" + name + ")";
}

void refillGuildChat(const json& lines) {
  chatClear(guildState.chat);
  const size_t from = lines.size() > kGuildChatHeld ? lines.size() - kGuildChatHeld : 0;
  for (size_t i = from; i < lines.size(); ++i) {
    const json& item = lines[i];
    ChatLine line;
    line.sender = jsonnum::str(item, "from", "");
    line.text = jsonnum::str(item, "text", "");
    line.mine = line.sender == myName;
    chatAppendMove(guildState.chat, line);
  }
}

}  // namespace

void onGuild(const json& ev) {
  // The player's guild and applications, as of now.
  guildState.myGuild = jsonnum::heldCopy(jsonnum::at(ev, "g"), kGuildMaxRows);
  guildState.guildApplied = jsonnum::heldCopy(jsonnum::at(ev, "applied"), kGuildMaxRows);
  guildState.guildInfoAt = nowTicks();
  // The guild chat comes with it.
  const json& chat = jsonnum::at(ev, "chat");
  if (chat.is_array()) refillGuildChat(chat);
  // A guild that is gone takes its name and emblem off the profile.
  const json& g = guildState.myGuild;
  if (loggedIn && PROF.is_object()) {
    PROF["guild"] = g.is_object() ? jsonnum::str(g, "name", "") : std::string();
    PROF["gmark"] = g.is_object() ? jsonnum::at(g, "mark") : json(nullptr);
  }
  // Without a guild only the first tab exists.
  if (!g.is_object() && guildState.guildTab != 0) guildState.guildTab = 0;
}

void onGuildList(const json& ev) {
  guildState.guildList = ev.contains("list") ? jsonnum::heldCopy(ev["list"], kGuildMaxRows) : json::array();
}

void onGuildOk(const json& ev) {
  const std::string op = ev.value("op", std::string());
  const std::string name = ev.value("name", std::string());
  // Every success is told.
  showNotice(guildOkText(op, name));
  // A guild made or joined closes the dialog and opens the guild.
  if (op == "create" || op == "join") {
    closeDialog();
    setFocus(nullptr);
    guildNameField.text.clear();
    guildOpen();
  }
  // The search shows the application's new state.
  if (op == "apply" || op == "cancel") net.send({{"t", "guild"}, {"op", "search"}, {"q", guildSearchField.text}});
  // Saved settings drop their draft, so the next look reads the guild's own.
  if (op == "settings") guildState.guildSettingsDraft = nullptr;
  // A rename closes its dialog and reloads the guild.
  if (op == "rename") {
    if (modal == Dialog::GuildRename) closeDialog();
    setFocus(nullptr);
    guildRenameField.text.clear();
    guildInfoRequest();
  }
  // The open profile and the friends list are asked for again.
  socialRefresh();
}

void onGuildChat(const json& ev) {
  ChatLine line;
  line.sender = ev.value("from", std::string());
  line.text = ev.value("text", std::string());
  const std::string pid = ev.value("pid", std::string());
  line.mine = !pid.empty() && pid == myPid;
  line.ticks = nowTicks();
  std::vector<ChatLine>& log = guildState.chat;
  chatAppend(log, line);
  if (log.size() > kGuildChatKeep) chatPopFront(log);

  // The copy for the chat on screen carries the guild tag, so it reads as
  // a guild line among the others.
  line.sender = "[Hội] " + line.sender;
  line.guild = true;
  line.pid = ev.value("pid", std::string());
  chatPush(scene == Scene::Room || scene == Scene::Match ? chatRoom : chatLobby, line);
}
