// The session, channel and room state that the dispatcher writes and the
// screens read, with its defaults.
#include <algorithm>

#include "records/records.h"
#include "ui/ui.h"

json PROF;
bool profileSeen = false;

namespace {

// The most entries a list of the profile keeps: its lists (bomb slots, emote
// slots, owned emotes, pets, titles, records) hold a few dozen at most, and
// every screen and frame that reads the profile walks them.
constexpr size_t kProfileListMax = 1000;

json heldCopy(const json& j) {
  if (j.is_array()) {
    json out = json::array();
    const size_t n = std::min(j.size(), kProfileListMax);
    for (size_t i = 0; i < n; ++i) out.push_back(heldCopy(j[i]));
    return out;
  }
  if (j.is_object()) {
    json out = json::object();
    for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = heldCopy(*it);
    return out;
  }
  return j;
}

}  // namespace

void storeProfile(const json& profile) { PROF = heldCopy(profile); }
// A typical lobby round trip, used for latency compensation until the
// first pong is measured.
double ping = 0.08;
bool pingValid = false;
json channel;
std::string chTab = "free";
bool rpgChannel = false;
json channels = json::array();
json roomList = json::array();
json channelUsers = json::array();
int32_t channelUserCount = 0;
json room;
std::string pendingJoinCode;
bool practiceAfterJoin = false;
bool blockListAsked = false;
bool blockRepOn = false;
bool startAfterJoin = false;

bool leaveToLobby = false;

json myLadder() {
  const json& lad = jsonnum::at(PROF, "lad");
  return lad.is_object() ? lad : json::object();
}
