// The per-mode records the match scene's movement reads: the seal mode's
// boss and the karts' speed levels. Their mode handlers fill them.
#pragma once
#include <cstdint>
#include <map>
#include <string>

// TODO(unbuilt): the seal mode's record; the movement reads who the boss is.
struct SealState {
  bool active = false;
  std::string sid;  // the player who is the boss
};
extern SealState bossSeal;

// TODO(unbuilt): the kart mode's record; the movement reads the speed levels.
struct KartProgress {
  int32_t lap = 0, cp = 0, third = 0, speed = 0, fin = 0, boost = 0;
};
struct KartState {
  bool active = false;
  std::map<std::string, KartProgress> progress;  // player id -> race values
};
extern KartState bossKart;
