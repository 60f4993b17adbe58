// The actions row under the info page of another player's profile: the
// room, refresh, block and report, whisper and friendship buttons.
#include <string>

#include "community/cards/cards.h"
#include "community/messages/messages.h"
#include "community/players/players.h"
#include "community/players/user_profile_parts.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// The remove-friend button stays armed for this long after its first click.
constexpr uint32_t kRemoveArmMs = 3000;
constexpr const char* kWhisperSheet = "V/MyInfo/UP_BtWhisper";

SDL_Rect sheetBox(const std::string& sheet, int x, int y) {
  Sheet* s = gfx.sheet(sheet);
  if (!s || s->frames.empty()) return {x, y, 0, 0};
  const Frame& f = s->frames[0];
  return {x, y, f.r - f.l, f.b - f.t};
}
// Beside the block and report buttons the room button would lie under
// "BÁO CÁO"; it then moves up to the presence line.
void roomButton(const json& user, const std::string& name, bool online) {
  const std::string theirs = jsonnum::str(user, "room", "");
  const bool inMine = scene == Scene::Room && room.is_object() && !theirs.empty() &&
                      theirs == jsonnum::str(jsonnum::at(room, "room"), "code", "");
  const bool besideReport = blockRepOn && name != myName;
  const SDL_Rect box = besideReport ? SDL_Rect{655, 139, 103, 21} : SDL_Rect{523, 242, 103, 21};
  if (scene == Scene::Room && !inMine) {
    if (textButton(box, "MỜI VÀO PHÒNG", 1, 10, online, true))
      net.send({{"t", "invite"}, {"to", name}});
  } else if (!theirs.empty() && !inMine) {
    if (textButton(box, "VÀO PHÒNG", 2, 10, true, true))
      joinPlayerRoom(theirs, jsonnum::flag(user, "locked", false));
  }
}

// Block or unblock, and report, for anyone but the player himself.
void blockAndReport(const std::string& name) {
  if (!blockRepOn || name == myName) return;
  if (blockedNames.count(name) != 0) {
    if (profileButton(432, 242, "BỎ CHẶN", {40, 150, 70, 255}, {60, 180, 90, 255})) brSet(name, "", false);
  } else if (profileButton(432, 242, "CHẶN", {200, 60, 50, 255}, {230, 85, 70, 255})) {
    brAskBlock(name, "");
  }
  if (profileButton(506, 242, "BÁO CÁO", {225, 125, 30, 255}, {245, 150, 50, 255})) openReport(name, "", "card");
}

// Whisper, only to a player online; unread lines show on the button.
void whisperButton(const std::string& name, bool online) {
  const SDL_Rect box = sheetBox(kWhisperSheet, 473, 504);
  if (spriteButton(kWhisperSheet, 473, 504, online)) openWhisper(name);
  if (!online && in.click && mouseIn(box)) showNotice(name + " đang offline — không thì thầm được.");
  const auto unread = pmUnread.find(name);
  if (unread != pmUnread.end() && unread->second != 0)
    gfx.text(std::to_string(unread->second), 569, 500, 10, {255, 225, 138, 255}, true, 2, 0, true);
}

// Friendship: ask, accept or decline, withdraw, or end it.
void friendship(const std::string& rel, const std::string& name) {
  if (rel == "none") {
    if (spriteButton("V/MyInfo/UP_BtAddFriends", 597, 504)) friendSend("request", name);
  } else if (rel == "in") {
    if (textButton({597, 504, 50, 26}, "ĐỒNG Ý", 2, 10, true, true)) friendSend("accept", name);
    if (textButton({648, 504, 50, 26}, "TỪ CHỐI", 3, 10, true, true)) friendSend("decline", name);
  } else if (rel == "out") {
    if (textButton({597, 504, 101, 26}, "HUỶ MỜI", 3, 11, true, true)) friendSend("cancel", name);
  } else if (rel == "friend") {
    const uint32_t now = nowTicks();
    const bool armed = userView.removeArmedAt != 0 && now - userView.removeArmedAt < kRemoveArmMs;
    if (armed) {
      if (textButton({597, 504, 101, 26}, "BẤM LẠI ĐỂ XOÁ", 6, 9, true, true)) {
        friendSend("remove", name);
        userView.removeArmedAt = 0;
      }
    } else if (textButton({597, 504, 101, 26}, "XOÁ BẠN", 3, 11, true, true)) {
      // A clock reading of 0 would read as "not armed".
      userView.removeArmedAt = now != 0 ? now : 1;
    }
  }
}

}  // namespace

void drawProfileActions(const ProfileFacts& f) {
  const json& user = userView.user;
  const bool online = jsonnum::flag(user, "zedire", false);
  roomButton(user, f.name, online);
  // Refresh, then the actions on the player.
  if (spriteButton("V/MyInfo/UP_BtRefresh", 632, 242)) playerLoad();
  blockAndReport(f.name);
  whisperButton(f.name, online);
  friendship(jsonnum::str(user, "rel", "none"), f.name);
}
