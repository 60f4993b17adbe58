// Plaza and fishing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "json.h"

// The plaza state.
struct SquareState {
  bool joined = false;
  bool joining = false;
  uint32_t joinSentAt = 0;  // ticks of the last join request sent
  json invite;  // pending plaza invitation, null when none
};
extern SquareState SQS;

// Applies one plaza event ("sq_…", "fish…", "chat" of scope "square").
void handleSquare(const json& ev);
// TODO(unbuilt): the last events handed to the placeholder handleSquare,
// oldest first (tests read it).
extern std::vector<json> squareSeen;
// Resets the plaza state (joined flag, area, chat, players, fishing).
void squareReset();
// A character id as stored: "C00" for "", the id after a "char:" prefix.
std::string normCharId(const std::string& id);
// Scene 7: the plaza, dt in seconds (at most 0.05).
void scenePlaza(float dt);
