// The one entry point of server events: chooses the handler of each type in
// a fixed order, and applies the session-level events itself.
#include <algorithm>

#include "app/app.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "json_num.h"
#include "modals/modals.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "common/common.h"
#include "ui/ui.h"
#include "community/community.h"
#include "events/events.h"
#include "screens/entry/entry.h"
#include "screens/room/room.h"
#include "shop/shop.h"
#include "screens/lobby/lobby.h"
#include "adventure/adventure.h"

void endSession() {
  leaveServerScene(scene);
  forgetAccountRecords();
  writeSecretFile(sessionPath, "");
  net.token.clear();
  net.wsClose();
  loggedIn = false;
  channel = nullptr;
  room = nullptr;
  closeDialog();
  closePanel();
  if (scene == Scene::Match) modeLoopsStop();
  scene = Scene::Login;
  gfx.bgm("StageLogin");
}

namespace {

// A round trip this long means a stalled link, not the link's latency.
constexpr double kPingCutSeconds = 2.0;
// Texts the server wrote itself, and adventure errors, are longer to read.
constexpr uint32_t kLongNoticeMs = 6000;
const char* const kElsewhere = "Tài khoản vừa đăng nhập ở nơi khác — bạn đã bị đăng xuất.";

bool hasHighByte(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// "hello_ok": the lobby link is logged in, after a login or a reconnect.
void onHelloOk(const json& ev) {
  myPid = ev.value("id", std::string());
  const json& profile = jsonnum::at(ev, "profile");
  if (profile.is_object()) {
    onProfileBlockrep(profile);
    // A guest has no profile of its own to keep.
    if (loggedIn) {
      if (!PROF.is_object()) PROF = json::object();
      for (auto it = profile.begin(); it != profile.end(); ++it) PROF[it.key()] = jsonnum::heldCopy(it.value(), kProfileMaxRows);
    }
  }
  // The server forgets the channel when the link drops; join it again.
  if (channel.is_object()) net.send({{"t", "channel_join"}, {"id", jsonnum::at(channel, "id")}});
  if (scene == Scene::Channel) net.send({{"t", "channel_list"}});
}

// "profile": the server pushes a changed profile.
void onProfile(const json& ev) {
  const json& profile = jsonnum::at(ev, "profile");
  if (profile.is_object()) {
    onProfileBlockrep(profile);
    if (loggedIn) storeProfile(profile);
  }
  profileSeen = true;
}

// "pong": the answer to the keep-alive ping, echoing its send time "c".
void onPong(const json& ev) {
  const json& c = jsonnum::at(ev, "c");
  if (!c.is_number()) return;
  double rtt = std::max(0.0, (static_cast<double>(nowTicks()) - c.get<double>()) / 1000.0);
  if (!(rtt < kPingCutSeconds)) return;
  ping = pingValid ? rtt * 0.2 + ping * 0.8 : rtt;
  pingValid = true;
}

// "kicked": the host or the server removed the player from the room.
void onKicked(const json& ev) {
  room = nullptr;
  showNotice(ev.value("why", std::string()) == "BAN_REFLECT"
                 ? "Người đó có thẻ Phản kick — bạn bị đá ra khỏi phòng!"
                 : "Bạn bị chủ phòng đuổi.");
  goScene(Scene::Lobby);
}

// "left": the player left the room; the screen that asked changes the scene.
void onLeft(const json&) {
  room = nullptr;
  chatClear(chatRoom);
}

// An error's notice: a Vietnamese msg was written for the player; plain
// ASCII is a diagnostic, and the code's own text reads better.
void showError(const std::string& code, const std::string& msg) {
  bool serverText = hasHighByte(msg);
  showNotice(serverText ? msg : errText(code));
  if (serverText || hasHighByte(code) || code.starts_with("RPG")) toastUntil = nowTicks() + kLongNoticeMs;
}

// The server ended the session (the account logged in elsewhere, or a
// resume refused): forget it and return to the login screen without running
// any scene's leave actions. A refusal's own words are read; the client's
// text of a refusal says less than the words the lost link's end gave.
void loseSession(const std::string& code, const std::string& msg, bool refused) {
  endSession();
  if (code != "SESSION_ELSEWHERE" && hasHighByte(msg))
    showError(code, msg);
  else if (refused)
    showUnderEndReason(code == "SESSION_ELSEWHERE" ? kElsewhere : errText(code));
  else
    showNotice(kElsewhere);
}

// "error": an error code from the lobby server ("code", "msg").
void onError(const json& ev) {
  std::string code = ev.value("code", std::string());
  std::string msg = jsonnum::str(ev, "msg", "");
  bool refused = jsonnum::at(ev, "refused") == true;
  if (code == "SESSION_ELSEWHERE" || refused) {
    loseSession(code, msg, refused);
    return;
  }
  // A join with a password was refused: ask for the password of that room again.
  if (code == "BAD_PASSWORD" && !pendingJoinCode.empty()) {
    joinCode = pendingJoinCode;
    pendingJoinCode.clear();
    roomCodeField.text.clear();
    openDialog(Dialog::RoomPassword);
    return;
  }
  showError(code, msg);
  practiceAfterJoin = false;
  pendingJoinCode.clear();
}

// "chat" of any scope but the plaza's.
void onChatScoped(const json& ev) {
  if (ev.value("scope", std::string()) == "guild")
    onGuildChat(ev);
  else
    onChat(ev);
}

}  // namespace

void handle(const json& ev) {
  const std::string t = ev.value("t", std::string());

  // The plaza's high-rate messages leave before any other comparison.
  if (t.starts_with("sq_") || t.starts_with("fish") ||
      (t == "chat" && ev.value("scope", std::string()) == "square")) {
    handleSquare(ev);
    return;
  }

  switch (t.size()) {
    case 8:
      if (t == "hello_ok") return onHelloOk(ev);
      break;
    case 10:
      if (t == "channel_ok") return onChannelOk(ev);
      break;
    case 11:
      if (t == "ladder_wait") return onLadderWait(ev);
      if (t == "ladder_stat") return onLadderStat(ev);
      break;
    case 12:
      if (t == "channel_list") return onChannelList(ev);
      break;
    default:
      break;
  }

  // Lobby types first; the match's per-tick "state" is reached after them.
  if (t == "room_list") return onRoomList(ev);
  if (t == "channel_users") return onChannelUsers(ev);
  if (t == "chat_history") return onChatHistory(ev);
  if (t == "chat") return onChatScoped(ev);
  if (t == "guild") return onGuild(ev);
  if (t == "guild_list") return onGuildList(ev);
  if (t == "note_new") return onNoteNew(jsonnum::numI(jsonnum::at(ev, "n"), 1));
  if (t == "lcard") return openLuckyCard(ev);
  if (t == "gift_notice") return onGiftNotice(ev);
  if (t == "guild_ok") return onGuildOk(ev);
  if (t == "friends") return onFriends(ev);
  if (t == "friend_event") return onFriendEvent(ev);
  if (t == "friend_ok") return onFriendOk(ev);
  if (t == "pm") return onPm(ev);
  if (t == "mega") return onMega(ev);
  if (t == "profile") return onProfile(ev);
  if (t == "omaps") return onOmaps(ev);
  if (t == "maps") return onMaps(ev);
  if (t == "emote") return onEmote(ev);
  if (t == "invite") return onInvite(ev);
  if (t == "invite_ok") return;
  if (t == "room_joined") return onRoomJoined(ev);
  if (t == "queue_status") return onQueueStatus(ev);
  if (t == "queue_left") return onQueueLeft(ev);
  if (t == "match_found") return onMatchFound(ev);
  if (t == "room_update") return onRoomUpdate(ev);
  if (t == "match_start") return matchStartApply(ev);
  if (t == "loadout") return onLoadout(ev);
  if (t == "dart") return onDart(ev);
  if (t == "scan") return onScan(ev);
  if (t == "useres") return onUseres(ev);
  if (t == "pong") return onPong(ev);
  if (t == "state") return stateApply(ev);
  if (t == "pfix") return pfixApply(ev);
  if (t == "event") return onMatchEvent(ev);
  if (t == "match_over") return onMatchOver(ev);
  if (t == "match_link") return onMatchLink(ev);
  if (t == "match_result") return onMatchResult(ev);
  if (t == "quest_done") return onQuestDone(ev);
  if (t == "stage_result") return onStageResult(ev);
  if (t == "rpg_map") return onRpgMap(ev);
  if (t == "rpg_result") return onRpgResult(ev);
  if (t == "rpg_boxes") return onRpgBoxes(ev);
  if (t == "rpg_box_open") return onRpgBoxOpen(ev);
  if (t == "bonus_key" || t == "bonus_offer") return onBonusKey(t, ev);
  if (t == "bonus_result") return onBonusResult(ev);
  if (t == "tower_result") return onTowerResult(ev);
  if (t == "kicked") return onKicked(ev);
  if (t == "left") return onLeft(ev);
  if (t == "error") return onError(ev);
  // Any other type is ignored without a trace.
}
