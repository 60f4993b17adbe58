// The shop's try-on stage: the player's figure in the tried look walked with
// the arrow keys, test bombs with Space, fire, bubble and a trail run.
#pragma once
#include <SDL2/SDL_scancode.h>

#include <cstdint>
#include <string>
#include <vector>

#include "match/match.h"

struct ShopWalk {
  float x = 553, y = 465;    // the figure's feet
  std::string facing = "Right";
  bool started = false;
  bool walking = false;
  float animT = 0;           // walk frames
  uint32_t lastTick = 0;
  int bombCol = -1, bombRow = 0;
  uint32_t bombAt = 0;
  int bombCount = 0;         // bombs dropped since the program started
  std::vector<Blast> fire;
  bool trapped = false, dying = false;
  float trapT = 0, dieT = 0;  // seconds
  uint32_t dieAt = 0;
  float dieX = 0, dieY = 0;
};
extern ShopWalk SW_;
// The idle demo walk's direction and when a key last moved the figure.
extern bool walkDemoLeft;
extern uint32_t walkKeyAt;

// The stage cell of a canvas point.
int walkCellCol(float px);
int walkCellRow(float py);
// The player record the match drawers get for the figure.
Pl shopWalkPlayer(const std::string& vcid);
