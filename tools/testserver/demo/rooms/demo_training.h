// The training ground of the novice course: the room "__tutorial" plays a
// scripted match on its own map (pillars, three boxes across row 6 that
// drop a bomb, a water and a speed power-up, a standing dummy at the far
// side) that ends with a won result when the player pops the trapped
// dummy; and the course's quest claims "__tut1" and "__tut2", the second
// answered with the starter gift and the new profile.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bnet/frames/frame_records.h"
#include "link/link.h"

namespace ts {

struct DemoWorld;
struct DemoPlayer;

// What a training match adds to the scripted match's world.
struct DemoTraining {
  struct Drop {
    int c = 0, r = 0;
    uint16_t kind = 1;  // 1 bomb, 2 water, 3 speed
  };
  bool on = false;
  std::vector<Drop> items;       // power-ups lying on the map
  std::vector<uint8_t> boxesAt;  // row 6 as it was, to see boxes break
  std::string winner;            // the player who popped the dummy
};

// The training room's name.
bool isTrainingRoom(const std::string& roomName);
// The training map; the first player starts top left, the dummy (second)
// stands still on the right.
void trainingInit(DemoWorld& w, std::vector<DemoPlayer> players);
// After each world step: drops, pick-ups, the dummy and its pop. True when
// the match is won.
bool trainingTick(DemoWorld& w);
// A used item: the needle frees its trapped user.
void trainingUse(DemoWorld& w, const std::string& pid, const std::string& kind);
// The power-ups and the raised counters in a state frame.
void trainingState(const DemoWorld& w, bnet::StateFrame& s);
// The result of a training match: the winner wins, everyone else loses.
bnet::ResultRec trainingResult(const DemoWorld& w);

// The claim of a course quest (0x0602); false for any other quest, which
// is left to the next handler. `claimed2` says whether this account's
// starter gift went out before.
bool trainingClaim(const std::string& id, bool& claimed2, std::string& body);
// Hooks the course's claims into a responder's frames, in front of any
// `before` hook already set. Each account's "tut" and "tutg" follow its
// claims; `profileOf` gives the rest of the profile the reply carries.
void addDemoTraining(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                     std::function<std::string(const std::string& user)> profileOf);
// The account "tanbinh" (password "tanbinh1"), new to the game: its profile
// says the course was never done.
std::string trainingProfile(const std::string& base);

}  // namespace ts
