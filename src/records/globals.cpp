// The session, channel and room state that the dispatcher writes and the
// screens read, with its defaults.
#include <algorithm>

#include "records/records.h"
#include "ui/ui.h"

json PROF;
bool profileSeen = false;

void storeProfile(const json& profile) { PROF = jsonnum::heldCopy(profile, kProfileMaxRows); }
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
