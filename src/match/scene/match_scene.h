// The match scene's own state and routines: the frame clocks, the return to
// the room, the keys and the messages that carry them, the local player's
// prediction on the tile grid and the tests it moves by.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match/state/state.h"

// ---- frame -------------------------------------------------------------------

extern uint32_t lastMouseMoveAt;   // ticks the mouse last moved in the match
extern int32_t lastMouseX, lastMouseY;
extern uint32_t lastPingAt;        // ticks of the last match ping
extern double animPhase;           // free-running, 6 a second, frozen never

// The state watchdog and the return countdown; true when the scene
// was left (the frame ends).
bool matchReturnStep();
// One ping a second.
void matchPingStep();
// Where players and bombs are drawn between server states.
void matchInterpolate(float dt, bool frozen);
// Where a kicked bomb has slid to `elapsed` seconds after (x, y); fixed
// slices, so any frame rate gives the same path.
void kickSlide(float& x, float& y, float tx, float ty, double elapsed);
// Enter opens the chat line; true when it did.
bool matchChatOpen();
// Whether the controls are live this frame; stops the player when not.
bool matchControlsLive(bool frozen);
// The stop itself: direction 0, held list cleared, one "input".
void matchStopMoving();

// ---- keys and messages -------------------------------------------------------

constexpr int kKeyStates = 512;
extern uint32_t keyStuckSince[kKeyStates];
extern bool keyStuckLogged[kKeyStates];
extern uint32_t stuckKeyCount;
extern int32_t inputSeq;
extern std::vector<int32_t> dirPressOrder;
extern uint32_t lastPosTicks;
extern float lastSentX, lastSentY;
extern uint32_t lastHitTicks;
extern uint32_t shieldUseTicks;
extern int32_t matchLeaveCount;

// Bomb key state.
extern bool bombWasDown;
extern uint32_t bombPressTicks;
extern int32_t bombCellCol, bombCellRow;
extern uint32_t bombCellTicks;
extern bool bombCellSeen;
extern uint32_t bombAutoTicks;
extern bool bombHoldBlocked;
extern uint32_t remoteFireTicks;
extern uint32_t s2BombTicks;

// Either key bound to the action is held (with the stuck-key guard).
bool actionKeyHeld(int action);
// The direction the held keys ask for; "input" when it changed.
void matchDirectionStep();
// Builds and sends one "pos", "bomb" or "hit".
void matchSendInput(const char* type);
// The "pos" and "hit" reports of the local player after its prediction.
void matchReports(const Pl& me);
// The bomb key, every frame the controls are live.
void bombKeyStep();
// Leaves the match from the exit question.
void sendMatchLeave();
// The local player when it plays season 2 (s2hp 0 or more), else null.
Pl* mySeason2Player();
// False while one of the own remote bombs still stands.
bool remoteBombsClear();
// A position rounded to one decimal, half away from zero, in double precision.
double roundTenth(double v);

// ---- prediction --------------------------------------------------------------

// A tank shot the client expects to land before the server shows it.
struct PendingBomb {
  int32_t col = 0, row = 0;
  uint32_t expiresAt = 0;
  int32_t seq = 0;
  int32_t srcCol = 0, srcRow = 0;
};
extern std::vector<PendingBomb> pendingBombs;
extern bool flyOver;
extern bool slipDone;
extern int32_t devDx, devDy;
extern int64_t lastPickupCell;
extern int32_t flowState;
extern uint32_t tankSoundTicks;
extern uint32_t trapSnapCount;
extern float trapSnapSum, trapSnapMax;

// One frame of the local player's prediction.
void predictStep(Pl& me, float dt);

// The grid cell a map coordinate (in pixels) falls in; cells are 40 px.
int cellOf(float v);
// ---- collision and fire --------------------------------------------------------

bool tryMove(float dx, float dy);
bool cellBlocked(int col, int row, int dx, int dy);
bool canPassEdge(int col0, int row0, int col1, int row1, int layer);
// The edge entry of a cell (walk, shot, …), or null.
const std::array<int32_t, 5>* edgeAt(int col, int row);
bool bombOrPendingAt(int col, int row);
bool bombAt(int col, int row);
bool boxOverlapsCell(int col, int row, float x, float y);
bool fireHitTest(float x, float y);
void blastsTick(float dt);
