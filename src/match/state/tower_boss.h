// The boss of a tower floor or stage: one monster with its own floor,
// health, clock and escort, from a "boss" block that names no mode.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "json.h"

struct TowerMob {
  std::string kind;
  std::string facing = "Down";
  float x = 0, y = 0;
  bool dead = false;
};

struct TowerBoss {
  bool active = false;         // a block has been seen since the match start
  std::string kind;
  std::string name;
  std::string state = "walk";
  std::string facing = "Down";
  float x = 0, y = 0;
  float startX = 0, startY = 0;  // where the boss appeared
  uint32_t stateAt = 0;        // set by the match scene, 0 when the state changes
  int32_t hp = 0;
  int32_t maxHp = 1;           // at least 1
  int32_t floor = 1;
  bool inv = false;
  bool angry = false;
  int32_t stage = 0;           // the boss panel shows while above 0
  int32_t left = 0;            // monsters still to defeat
  int32_t time = 0;            // seconds on the tower clock
  std::string label;
  std::vector<TowerMob> mobs;
};
extern TowerBoss towerBoss;
// A boss block without any mode key: the boss of a tower floor.
void onTowerBoss(const json& boss);

// The escort is cut to this many monsters; a tower floor has a handful.
constexpr size_t kTowerMobsMax = 256;
