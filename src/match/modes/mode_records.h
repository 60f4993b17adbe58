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
