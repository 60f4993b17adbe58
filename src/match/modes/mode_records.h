// What the match start, the event handler and the match scene need of the
// per-mode records (seal, survival, captain … snowball fight), each of which
// its mode owns.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "json.h"

// Every per-mode record back to its initial values, except the time-bomb
// record, which resetBossTb puts back.
void modeRecordsReset();
// The records of survival, dark hero, time bomb, seal, captain, hedgehog,
// NPC captain and zombie back to their initial values.
void modesOneReset();
// The records of rabbit, bula, clover, lava nest, snowball fight and kart back
// to their initial values.
void modesTwoReset();
// The boss-seal mode runs: no map music and no start banner then.
bool bossSealActive();
// The snowball fight runs.
bool bossSnowfActive();
// The bula board of the match start's object map ("omap", or {}).
void onBulaBoard(const json& omap);

// ---- what the figures and the field read of the per-mode records

// The NPC captain stage runs and names its two NPC players.
bool ncapNpcIds(std::string& first, std::string& second);
// Survival mode runs and protects this player (its "pr" list).
bool survProtects(const std::string& pid);
// The zombie record's stunned set holds the player; since: when it entered (0 unknown).
bool zombStunnedSince(const std::string& pid, uint32_t& since);
// The player's zombie flash tick (left the stunned set, or turned stage 2).
bool zombFlashAt(const std::string& pid, uint32_t& tick);
// The clover stage's team scores, by team number.
std::map<int32_t, int32_t> cloverScores();
// The kart race leader's id (first of the race order), empty when none.
std::string kartLeaderId();
// When the lava nest's flame list was last updated (its record's update tick).
uint32_t magnUpdTick();

// ---- survival, dark hero, time bomb, seal, captain, hedgehog, NPC captain, zombie

#include "match/modes/fight_mode_records.h"

// ---- rabbit, bula, clover, lava nest, snowball fight, kart

#include "match/modes/field_mode_records.h"

// ---- wriggle

#include "match/modes/mode_wriggle.h"

// ---- the zombie stage

// The zombie stage's limited sight: 8-px cells, five per tile (sight_fog.cpp).
struct SightFog {
  bool active = false;
  int32_t fogW = 0, fogH = 0;
  std::vector<uint8_t> fogDark;
  std::vector<uint8_t> fogLit;  // 1 when lit this frame
};
extern SightFog sightFog;
