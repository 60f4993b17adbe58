// The bomb key: a tap lays one bomb; holding it lays one on each new free
// cell from 250 ms on, retrying a cell only when the server has had time to
// show the bomb there; a held key with remote bombs out fires them.
#include <algorithm>
#include <cmath>

#include "records/records.h"
#include "match/scene/match_scene.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "match/state/state.h"

bool bombWasDown = false;
uint32_t bombPressTicks = 0;
// Cell of the latest press or automatic bomb; -1 until the first press.
int32_t bombCellCol = -1, bombCellRow = -1;
uint32_t bombCellTicks = 0;
// Set once a standing bomb has been seen on that cell, which frees heldBomb from waiting before it
// lays there again.
bool bombCellSeen = false;
uint32_t bombAutoTicks = 0;
bool bombHoldBlocked = false;
uint32_t remoteFireTicks = 0;
uint32_t s2BombTicks = 0;

namespace {

constexpr int kBombAction = 4;
constexpr int kPadBombFunction = 0;
constexpr int32_t kSpace = ' ';
constexpr uint32_t kS2EveryMs = 190;
constexpr uint32_t kRemoteAfterMs = 500;
constexpr uint32_t kRemoteEveryMs = 100;
constexpr uint32_t kHoldAfterMs = 250;
constexpr uint32_t kHoldEveryMs = 33;

bool padBombDown() {
  // The binding may lie outside the button range, so it is checked before it indexes padHeld.
  const int32_t b = padButtons[kPadBombFunction];
  return b >= 0 && b < kPadButtonCount && in.padHeld[static_cast<size_t>(b)];
}

void currentCell(int32_t& c, int32_t& r) {
  c = static_cast<int32_t>(std::floor(pred.x / 40));
  // The row is taken 4 px lower than the position: y = 157 gives floor(161 / 40) = 4, not 3. Floor
  // keeps negative coordinates out of cell 0.
  r = static_cast<int32_t>(std::floor((pred.y + 4) / 40));
}

bool standingBombOn(int32_t c, int32_t r) {
  for (const Bomb& b : W.bombs)
    if (!b.flying && !b.hasPx && b.col == c && b.row == r) return true;
  return false;
}

bool pendingTargetOn(int32_t c, int32_t r) {
  for (const PendingBomb& p : pendingBombs)
    if (p.col == c && p.row == r) return true;
  return false;
}

void sendBomb() {
  if (pred.active)
    matchSendInput("bomb");
  else
    net.send({{"t", "bomb"}});
}

bool fit(const Pl* me) { return me && me->alive && !me->dead && !me->trapped; }

bool otherKeyPressed() {
  return std::any_of(in.keys.begin(), in.keys.end(), [](int32_t k) { return k != kSpace; });
}

void heldBomb(const Pl* me, uint32_t now) {
  if (!pred.active || now - bombPressTicks < kHoldAfterMs || now - bombAutoTicks < kHoldEveryMs) return;
  if (!fit(me) || me->ride == "tank" || me->ride == "shark" || !remoteBombsClear()) return;
  int32_t c = 0, r = 0;
  currentCell(c, r);
  if (pendingTargetOn(c, r) || standingBombOn(c, r)) return;
  // Ping is in seconds: 0.1 waits 180 ms, 0.02 is raised to 120 and 0.6 is cut to 500.
  const uint32_t wait =
      me->punch ? 600u : static_cast<uint32_t>(std::clamp(ping * 1000 + 80, 120.0, 500.0));
  // A bomb still standing has already returned above, so a seen cell reaching this test is free
  // again and needs no wait.
  if (c == bombCellCol && r == bombCellRow && !bombCellSeen && now - bombCellTicks < wait) return;
  bombCellTicks = bombAutoTicks = now;
  bombCellCol = c;
  bombCellRow = r;
  bombCellSeen = false;
  matchSendInput("bomb");
}

}  // namespace

void bombKeyStep() {
  const uint32_t now = nowTicks();
  const bool down = actionKeyHeld(kBombAction) || padBombDown();
  Pl* me = ownMatchPlayer();
  const bool season2 = me && me->s2hp >= 0;
  // Season 2 has its own repeat of 190 ms while held and leaves before the remote and hold rules,
  // though the press state below is still kept up.
  if (season2 && !itemPanelOpen && down && now - s2BombTicks >= kS2EveryMs) {
    s2BombTicks = now;
    sendBomb();
  }
  if (down && !bombWasDown) {
    // A press restarts the hold clock and claims its cell, so heldBomb does not take it for a new
    // one.
    bombPressTicks = bombCellTicks = now;
    currentCell(bombCellCol, bombCellRow);
    bombCellSeen = false;
    bombHoldBlocked = false;
  } else if (down && bombWasDown && otherKeyPressed()) {
    // Blocks only the remote firing, until the next press.
    bombHoldBlocked = true;
  }
  bombWasDown = down;
  // Runs after the press reset, so a bomb already standing on the cell counts as seen.
  if (standingBombOn(bombCellCol, bombCellRow)) bombCellSeen = true;
  if (season2) return;
  bool remoteOut = false;
  // The same test as remoteBombsClear, inverted: while this is true heldBomb refuses to lay, so a
  // hold either fires remotes or lays bombs.
  for (const Bomb& b : W.bombs) remoteOut = remoteOut || (b.rm && remoteBombIds.count(b.id));
  if (actionKeyHeld(kBombAction) && !bombHoldBlocked && !itemPanelOpen && now - bombPressTicks >= kRemoteAfterMs &&
      now - remoteFireTicks >= kRemoteEveryMs && remoteOut && fit(me)) {
    remoteFireTicks = now;
    sendBomb();
  }
  if (down && !itemPanelOpen) heldBomb(me, now);
  if (!itemPanelOpen && std::find(in.keys.begin(), in.keys.end(), kSpace) != in.keys.end()) sendBomb();
}
