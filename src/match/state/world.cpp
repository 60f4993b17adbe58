// The match world record, the event tables the states leave for the match
// scene, and the small lookups on players.
#include <array>
#include <string_view>

#include "common/common.h"
#include "match/state/state.h"

// Holds the globals that the state readers fill and the match scene reads; their starting values
// mean nothing has arrived yet. The lookups scan W.players from the front and hand out pointers
// into that vector, so a pointer must not be kept across a change to the list.
World W;
std::vector<TrapRelease> trapReleases;
std::map<std::string, uint32_t> rescuedAt;
std::set<std::string> longShieldIds;
std::set<std::string> briIds;
std::vector<ItemTaken> itemTakenFx;
std::map<int32_t, HeadPoint> monHeadAt;
std::map<std::pair<int32_t, int32_t>, uint32_t> blockBreakAt;
double serverTs = -1;
uint32_t lastStateAt = 0;
uint32_t relinkAt = 0;
int32_t startFx = -1;
uint32_t startFxT = 0;
int32_t startFxN = 0;
bool partBanner = false;
bool stageClearBanner = false;
std::vector<AirStrike> airStrikes;

Pl* matchPlayer(const std::string& id) {
  for (Pl& p : W.players)
    if (p.id == id) return &p;
  return nullptr;
}

// The empty check keeps a record with an empty id from passing as the local player.
Pl* ownMatchPlayer() { return myPid.empty() ? nullptr : matchPlayer(myPid); }

// On false, cid keeps the caller's value.
bool matchPlayerCid(const std::string& pid, std::string& cid) {
  const Pl* p = matchPlayer(pid);
  if (!p) return false;
  cid = p->cid;
  return true;
}

bool isFlaggedOther(const Pl& p) { return p.tg && p.id != myPid; }

// Whole names only: "tank" matches, "s2tank" does not.
bool isRideKind(const std::string& ride) {
  static constexpr std::array<std::string_view, 10> kRides = {"owl",      "turtle", "ufo",   "redturtle", "ufobroken",
                                                              "tank",     "shark",  "larva", "octopus",   "redoctopus"};
  for (std::string_view r : kRides)
    if (ride == r) return true;
  return false;
}
