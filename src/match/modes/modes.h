// The game modes' records and the handlers of their state blocks: each mode
// block from the server is applied to its own record here; the scene and the
// drawing layers read the records.
#pragma once
#include "match/modes/field_mode_records.h"  // rabbit, bula, clover, lava-nest, snowball and kart records
#include "match/modes/fight_mode_records.h"  // survival, seal, captain/hedgehog, NPC captain, zombie records
#include "match/modes/mode_events.h"         // event lists applied once by sequence, per-player tables
#include "match/modes/mode_records.h"        // all mode records as one, put back at each match start
#include "match/modes/mode_wriggle.h"
#include "match/modes/preload_list.h"        // art queued at the match start; blast, floor-effect and team names        // the wriggle record: the sides' numbers, own side, worm effects

#include <cstdint>
#include <string>

#include "json.h"

// The per-mode handlers the boss block is handed to.
void onBossNcap(const json& boss);
void onBossSeal(const json& boss);
void onBossSurv(const json& boss);
void onBossTb(const json& boss);
void onBossCapt(const json& boss);
void onBossZomb(const json& boss);
void onBossKart(const json& boss);
void onBossRabb(const json& boss);
void onBossBula(const json& boss);
void onBossClov(const json& boss);
void onBossSnowf(const json& boss);
void onBossMagn(const json& boss);
void onBossWrig(const json& boss);

// The time-bomb mode's record.
struct TbState {
  bool active = false;
  std::string phase;          // "ph" of the last block
  std::string cur;            // the player the roulette points at
  std::string holder;         // who holds the bomb
  int32_t elapsed = 0;        // ms the holder has held it, as of elapsedTicks
  uint32_t startTicks = 0;    // when the mode became active
  uint32_t elapsedTicks = 0;  // when elapsed was set
  int32_t cautionChannel = -1;  // the looping caution sound, -1 when none plays
};
extern TbState bossTb;
// Stops the time-bomb caution sound and empties the time-bomb record.
void resetBossTb();
