// The local player's match messages: "pos", "bomb" and "hit" with the
// numbers reconciliation reads back ("q", "f", "sts"), the tank shot the
// client expects to land, and leaving the match.
#include <algorithm>
#include <cmath>

#include "records/records.h"
#include "match/scene/match_scene.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "input/input.h"
#include "match/state/state.h"

// Number of the last message built by matchSendInput; the first one sent carries 1.
int32_t inputSeq = 0;
uint32_t lastPosTicks = 0;
// Starting at -1 makes an ordinary first map position count as moved.
float lastSentX = -1, lastSentY = -1;
uint32_t lastHitTicks = 0;
uint32_t shieldUseTicks = 0;
int32_t matchLeaveCount = 0;

namespace {

constexpr size_t kMoveSamplesMax = 150;
constexpr uint32_t kPosEveryMs = 30;
constexpr uint32_t kHitEveryMs = 100;
constexpr float kPosSlack = 0.05f;

Pl* lastMine() {
  Pl* found = nullptr;
  for (Pl& p : W.players)
    if (!myPid.empty() && p.id == myPid) found = &p;
  return found;
}

bool insideGrid(int c, int r) {
  // The row is checked before it indexes the grid, and the column against that row's own length.
  return r >= 0 && r < static_cast<int>(W.grid.size()) && c >= 0 && c < static_cast<int>(W.grid[r].size());
}

// A live player other than a flagged one stands across the step into `next`.
bool playerBlocksStep(int c, int r, int nc, int nr) {
  for (const Pl& p : W.players) {
    if (!p.alive || p.dead || p.hg || isFlaggedOther(p)) continue;
    const bool mine = !myPid.empty() && p.id == myPid;
    const float x = mine ? pred.x : p.x, y = mine ? pred.y : p.y;
    // Someone already overlapping the current cell does not stop the shot; only one met on
    // entering the next cell does.
    if (boxOverlapsCell(nc, nr, x, y) && !boxOverlapsCell(c, r, x, y)) return true;
  }
  return false;
}

bool facingStep(const std::string& facing, int& dx, int& dy) {
  dx = dy = 0;
  if (facing == "Left") dx = -1;
  else if (facing == "Right") dx = 1;
  else if (facing == "Up") dy = -1;
  else if (facing == "Down") dy = 1;
  else return false;
  return true;
}

// Where the tank's bomb will land, appended as a pending bomb.
void predictTankShot(const Pl& me) {
  const int c0 = static_cast<int>(std::floor(pred.x / 40)), r0 = static_cast<int>(std::floor((pred.y + 4) / 40));
  if (!insideGrid(c0, r0) || W.grid[r0][c0] != 0 || bombOrPendingAt(c0, r0)) return;
  // One unacknowledged shot per source cell: with ackSeq 12, a pending shot numbered 13 from here
  // blocks another. A negative ackSeq counts as 0.
  const int32_t acked = std::max(ackSeq, 0);
  for (const PendingBomb& pb : pendingBombs)
    if (pb.srcCol == c0 && pb.srcRow == r0 && pb.seq > acked) return;
  int dx = 0, dy = 0;
  if (!facingStep(me.facing, dx, dy)) return;
  // Bounds the flight by rows plus columns. front() needs a non-empty grid, which matchSendInput
  // checks before calling.
  const size_t steps = W.grid.size() + W.grid.front().size();
  int c = c0, r = r0, landC = c0, landR = r0;
  for (size_t i = 0; i < steps; ++i) {
    const int nc = c + dx, nr = r + dy;
    if (!insideGrid(nc, nr) || W.grid[nr][nc] != 0 || bombAt(nc, nr) || !canPassEdge(c, r, nc, nr, 1) ||
        playerBlocksStep(c, r, nc, nr))
      break;
    c = nc;
    r = nr;
    const auto* e = edgeAt(c, r);
    // The shot can land where there is no edge entry or its first value has a low bit set among
    // the lowest four. Other cells are flown over, so the landing cell may lie behind the last one
    // reached.
    if (!e || ((*e)[0] & 0xF) != 0) {
      landC = c;
      landR = r;
    }
  }
  if (landC == c0 && landR == r0) return;
  // A ping of 0.1 s keeps the prediction 350 ms; the limits are 300 and 900.
  const uint32_t life = static_cast<uint32_t>(std::clamp(ping * 1000 + 250, 300.0, 900.0));
  // inputSeq + 1 is the number the bomb message is about to get, as matchSendInput increments
  // after this call.
  pendingBombs.push_back({landC, landR, nowTicks() + life, inputSeq + 1, c0, r0});
}

}  // namespace

// Rounds the magnitude and then restores the sign: 1.25 gives 1.3 and -1.25 gives -1.3.
double roundTenth(double v) { return std::copysign(std::floor(std::fabs(v) * 10 + 0.5), v) / 10; }

void matchSendInput(const char* type) {
  std::string t = type;
  const uint32_t now = nowTicks();
  if (t == "bomb") {
    const Pl* first = ownMatchPlayer();
    // A bomb asked for during the mount grace or under `gof` still goes out, but as a plain
    // position report.
    if ((mountTicks != 0 && now - mountTicks < kMountGraceMs) || (first && first->gof)) t = "pos";
  }
  if (t == "bomb") {
    const Pl* me = lastMine();
    if (me && me->ride == "tank" && pred.active && !me->trapped && me->alive && !me->dead && me->jump <= 0 &&
        !W.grid.empty() && !W.grid.front().empty())
      predictTankShot(*me);
  }
  const double x = roundTenth(pred.x), y = roundTenth(pred.y);
  ++inputSeq;
  // Stores the same rounded position under the same number as the message, so the two can be
  // matched later. Beyond 150 samples the oldest go.
  moveSamples.push_back({inputSeq, static_cast<float>(x), static_cast<float>(y)});
  while (moveSamples.size() > kMoveSamplesMax) moveSamples.pop_front();
  json m = {{"t", t}, {"x", x}, {"y", y}, {"dx", inDx}, {"dy", inDy}, {"q", inputSeq}, {"f", fixNo}};
  // A negative serverTs means there is no server time to report, so the field is left out.
  if (serverTs >= 0) m["sts"] = serverTs;
  net.send(m);
}

void matchReports(const Pl& me) {
  const uint32_t now = nowTicks();
  const bool moved = std::fabs(pred.x - lastSentX) > kPosSlack || std::fabs(pred.y - lastSentY) > kPosSlack;
  // forcePos skips both the movement test and the 30 ms spacing, but still needs an active
  // prediction.
  if (pred.active && ((moved && now - lastPosTicks >= kPosEveryMs) || forcePos)) {
    lastPosTicks = now;
    // Updated here and not in matchSendInput, so a position carried by a bomb or hit does not put
    // off the next "pos".
    lastSentX = pred.x;
    lastSentY = pred.y;
    forcePos = false;
    matchSendInput("pos");
  }
  // The fire test comes last and the clock restarts only on a hit, so after 100 ms it runs on each
  // call until fire touches the player.
  if (!me.trapped && serverTs >= 0 && now - lastHitTicks >= kHitEveryMs && me.s2hp < 0 &&
      fireHitTest(pred.x, pred.y)) {
    lastHitTicks = now;
    matchSendInput("hit");
  }
}

void sendMatchLeave() {
  ++matchLeaveCount;
  net.send({{"t", "room_leave"}});
  room = nullptr;
  leaveToLobby = false;
  up.goScene(Scene::Lobby);
}

Pl* mySeason2Player() {
  Pl* me = ownMatchPlayer();
  return me && me->s2hp >= 0 ? me : nullptr;
}

bool remoteBombsClear() {
  // Both the remote flag and an id in remoteBombIds are required; other remote bombs do not count,
  // and no bombs at all gives true.
  for (const Bomb& b : W.bombs)
    if (b.rm && remoteBombIds.count(b.id)) return false;
  return true;
}
