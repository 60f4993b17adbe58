// The room-side state the room events keep: the matchmaking queue, map
// changes asked for, the map catalogues, emotes shown and arrivals.
#include "records/records.h"

int32_t queueCount = 0;
uint32_t vmapAskAt = 0;
std::string vmapAsked;
std::string vmapBefore;
std::string vmapAskRoom;
json mapsCat = json::object();
json omapsCat = json::array();
std::set<std::string> gtxMaps;
std::set<std::string> aibxMaps;
std::map<std::string, EmoteShow> emoteShow;
std::map<std::string, int> emoteSfx;
TextField roomCodeField = [] {
  TextField f;
  f.password = true;
  return f;
}();
std::string joinCode;
