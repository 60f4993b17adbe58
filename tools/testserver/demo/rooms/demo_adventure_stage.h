// The scripted adventure stage of the demo room 108: a 20 x 12 map in two
// stages of 22 seconds, monsters that walk, wind up and strike, damage
// numbers on them as the party fights, an exit arrow before the second
// stage; at its end the stage result (0x0A80), the reward boxes (0x0A82)
// and a party member's box (0x0A83). The boxes are picked over
// "/api/rpgbox" (0x0A03), a box already taken answered "BOX_TAKEN".
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "bnet/codec/codec.h"
#include "bnet/frames/frame_records.h"
#include "link/link.h"

namespace ts {

struct DemoWorld;
struct DemoPlayer;

// What the adventure stage adds to the scripted match's world.
struct DemoAdventureStage {
  struct Mon {
    int id = 0;
    std::string img, ty, a = "walk", f = "Right";
    double x = 0, y = 0, from = 0, to = 0;  // pixels; it walks between from and to
    int hp = 0, mx = 1;
    bool boss = false, dead = false;
  };
  bool on = false;
  int stage = 0;  // 1 or 2, 0 before the first
  std::vector<Mon> mons;
  std::vector<std::array<int64_t, 4>> dn;  // x, y, amount, id: the last second's numbers
  int nextDn = 1;
  double nextHit = 1.0;
  int kills = 0, killAll = 0, hits = 0;
};

// How long each stage of the demo lasts, in seconds.
constexpr double kDemoStageSeconds = 22;
// Sets the stages' length (the demo's is kDemoStageSeconds), for the next
// stage that starts; a test that shortens it sets it back.
void setAdventureStageSeconds(double seconds);
// The stages' length, and the reward boxes of the last stage (player id ->
// box) under their lock; the test support puts them back before each test.
extern std::atomic<double> stageSeconds;
extern std::mutex advBoxesMu;
extern std::map<std::string, int> advBoxesTaken;

// The adventure room's number.
bool isAdventureStageRoom(const std::string& code);
// The stage's map and its first monsters.
void adventureStageInit(DemoWorld& w, std::vector<DemoPlayer> players);
// The match start of the stage: a boss match on the adventure map.
void adventureStageStart(const DemoWorld& w, bnet::MatchStartRec& m);
// After each world step: the monsters, the fight, the stage change. Frames to
// send on the match link (the next stage's map) come back in `frames`; true
// when the stage is over.
bool adventureStageTick(DemoWorld& w, double dt, std::vector<std::pair<uint16_t, std::string>>& frames);
// The adventure block (0x2300) of a state frame.
void adventureStageState(const DemoWorld& w, bnet::StateFrame& s);
// The lobby frames at the stage's end: result, boxes, a party member's box.
std::vector<std::pair<uint16_t, std::string>> adventureStageEnd(const DemoWorld& w);

// Answers the box picks (0x0A03) of the last stage's boxes, in front of
// any `before` hook already set.
void addDemoAdventureStage(ProtocolOptions& opts);

}  // namespace ts
