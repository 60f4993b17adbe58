// The one-click practice room: its request, and the marker file by which the
// player switched its tip off.
#include <cstdlib>

#include "records/records.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"

void sendRoomCreate() {
  // The next "room_joined" fills the room with bots and starts it.
  practiceAfterJoin = true;
  // The platform's unseeded generator, shared with the other users of rand.
  const char* village = VILLAGES[std::rand() % kVillageCount][0];
  // A hidden four-player room on a random village map.
  net.send({{"t", "room_create"},
            {"name", "__practice"},
            {"mode", "FFA"},
            {"cap", 4},
            {"map", village},
            {"password", ""},
            {"ofam", "*"}});
}

std::string practiceTipPath() {
  size_t cut = sessionPath.find_last_of("/\\");
  std::string folder = cut == std::string::npos ? std::string() : sessionPath.substr(0, cut + 1);
  return folder + "practice_tip_off";
}

bool practiceTipOff() { return fileExists(practiceTipPath()); }
