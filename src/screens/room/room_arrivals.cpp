// Who walked into the room: the entry effect of each arrival, and the
// greeting when the couple partner joins the player's room.
#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"

std::map<std::string, uint32_t> roomArrivalAt;
std::set<std::string> roomArrivalShown;
std::set<std::string> roomSeenIds;
std::string partnerRoomCode;
std::set<std::string> partnerSeenIds;

namespace {

// The emote slot kept for greeting the partner.
constexpr int32_t kPartnerEmoteSlot = 7;

}  // namespace

void roomArrivals(const json& players, bool fresh) {
  // Entering a room forgets who was seen in the last one.
  if (fresh) roomSeenIds.clear();
  // Who is here now, by id and by name.
  std::set<std::string> current;
  std::set<std::string> names;
  // A player not seen before has just arrived.
  if (players.is_array()) {
    for (const json& p : players) {
      if (!p.is_object()) continue;
      std::string id = jsonnum::str(p, "id", "");
      std::string name = jsonnum::str(p, "name", "");
      if (id.empty()) continue;
      current.insert(id);
      names.insert(name);
      // On entering a room only the player's own arrival plays; the others were there first.
      bool arrival = fresh ? id == myPid : roomSeenIds.count(id) == 0;
      if (arrival && !name.empty()) {
        roomArrivalAt[name] = nowTicks();
        roomArrivalShown.erase(name);
      }
    }
  }
  // Now is what the next update is compared with.
  roomSeenIds = std::move(current);
  // Only the players of this room can show an entry effect; without this
  // the tables would keep every name met in the whole run.
  std::erase_if(roomArrivalAt, [&](const auto& e) { return !names.count(e.first); });
  std::erase_if(roomArrivalShown, [&](const std::string& n) { return !names.count(n); });
}

void coupleArrivalCheck(const json& players) {
  // The room the players are in.
  std::string code = jsonnum::str(jsonnum::at(room, "room"), "code", "");
  // Another room starts a new list of who has been seen.
  bool newRoom = code != partnerRoomCode;
  if (newRoom) partnerSeenIds.clear();
  partnerRoomCode = code;
  // The partner, if the player has one.
  std::string partner = jsonnum::str(jsonnum::at(PROF, "couple"), "partner", "");
  // Players already present when the player comes in are not greeted.
  if (!players.is_array()) return;
  for (const json& p : players) {
    std::string id = jsonnum::str(p, "id", "");
    if (id.empty() || partnerSeenIds.count(id)) continue;
    partnerSeenIds.insert(id);
    if (newRoom || partner.empty() || id == myPid || jsonnum::str(p, "name", "") != partner) continue;
    emoteSlotSend(kPartnerEmoteSlot);
    ChatLine line;
    line.system = true;
    line.text = partner + " — người yêu của " + myName + " — đã vào phòng.";
    chatPush(chatRoom, line);
  }
}

