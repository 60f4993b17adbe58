// The match camera: which part of the map the view shows, the spectator's
// follow and free scroll, the boss band, the intro pan and the screen shake,
// ending in the world origin every world drawing uses.
#include <algorithm>
#include <cmath>

#include "records/records.h"
#include "match/scene/scene.h"
#include "match/state/state.h"
#include "match/field/world_pass.h"
#include "platform/platform.h"
#include "common/common.h"

WorldView worldView;
// Screen position of the map's top left corner, shake included; adding it to map pixels gives
// screen pixels.
WorldOrigin worldOrigin;
ScreenShake screenShake;

namespace {

// v clamped so a view of `view` px around it stays on a map of `map` px.
float camClampAxis(float v, int32_t view, int32_t map) {
  // A map that fits is centred. The early return also keeps std::clamp from getting a lower bound
  // above its upper one.
  if (map <= view) return static_cast<float>(map) / 2.f;
  return std::clamp(v, view / 2.f, static_cast<float>(map) - view / 2.f);
}

bool camFollowable(const Pl& p) { return p.alive && !p.dead && p.id != myPid && !p.tg; }

std::string camRoomHost() {
  if (!room.is_object()) return "";
  auto r = room.find("room");
  if (r == room.end() || !r->is_object()) return "";
  auto h = r->find("host");
  return h != r->end() && h->is_string() ? h->get<std::string>() : "";
}

// Tries the player already followed, then the room's host, then whoever stands nearest the camera.
// Keeping the current one first stops the view from switching as others come closer. Null when
// nobody can be followed.
const Pl* camFollowTarget() {
  if (!matchCam.followId.empty())
    for (const Pl& p : W.players)
      if (p.id == matchCam.followId && camFollowable(p)) return &p;
  const std::string host = camRoomHost();
  if (!host.empty())
    for (const Pl& p : W.players)
      if (p.id == host && camFollowable(p)) return &p;
  const Pl* best = nullptr;
  double bestD = 1e30;
  for (const Pl& p : W.players) {
    if (!camFollowable(p)) continue;
    const double dx = p.x - matchCam.camX, dy = p.y - matchCam.camY;
    if (dx * dx + dy * dy < bestD) {
      bestD = dx * dx + dy * dy;
      best = &p;
    }
  }
  return best;
}

// The focus point of spectator mode.
void camSpectate(uint32_t now, float dt, float defX, float defY, bool hidden, float& fx, float& fy) {
  const WorldView& v = worldView;
  const int32_t viewW = v.field.w, viewH = v.field.h;
  // Mode 0 marks the first spectating frame. A hidden viewer starts following at once (1), while a
  // player who just died first stays on the default point for two seconds (3). Mode 2 is the free
  // scroll.
  if (matchCam.mode == 0) {
    matchCam.mode = hidden ? 1 : 3;
    matchCam.deadAt = now;
    matchCam.catchUp = true;
  }
  if (matchCam.mode == 3) {
    if (now - matchCam.deadAt < 2000) {
      fx = defX, fy = defY;
      return;
    }
    matchCam.mode = 1;
    matchCam.catchUp = true;
  }
  if (matchCam.mode == 2) {
    // 150 px per second, scaled by the frame time so the frame rate does not change the speed.
    if (actionKeyHeld(0)) matchCam.camX -= 150 * dt;
    if (actionKeyHeld(1)) matchCam.camX += 150 * dt;
    if (actionKeyHeld(2)) matchCam.camY -= 150 * dt;
    if (actionKeyHeld(3)) matchCam.camY += 150 * dt;
    // Clamping the stored position itself makes a key pressed away from the map edge act at once,
    // with no overshoot to undo first.
    matchCam.camX = camClampAxis(matchCam.camX, viewW, v.mapW);
    matchCam.camY = camClampAxis(matchCam.camY, viewH, v.mapH);
    fx = matchCam.camX, fy = matchCam.camY;
    return;
  }
  const Pl* t = camFollowTarget();
  if (t) {
    matchCam.followId = t->id;
    const float tx = camClampAxis(t->x, viewW, v.mapW), ty = camClampAxis(t->y, viewH, v.mapH);
    // Once caught up, the camera sits exactly on the target. Easing is used only after a change of
    // mode, so the view glides there once and then follows without lag.
    if (!matchCam.catchUp) {
      matchCam.camX = t->x, matchCam.camY = t->y;
    } else {
      // The stored focus may lie outside the range the view can show. It is pulled in before
      // easing, or the first part of the glide would move nothing on screen.
      matchCam.camX = camClampAxis(matchCam.camX, viewW, v.mapW);
      matchCam.camY = camClampAxis(matchCam.camY, viewH, v.mapH);
      // A share of 0.9375 of the distance remains per 30 ms, whatever the frame rate: 30 ms covers
      // 6.25 % of the way, 60 ms about 12.1 %.
      const float k = 1.f - std::pow(0.9375f, dt * 1000.f / 30.f);
      matchCam.camX += k * (tx - matchCam.camX);
      matchCam.camY += k * (ty - matchCam.camY);
      if (std::fabs(tx - matchCam.camX) < 1.5f && std::fabs(ty - matchCam.camY) < 1.5f) {
        matchCam.catchUp = false;
        matchCam.camX = t->x, matchCam.camY = t->y;
      }
    }
  }
  // With no one to follow, the view stays where it last was.
  fx = matchCam.camX, fy = matchCam.camY;
}

// Turns a focus point into the map pixel at the view's left or top edge. A smaller map gives a
// negative value that centres it: a 520 px map in a 600 px view gives -40, so it is drawn 40 px
// in.
float camRoundView(float focus, int32_t view, int32_t map) {
  if (map <= view) return std::round((map - view) / 2.f);
  return std::round(std::clamp(focus - view / 2.f, 0.f, static_cast<float>(map - view)));
}

// The pan's jump to the waypoint's cell, on each axis that has one.
void panJump(const PanStep& s, int32_t viewW, int32_t viewH) {
  const WorldView& v = worldView;
  // The map must exceed the view on this axis, or the clamp's upper bound would fall below zero.
  if (s.col >= 0 && v.mapW > viewW)
    introPan.camX = std::clamp(40.f * s.col + 20 - viewW / 2.f, 0.f, static_cast<float>(v.mapW - viewW));
  if (s.row >= 0 && v.mapH > viewH)
    introPan.camY = std::clamp(40.f * s.row - 20 - viewH / 2.f, 0.f, static_cast<float>(v.mapH - viewH));
}

}  // namespace

void screenShakeStart() {
  screenShake.active = true;
  screenShake.start = nowTicks();
}

void screenShakeOffset(uint32_t now, int32_t& dx, int32_t& dy) {
  dx = dy = 0;
  if (!screenShake.active) return;
  const uint32_t t = now - screenShake.start;
  if (t >= 450) {
    screenShake.active = false;
    return;
  }
  static const int kShakeTable[6][2] = {{1, 1}, {1, -1}, {-1, 1}, {0, -1}, {-1, -1}, {1, 0}};
  // The table is read from its end to its start. The first 30 ms use entry 5, a shift of 10 px to
  // the right, then each entry lasts 90 ms, and entry 0 fills the last 60 ms up to 450.
  const int i = std::clamp((15 - static_cast<int>(t) / 30) / 3, 0, 5);
  dx = 10 * kShakeTable[i][0];
  dy = 10 * kShakeTable[i][1];
}

// Runs one waypoint of the pan per call at most and replaces the rounded view corner it is given.
// A waypoint jumps, waits or moves; the move keeps its speed and direction in introPan between
// frames.
void introPanStep(uint32_t now, int32_t viewW, int32_t viewH, float& roundX, float& roundY) {
  IntroPan& p = introPan;
  if (!p.active) return;
  const WorldView& v = worldView;
  // This check also covers an empty list, which the access to steps[0] below relies on.
  if (p.index < 0 || p.index >= static_cast<int64_t>(p.steps.size())) {
    p.active = false;
    return;
  }
  if (!p.started) {
    p.started = true;
    // The pan takes over from the view the camera has just worked out, so it starts without a
    // visible cut unless the first step jumps.
    p.camX = roundX, p.camY = roundY;
    p.stepAt = now;
    p.holdAt = now;
    if (p.steps[0].jump) panJump(p.steps[0], viewW, viewH);
  }
  const PanStep& s = p.steps[static_cast<size_t>(p.index)];
  bool ended = false;
  if (s.jump) {
    panJump(s, viewW, viewH);
    ended = true;
  } else if (s.wait) {
    // The hold is timed from the frame the wait is reached, not from the start of the pan.
    if (p.holdPending) {
      p.holdPending = false;
      p.holdAt = now;
    }
    ended = now - p.holdAt >= s.holdMs;
  } else if (now - p.stepAt >= 30 || !p.moveInit) {
    // Targets are compared with the centre of the view, while camX and camY hold its corner.
    const float cx0 = std::trunc(p.camX + viewW / 2.f), cy0 = std::trunc(p.camY + viewH / 2.f);
    const float tx = 40.f * s.col, ty = 40.f * s.row;
    // The first update of a move only fixes speed and direction. With stepAt set to now, the
    // elapsed time is 0 and nothing moves yet.
    if (!p.moveInit) {
      p.moveInit = true;
      p.velX = p.velY = s.speed;
      p.dirX = tx >= cx0 ? 1 : -1;
      p.dirY = ty >= cy0 ? 1 : -1;
      p.stepAt = now;
    }
    const float t = static_cast<float>(now - p.stepAt) / 1000.f;
    p.stepAt = now;
    const float a = s.accel * t;
    p.velX += a, p.velY += a;
    float cx = cx0, cy = cy0;
    // Each axis moves until the centre reaches or passes its target, and a negative column or row
    // leaves that axis alone.
    if (s.col >= 0 && (p.dirX > 0 ? cx < tx : cx > tx)) cx += t * p.velX * p.dirX;
    if (s.row >= 0 && (p.dirY > 0 ? cy < ty : cy > ty)) cy += t * p.velY * p.dirY;
    const float nx = std::clamp(std::trunc(cx) - viewW / 2.f, 0.f, std::max(0.f, static_cast<float>(v.mapW - viewW)));
    const float ny = std::clamp(std::trunc(cy) - viewH / 2.f, 0.f, std::max(0.f, static_cast<float>(v.mapH - viewH)));
    // The move is over when an update changes neither axis, be it at the target or held by the map
    // edge. The test on t keeps the first, motionless update from ending it.
    ended = nx == p.camX && ny == p.camY && t > 0;
    p.camX = nx, p.camY = ny;
  }
  if (ended) {
    ++p.index;
    p.moveInit = false;
    p.holdPending = true;
    if (p.index >= static_cast<int64_t>(p.steps.size())) p.active = false;
  }
  // An axis on which the map fits the view keeps its centred value.
  if (v.mapW > viewW) roundX = std::round(p.camX);
  if (v.mapH > viewH) roundY = std::round(p.camY);
}

// Runs in a fixed order: playfield and map size, focus, boss anchor, view corner, boss band, pan,
// then shake. Later stages override earlier ones, and the origin and cell window come last because
// they need the final corner.
void matchCamera() {
  const uint32_t now = nowTicks();
  WorldView& v = worldView;
  // The playfield and the map.
  const int32_t x0 = monS2Stage ? 1 : rpgStage ? 0 : 20;
  const int32_t y0 = monS2Stage || rpgStage ? 30 : 41;
  v.field = {x0, y0, gridW * 40, gridH * 40};
  v.cols = W.grid.empty() || W.grid[0].empty() ? 15 : static_cast<int32_t>(W.grid[0].size());
  v.rows = W.grid.empty() ? 13 : static_cast<int32_t>(W.grid.size());
  v.mapW = 40 * v.cols;
  v.mapH = 40 * v.rows;
  v.larger = gridW < v.cols || 40 * gridH < v.mapH;
  const int32_t viewW = v.field.w, viewH = v.field.h;
  // The first frame counts as no time, and a long stall counts as 0.1 s at most, so the camera
  // does not leap after it.
  const float dt = matchCam.lastTick == 0 ? 0.f : std::min((now - matchCam.lastTick) / 1000.f, 0.1f);
  matchCam.lastTick = now;

  // The focus point.
  const Pl* me = nullptr;
  for (const Pl& p : W.players)
    if (!myPid.empty() && p.id == myPid) me = &p;
  const bool hidden = hiddenGameMaster();
  const bool spectating = v.larger && (hidden || (me && (!me->alive || me->dead)));
  float defX = me ? me->x : v.mapW / 2.f, defY = me ? me->y : v.mapH / 2.f;
  float fx = defX, fy = defY;
  if (!spectating) {
    matchCam.mode = 0;
    matchCam.followId.clear();
  } else {
    camSpectate(now, dt, defX, defY, hidden, fx, fy);
  }
  if (bossMap.active) {
    auto a = bossMap.anchor.find(myPid);
    if (a != bossMap.anchor.end() && a->second.size() >= 2) {
      fx = 40.f * a->second[0] + 20;
      fy = 40.f * a->second[1] + 20;
    }
  }
  // The focus is kept unclamped; next frame's spectator code starts from it.
  matchCam.camX = fx, matchCam.camY = fy;

  // The view.
  float rx = camRoundView(fx, viewW, v.mapW);
  float ry = camRoundView(fy, viewH, v.mapH);
  if (bossMap.active && bossMap.areaOn) {
    const float minX = 40.f * bossMap.areaA, maxX = 40.f * (bossMap.areaB + 1);
    // The band covers columns areaA to areaB inclusive. Columns 5 to 24 span 200 to 1000 px, so a
    // 600 px view scrolls from 200 to 400. A band no wider than the view is aligned to its left
    // edge, as far as the map's right end allows.
    if (viewW < maxX - minX)
      rx = std::round(std::clamp(fx - viewW / 2.f, minX, maxX - viewW));
    else
      rx = std::round(std::max(0.f, std::min(minX, 40.f * v.cols - viewW)));
  }
  introPanStep(now, viewW, viewH, rx, ry);
  // Stored before the shake is added, so readers of the rounded view see it steady.
  matchCam.roundX = rx, matchCam.roundY = ry;
  int32_t sx = 0, sy = 0;
  screenShakeOffset(now, sx, sy);
  worldOrigin.x = x0 - static_cast<int32_t>(rx) + sx;
  worldOrigin.y = y0 - static_cast<int32_t>(ry) + sy;
  v.charClip = v.field;
  // With the view at the top of the map, figures may reach 16 px above the playfield, so that
  // those in the first row are not cut off.
  if (!rpgStage && !monS2Stage && ry <= 0) {
    v.charClip.y -= 16;
    v.charClip.h += 16;
  }
  // The cell window includes c0 and r0 but not c1 and r1, with a margin around the view. A corner
  // at 100 px with a 600 px view gives c0 = 1 and c1 = 19, cut to the map's columns. Rows get one
  // more at the lower end.
  v.c0 = std::max(static_cast<int32_t>(rx / 40), 1) - 1;
  v.c1 = std::min(static_cast<int32_t>((rx + viewW) / 40) + 2, v.cols);
  v.r0 = std::max(static_cast<int32_t>(ry / 40), 1) - 1;
  v.r1 = std::min(static_cast<int32_t>((ry + viewH) / 40) + 3, v.rows);
}
