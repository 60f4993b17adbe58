// Where players and bombs are drawn between two server states: a little in
// the past from their position histories, or eased towards the server. A
// kicked bomb slides in fixed slices so it takes the same path at any rate.
#include <algorithm>
#include <cmath>

#include "match/scene/match_scene.h"
#include "match/scene/scene_helpers.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/state/state.h"

namespace {

// Other players are drawn this far behind the server clock.
constexpr double kRenderLag = 0.1;
constexpr float kEaseRate = 18.0f;
constexpr float kWalkFramesPerSec = 100.0f / 9.0f;
constexpr double kSlideMax = 0.5;
constexpr double kSlice = 0.03;
constexpr int kMaxSlices = 39;

void placePlayer(Pl& p, float dt, bool frozen, bool uiHolds, double renderT) {
  const bool mine = !myPid.empty() && p.id == myPid;
  if (mine && !uiHolds) {
    if (!frozen) return;  // the prediction places it
    p.drawX = p.x;
    p.drawY = p.y;
    pred.active = false;
    pred.offX = pred.offY = 0;
    posFix.clear();
    return;
  }
  float x = 0, y = 0, z = 0;
  if (interpOn && posHistAt("p" + p.id, renderT, x, y, z)) {
    p.drawX = x;
    p.drawY = y;
    return;
  }
  const float k = std::min(kEaseRate * dt, 1.0f);
  p.drawX += (p.x - p.drawX) * k;
  p.drawY += (p.y - p.drawY) * k;
}

void advanceClocks(Pl& p, float dt) {
  if (p.moving) p.walkClock += kWalkFramesPerSec * dt;
  if (p.trapped) p.trapClock += dt;
  if (p.dead) p.deadClock += dt;
}

// Moves `v` towards `target` by at most `step`, never past it.
float approach(float v, float target, float step) {
  if (v < target) return std::min(v + step, target);
  return std::max(v - step, target);
}

void placeBomb(Bomb& b, double renderT) {
  const std::string id = std::to_string(b.id);
  float x = 0, y = 0, z = 0;
  if (b.hasPx && b.kc < 0) {
    if (posHistAt("b" + id, renderT, x, y, z)) {
      b.px = x;
      b.py = y;
    }
  } else if (b.hasPx) {
    auto h = posHist.find("b" + id);
    if (h != posHist.end() && !h->second.empty()) {
      const HistSample& last = h->second.back();
      x = last.x;
      y = last.y;
      kickSlide(x, y, b.kc * 40.0f + 20.0f, b.kr * 40.0f + 20.0f, perfSeconds() - clockOffset - last.t);
      b.px = x;
      b.py = y;
    }
  }
  if (b.flying && posHistAt("f" + id, renderT, x, y, z)) b.ft = z;
}

}  // namespace

void kickSlide(float& x, float& y, float tx, float ty, double elapsed) {
  double left = std::clamp(elapsed, 0.0, kSlideMax);
  for (int i = 0; i < kMaxSlices && left > 0.000001; ++i) {
    const double slice = std::min(left, kSlice);
    left -= slice;
    const float d = std::fabs(tx - x) + std::fabs(ty - y);
    if (d <= 0.001f) break;
    float step = d > 520 ? 40.0f : d > 152 ? std::ceil(d * 0.125f) : std::min(20.0f, d);
    step = std::min(static_cast<float>(step * slice / kSlice), d);
    x = approach(x, tx, step);
    y = approach(y, ty, step);
  }
}

void matchInterpolate(float dt, bool frozen) {
  const double renderT = perfSeconds() - clockOffset - kRenderLag;
  const bool uiHolds = focusField != nullptr || modal != Dialog::None;
  for (Pl& p : W.players) {
    placePlayer(p, dt, frozen, uiHolds, renderT);
    advanceClocks(p, dt);
    petFollowStep(p, dt);
    trailSample(p);
  }
  if (!interpOn) return;
  for (Bomb& b : W.bombs)
    if (b.id != 0) placeBomb(b, renderT);
}
