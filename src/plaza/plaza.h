// Plaza and fishing.
#pragma once
#include <cstdint>

#include "json.h"

// The plaza state.
struct SquareState {
  bool joined = false;
  bool joining = false;
  uint32_t joinAt = 0;
  json invite;  // pending plaza invitation, null when none
};
extern SquareState SQS;

// Scene 7: the plaza, dt in seconds (at most 0.05).
void scenePlaza(float dt);
