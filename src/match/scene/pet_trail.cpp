// Pets trotting after their owners, and the motion trail and footprints of
// players who wear a floor effect.
#include <algorithm>
#include <cmath>

#include "gfx/gfx.h"
#include "match/scene/scene.h"
#include "match/state/state.h"
#include "platform/platform.h"
#include "match/modes/modes.h"

namespace {

void facingVector(const std::string& facing, float& fx, float& fy) {
  fx = fy = 0;
  if (facing == "Left") fx = -1;
  else if (facing == "Right") fx = 1;
  else if (facing == "Up") fy = -1;
  else if (facing == "Down") fy = 1;
}

// A freeze tick is never 0, which means "no freeze".
uint32_t nonZeroTick(uint32_t now) { return now | 1u; }

void turnPet(PetFollow& r, float dx, float dy) {
  const float ax = std::fabs(dx), ay = std::fabs(dy);
  if (ax > 1 && ax > 1.4f * ay) r.facing = dx < 0 ? "Left" : "Right";
  else if (ay > 1.4f * ax && ay > 1) r.facing = dy < 0 ? "Up" : "Down";
}

void dropPlayedEffects(PetFollow& r, uint32_t now) {
  std::erase_if(r.effects, [&](const PetEffect& e) {
    const uint32_t frame = (now - e.start) / (30u * std::max<uint32_t>(e.delay, 1));
    return frame >= static_cast<uint32_t>(std::max(gfx.frames(e.name), 0));
  });
}

}  // namespace

void petFollowStep(Pl& P, float dt) {
  // Only a player with a pet.
  if (petOfPlayer(P.id, nullptr).empty()) return;
  PetFollow& R = petByPid[P.id];
  const uint32_t now = nowTicks();
  // The way the player faces.
  float fx = 0, fy = 0;
  facingVector(P.facing, fx, fy);
  // Boarding or leaving the UFO moves the pet with its owner.
  const bool u = P.ride == "ufo" || P.ride == "ufobroken";
  if (u != R.onUfo) {
    R.onUfo = u;
    if (R.placed) {
      R.ufoTicks = nonZeroTick(now);
      R.facing = "Down";
      R.moving = false;
    }
  }
  // Behind the owner's back, to the side when it faces up or down.
  const float tx = P.drawX - 20 * fx + (fy != 0 ? 24.8f : 0);
  const float ty = P.drawY - 14 * fy - (fx != 0 ? 4 : 0);
  const float dx = tx - R.x, dy = ty - R.y;
  const float dist = std::hypot(dx, dy);
  auto placeAtTarget = [&] {
    R.x = tx, R.y = ty;
    R.placed = true;
  };
  bool walked = false;
  // The freeze tick may lie one past now (its lowest bit is set): compared
  // signed, so the freeze holds from its first frame.
  if (R.ufoTicks != 0 && static_cast<int32_t>(now - R.ufoTicks) < 600) {
    // While the ride changes the pet stands still, placed first if it has no place yet or is far behind.
    if (!R.placed || dist > 160) placeAtTarget();
    R.moving = false;
  } else {
    // Off the UFO: a pet not yet placed, or left far behind, jumps to its place.
    R.ufoTicks = 0;
    if (!R.placed || dist > 160) {
      placeAtTarget();
      if (!P.moving) R.moving = false;
    } else {
      if (dist > 0.5f) {
        const float step = std::min(std::max(7 * dist, 150.f) * dt, dist);
        R.x += dx / dist * step;
        R.y += dy / dist * step;
      }
      if (dist > 6 || (P.moving && dist > 2)) R.moving = true;
      else if (!P.moving && dist < 1.5f) R.moving = false;
    }
    // A moving pet turns toward its owner and walks.
    if (R.moving) {
      turnPet(R, dx, dy);
      R.anim += 10 * dt;
      walked = true;
    }
  }
  // A pet standing still idles at a slower pace.
  if (!walked) R.anim += 6 * dt;
  // The pet draws in front of its owner when lower on the screen, behind when higher.
  if (R.y > P.drawY + 3) R.front = true;
  else if (R.y < P.drawY - 3) R.front = false;
  // Stamp when its owner was trapped, for the fluster.
  if (P.trapped && !P.dead) {
    if (R.trapTicks == 0) R.trapTicks = now == 0 ? 1 : now;
  } else {
    R.trapTicks = 0;
  }
  dropPlayedEffects(R, now);
}

void trailSample(Pl& P) {
  // Only a player with a blur leaves a trail.
  const std::string blur = playerBlur(P.id);
  if (blur.empty()) return;
  const uint32_t now = nowTicks();
  // A late frame appends one point per 30 ms that passed.
  uint32_t& t = trailTicks[P.id];
  std::deque<TrailPoint>& points = trailPoints[P.id];
  if (t == 0 || now - t >= 301) {
    points.clear();
    t = now;
  } else {
    while (now - t >= 30) {
      t += 30;
      points.push_back({P.drawX, P.drawY, P.facing});
      if (points.size() >= 19) points.pop_front();
    }
  }
  // Marks live about half a second; ten at most.
  std::deque<TrailMark>& marks = trailMarks[P.id];
  while (!marks.empty() && now - marks.front().at >= 511) marks.pop_front();
  const bool full = marks.size() >= 10;
  // Footprints only, and not from the dead.
  if (blur[0] != 'f' || P.dead) return;
  // A footprint when the player enters a new cell.
  const std::pair<int32_t, int32_t> cell{static_cast<int32_t>(std::floor(P.drawX / 40)),
                                         static_cast<int32_t>(std::floor(P.drawY / 40))};
  auto seen = trailCell.find(P.id);
  if (seen == trailCell.end()) {
    trailCell[P.id] = cell;
    return;
  }
  if (seen->second == cell) return;
  // The row wins when both changed.
  const auto [oldCol, oldRow] = seen->second;
  const char* dir = cell.second > oldRow   ? "Down"
                    : cell.second < oldRow ? "Up"
                    : cell.first > oldCol  ? "Right"
                                           : "Left";
  seen->second = cell;
  // Not while full or trapped.
  if (full || P.trapped) return;
  int32_t& n = trailMarkCount[P.id];
  marks.push_back({P.drawX, P.drawY, dir, now, n});
  ++n;
}
