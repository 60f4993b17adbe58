// Names the match drawing reads that other parts of the client own and that
// are being built beside it; their least bodies live in h43_needs_unbuilt.cpp
// until their owners land.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// "SPIN:" events: player id -> ticks of the player's last spin.
extern std::map<std::string, uint32_t> spinAt;
// The last match result: player id -> "win" or "lose", the ticks it
// arrived and whether the local side won.
extern std::map<std::string, std::string> resultTextByPid;
extern uint32_t resultAt;
extern bool matchOutcome;

// "#c" and the colour digit of a team where the mode colours teams, else "".
std::string teamColorTag(int32_t team);
// A boss map of the snow kind is running.
bool isSnowBossMap();
// The blast effect sheet of a bomb skin, or "".
std::string blastFxName(const std::string& skin);

// The zombie mode's record, as far as the drawing reads it.
struct ZombState {
  bool active = false;
  std::map<std::string, int32_t> zs;  // player id -> zombie stage, absent = 0
};
extern ZombState bossZomb;
// The snowball fight's record, as far as the drawing reads it.
struct SnowfState {
  bool active = false;
};
extern SnowfState bossSnowf;
// The zombie stage's limited sight: 8-px cells, five per tile.
struct SightFog {
  bool active = false;
  int32_t fogW = 0, fogH = 0;
  std::vector<uint8_t> fogDark;
  std::vector<uint8_t> fogLit;  // 1 when lit this frame
};
extern SightFog sightFog;

// The icon sheet of an equipment or adventure item, "" when none.
std::string equipIconPath(uint32_t id);
