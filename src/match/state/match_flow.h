// The match's flow state: the timers of the match link and the return to
// the room, the start countdown and holds, the intro camera pan of special
// maps, and the view size the match scene keeps. The match start and the
// match events write them; the match scene reads and runs them.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Ticks when the match was declared lost (no state for too long, or the link
// ended); 0 = not lost. The return to the room follows leaveDelayMs later.
extern uint32_t matchLostAt;
extern int32_t leaveDelayMs;       // 12000 at match start, 1500 when the link is lost
extern std::string matchLostMsg;   // shown in the room after a lost match
extern uint32_t matchStartAt;      // ticks of the match start
extern int32_t chainCount;         // the match start's "chain"

// The start countdown: ends at countdownEnd (0 = none); countdownOn when the
// match start began it, countdownNext when it leads into the next stage part.
extern uint32_t countdownEnd;
extern int32_t countdownShown;
extern bool countdownOn;
extern bool countdownNext;
extern int32_t countdownPart;      // part number to announce, 0 = none
extern uint32_t holdUntil;         // input frozen by a match event until then, 0 = none

// One step of the intro pan: a target cell (-1 keeps that axis), the speed
// and acceleration of the move, a wait, or a jump straight to the target.
struct PanStep {
  int32_t col = -1, row = -1;
  float speed = 0;
  float accel = 0;
  uint32_t holdMs = 0;
  bool wait = false;
  bool jump = false;
};
struct IntroPan {
  bool active = false;
  bool started = false;
  bool holdPending = true;
  bool moveInit = false;
  std::vector<PanStep> steps;
  int64_t index = 0;
  float camX = 0, camY = 0;
  float velX = 0, velY = 0;
  int32_t dirX = 1, dirY = 1;
  uint32_t stepAt = 0, holdAt = 0;
};
extern IntroPan introPan;

// The view in cells (the map may be larger and scroll), set by the match
// scene every frame; and the stage kinds it found.
extern int32_t gridW, gridH;
extern bool rpgStage;
extern bool monS2Stage;

// The slot panel of the match (items and emotes in a grid around the player);
// whether it is open is the input layer's itemPanelOpen.
extern std::pair<int32_t, int32_t> itemPanelCell;  // selected (column, row), each -2..2
extern bool itemPanelMoved;        // the selection moved since the panel opened
extern bool itemPanelHeld;         // the panel key was held last frame
extern uint32_t itemPanelOpenedAt; // ticks when it opened
extern bool itemPanelEnter;        // this frame's Enter, taken from the chat line for the panel
