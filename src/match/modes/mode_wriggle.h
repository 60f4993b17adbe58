// The wriggle mode's record: the two sides' numbers, the local player's side
// and the worm effects the match screen draws.
#pragma once
#include <cstdint>
#include <vector>

#include "json.h"

// One worm effect; fields its kind does not use stay 0.
struct WrigFx {
  char kind = 0;            // 'g', 'h', 'i', 'k', 's' or 'w'
  float x0 = 0, y0 = 0;     // start ('g', 'i', 'w', 'k')
  float x1 = 0, y1 = 0;     // end ('g', 'i', 'w')
  int32_t amount = 0;       // 'h', 'k'
  int32_t side = 0;         // 'h', 's'
  uint32_t addedAt = 0;     // ticks when it was added
};

struct WrigState {
  bool active = false;           // a wriggle block arrived since the match start
  int32_t sc[2] = {0, 0};        // per side: the score
  int32_t gg[2] = {0, 0};        // per side: worms held (icons drawn, at most gm)
  int32_t cb[2] = {0, 0};
  int32_t gm = 4;
  int32_t myTeam = -1;           // the local player's side, -1 until named
  int32_t lastFxStamp = 0;       // highest effect stamp taken
  uint32_t startedAt = 0;        // ticks of the first block (the mission dialog's clock)
  std::vector<WrigFx> fx;        // effects to draw, oldest first
};
extern WrigState bossWrig;

// object[key] as a pair of numbers (floats cut toward zero); 0 for what is
// missing or not a number.
void wrigIntPair(const json& object, const char* key, int32_t out[2]);
