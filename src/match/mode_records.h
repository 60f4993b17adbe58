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

// TODO(unbuilt): the seal mode's record; the movement reads who the boss is.
struct SealState {
  bool active = false;
  std::string sid;  // the player who is the boss
};
extern SealState bossSeal;

// TODO(unbuilt): the zombie mode's record, as far as the drawing reads it.
struct ZombState {
  bool active = false;
  std::map<std::string, int32_t> zs;  // player id -> zombie stage, absent = 0
};
extern ZombState bossZomb;

// ---- rabbit, bula, clover, lava nest, snowball fight, kart

// TODO(unbuilt): the kart mode's record; the movement reads the speed levels.
struct KartProgress {
  int32_t lap = 0, cp = 0, third = 0, speed = 0, fin = 0, boost = 0;
};
struct KartState {
  bool active = false;
  std::map<std::string, KartProgress> progress;  // player id -> race values
};
extern KartState bossKart;

// TODO(unbuilt): the snowball fight's record, as far as the drawing reads it.
struct SnowfState {
  bool active = false;
};
extern SnowfState bossSnowf;

// ---- wriggle

#include "match/wriggle_state.h"

// ---- the zombie stage

// TODO(unbuilt): the zombie stage's limited sight: 8-px cells, five per tile.
struct SightFog {
  bool active = false;
  int32_t fogW = 0, fogH = 0;
  std::vector<uint8_t> fogDark;
  std::vector<uint8_t> fogLit;  // 1 when lit this frame
};
extern SightFog sightFog;
