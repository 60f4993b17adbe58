// The guild message and the openers of the guild-create and guild search
// dialogs.
#include "community/guild/guild.h"
#include "community/state/state.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"

namespace {

constexpr uint64_t kGuildNameMax = 12;
constexpr uint64_t kGuildIntroMax = 60;

}  // namespace

void guildSend(const std::string& op, json& msg) {
  msg["t"] = "guild";
  msg["op"] = op;
  if (!net.send(msg)) showNotice("Chưa kết nối máy chủ.");
}

void guildMakeOpen() {
  // A player in a guild cannot make another.
  if (guildState.myGuild.is_object()) {
    showNotice("Bạn đang ở trong một hội.");
    return;
  }
  // The dialog opens with the name field taking the keys.
  openDialog(Dialog::GuildCreate);
  guildNameField.maxLen = kGuildNameMax;
  guildIntroField.maxLen = kGuildIntroMax;
  setFocus(&guildNameField);
  in.leftPressed = false;
  // A mark chosen at an earlier opening is kept.
  if (!guildState.guildNewMark.is_object()) guildState.guildNewMark = {{"f", 0}, {"fc", 11}, {"s", 0}, {"sc", 3}};
}

void guildSearch() {
  openDialog(Dialog::GuildSearch);
  guildState.guildSearchPage = 0;
  net.send({{"t", "guild"}, {"op", "search"}, {"q", guildSearchField.text}});
  in.leftPressed = false;
}
