// Match scene, state messages and rendering.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "json.h"
#include "match/state/effects.h"
#include "match/state/match_flow.h"
#include "match/state/objects.h"
#include "match/state/reconcile.h"
#include "match/state/world.h"

// Match messages applied by the dispatcher (placeholders until built):
// "match_start": the new match world, then the match scene.
void matchStartApply(const json& ev);
// "state": one server state of the running match.
void stateApply(const json& ev);
// "pfix": the server's forced position fix of the local player.
void pfixApply(const json& ev);
// "rpg_boxes": the adventure reward boxes offered after a stage.
void onRpgBoxes(const json& ev);
// "rpg_box_open": a player opened one of the reward boxes.
void onRpgBoxOpen(const json& ev);
// The room held is an adventure room.
bool isRpgRoom();
// "bonus_key" and "bonus_offer": the bonus keys held and a bonus-stage offer.
void onBonusKey(const std::string& t, const json& ev);

// The local player's character id.
std::string myCharId();
// The character id the match player list holds for a player; false when the
// player is not in it.
bool matchPlayerCid(const std::string& pid, std::string& cid);

// The "boss" block of a match start or state: the mode handler its first
// mode key names, or the tower boss when it names none.
void bossBlockApply(const json& boss);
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
// A block without any mode key: the boss of a tower floor.
void onTowerBoss(const json& boss);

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

// Scene 4: one frame of the match, dt in seconds (at most 0.05).
void sceneMatch(float dt);
// Replaces the sprite of a match item in the item tables.
void setItemSprite(const std::string& itemKey, const std::string& sprite);

// The movement direction last sent in {"t":"input"}; 0 when standing.
extern int32_t inDx, inDy;
// The local movement prediction; `active` is cleared when the player is
// stopped from outside the match scene.
struct Prediction {
  bool active = false;
  bool trapSnapped = false;
  bool resync = false;
  bool fireFreezeDone = false;
  float x = 0, y = 0;        // predicted position
  float offX = 0, offY = 0;  // drawn at (x + offX, y + offY); fades to 0
  uint32_t fireFreezeTicks = 0;
  std::set<std::pair<int32_t, int32_t>> passCells;  // cells whose bombs may be walked through
};
extern Prediction pred;
