// Boss stage hazards: the area dimming, zones, cell animations, explosions,
// warning shadows and falling rocks, stuns, the avalanche, kick effects and
// monster missiles.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "gfx/gfx.h"
#include "match/figures/figures.h"
#include "match/boss/boss_overlay.h"
#include "match/boss/boss_overlay_parts.h"
#include "match/state/state.h"
#include "match/field/field.h"
#include "common/common.h"
#include "json_num.h"

namespace {

// Elapsed ms since the last stage state, within a day like the server
// lists' times, which are ms already run at that moment.
int hazardElapsed(uint32_t now) {
  // The limit is applied while the difference is still unsigned, so a huge gap cannot turn
  // negative in the conversion to int.
  return static_cast<int>(std::min<uint32_t>(now - bossMap.avAt, jsonnum::range::kDayMs));
}

void drawAreaDim(const OverlayOrigin& o) {
  // The width is read from the first row, so an empty grid has to leave here.
  if (!bossMap.areaOn || W.grid.empty()) return;
  const int width = static_cast<int>(W.grid[0].size()) * 40;
  const int height = static_cast<int>(W.grid.size()) * 40;
  const Color dim{0, 0, 0, 150};
  const int mx = static_cast<int>(o.mapX), my = static_cast<int>(o.mapY);
  // A large map's dimmed part reaches SDL cut to the canvas.
  const auto fillSeen = [&](SDL_Rect r) {
    const SDL_Rect canvas{0, 0, 800, 600};
    SDL_Rect seen;
    if (SDL_IntersectRect(&r, &canvas, &seen)) gfx.fill(seen, dim);
  };
  if (bossMap.areaA >= 1) fillSeen({mx, my, 40 * bossMap.areaA, height});
  // areaA and areaB are the first and last columns left bright. With 3 and 7, pixels 0 to 119 and
  // everything from 320 on are dimmed.
  const int right = 40 * bossMap.areaB + 40;
  if (right < width) fillSeen({mx + right, my, width - right, height});
}

// Sheet and frame of a zone, false when it draws nothing.
bool zoneLook(const ZoneRow& z, uint32_t now, std::string& sheet, int& frame) {
  // Kinds a and d are timed by the zone's own value, while kind c loops on the global clock, so
  // looping zones of one look move in step.
  const int t = z.value;
  const int u = static_cast<int>((now % 100000) / 30);
  if (z.kind != 'a' && z.kind != 'c' && z.kind != 'd') return false;
  if (z.text.rfind("tornado", 0) == 0) {
    sheet = z.text.find("night") != std::string::npos ? "V/MonsterSeason2/Tornado_Night_01"
                                                      : "V/MonsterSeason2/Tornado_Day_01";
    // The phases occupy frames 4 to 8, 9 to 12 and 13 to 17 of one sheet. Kind a at 200 ms gives 2
    // + 4 = 6, and the min holds the last frame of a phase.
    frame = z.kind == 'a' ? std::min(t / 90, 4) + 4 : z.kind == 'c' ? static_cast<int>(now / 90 % 4) + 9
                                                                    : std::min(t / 90, 4) + 13;
    return true;
  }
  if (z.text == "fire02") {
    sheet = z.kind == 'c' ? "V/MonsterSeason2/Obj_Fire02_1" : "V/MonsterSeason2/Obj_Fire02_2";
    // Kind a steps up through frames 0, 1, 2 and kind d steps back down. The loop shows four
    // frames of five 30-ms ticks each.
    if (z.kind == 'a') frame = t < 90 ? 0 : t < 180 ? 1 : 2;
    else if (z.kind == 'c') frame = (u % 20) / 5;
    else frame = t < 90 ? 2 : t < 150 ? 1 : 0;
    return true;
  }
  // Any other text gets this look, so an unfamiliar name still draws a fire.
  if (z.kind == 'a') {
    sheet = "V/MonsterSeason2/Obj_Fire01_1";
    // End times of the first six frames: 400 ms falls under 510 and gives frame 3. From 840 ms on,
    // frame 6 stays.
    const int steps[6] = {120, 240, 360, 510, 690, 840};
    frame = 6;
    for (int i = 0; i < 6; ++i)
      if (t < steps[i]) {
        frame = i;
        break;
      }
  } else if (z.kind == 'c') {
    sheet = "V/MonsterSeason2/Obj_Fire01_2";
    const int v = u % 17;
    // The loop lasts 17 ticks, or 510 ms, and the third frame is held one tick longer than the
    // others.
    frame = v <= 3 ? 0 : v <= 7 ? 1 : v <= 12 ? 2 : 3;
  } else {
    sheet = "V/MonsterSeason2/Obj_Fire01_3";
    frame = t < 150 ? 1 : t < 330 ? 2 : 3;
  }
  return true;
}

void drawZones(const OverlayOrigin& o) {
  for (const ZoneRow& z : bossMap.zn) {
    std::string sheet;
    int frame = 0;
    if (zoneLook(z, o.now, sheet, frame))
      gfx.drawPivot(sheet, frame, o.mapX + 12 + 40.f * z.a, o.mapY + 40 + 40.f * z.b, 255);
  }
}

void drawCellAnims(const OverlayOrigin& o) {
  for (const BkRow& b : bossMap.bk) {
    // Each animation plays once at 90 ms a frame and draws nothing after its last one.
    const int frame = b.c / 90;
    if (frame >= 0 && frame < std::max(gfx.frames(b.text), 1))
      gfx.drawPivot(b.text, frame, o.mapX + 40.f * b.a, o.mapY + 39 + 40.f * b.b, 255);
  }
}

void drawExplosions(const OverlayOrigin& o) {
  static const char* const sheets[4] = {"V/MonsterSeason2/Effect_M_Explosion00", "V/MonsterSeason2/Effect_M_Explosion01",
                                        "V/MonsterSeason2/Effect_M_Explosion02", "V/MonsterSeason2/Effect_M_Explosion03"};
  static const char* const motions[4] = {"Monster2nd/Effect_MonExplosion00", "Monster2nd/Effect_MonExplosion01",
                                         "Monster2nd/Effect_MonExplosion02", "Monster2nd/Effect_MonExplosion03"};
  for (const auto& e : bossMap.mx) {
    // Kind 4 shares the look of kind 3, and values outside the range are pulled in before they
    // index the tables.
    const int kind = std::min(std::clamp(e[2], 0, 4), 3);
    const int t = e[3];
    int frame = motionFrameAt(motions[kind], 0, t, false);
    // For -2 the sheet's frames are spread evenly over 600 ms instead, holding the last: 8 frames
    // at 300 ms give frame 4. Other negative results draw nothing.
    if (frame == -2) {
      const int frames = std::max(gfx.frames(sheets[kind]), 1);
      frame = static_cast<int>(std::min<int64_t>(int64_t(frames) * t / 600, frames - 1));
    }
    if (frame >= 0) gfx.drawPivot(sheets[kind], frame, o.mapX + e[0], o.mapY + e[1], 255);
  }
}

// The step is a height band, 0 being nearest the ground. Everything from band 3 up shares frame
// 28.
int shadowFrame(int step) { return step == 0 ? 31 : step == 1 ? 30 : step == 2 ? 29 : 28; }

void startShake(uint32_t now) {
  screenShake.active = true;
  screenShake.start = now;
}

void drawSealBomb(const std::string& motion, int frame, float x, float y) {
  const json* e = monsterAnimResolve("Game/MonSealBomb", motion, "");
  if (!e || frame < 0 || !(*e)[1].is_string()) return;
  gfx.drawPivot("V/" + (*e)[1].get<std::string>(), frame, x, y, 255);
}

// Draws the warnings first, then each falling object as a function of its age alone. Kind 2 is the
// seal bomb; kind 1 is snow and the remaining kinds are stone, which share one timeline.
void drawFalling(const OverlayOrigin& o) {
  const int elapsed = hazardElapsed(o.now);
  // Warning marks, hidden under a falling object of the same family.
  if (gfx.sheet("V/Shadow/Shadow")) {
    const int p = static_cast<int>(o.now % 600);
    const int tri = p < 300 ? p : 600 - p;
    // A 600-ms triangle wave moves the alpha between 96 and 160: at the peak, 300 * 27963 / 131072
    // is 64.
    const auto alpha = static_cast<uint8_t>(tri * 27963 / 131072 + 96);
    for (const auto& w : bossMap.rw) {
      bool hidden = false;
      // The same cell is not enough to hide a mark: a seal bomb hides only seal bomb marks, and
      // rocks or snow only those of their side.
      for (const auto& r : bossMap.rk)
        if (r[0] == w[0] && r[1] == w[1] && ((r[2] == 2) == (w[2] == 2))) hidden = true;
      if (!hidden) gfx.drawPivot("V/Shadow/Shadow", 28, o.mapX + 40.f * w[0], o.mapY + 39 + 40.f * w[1], alpha);
    }
  }
  for (const auto& r : bossMap.rk) {
    const int c = r[0], row = r[1], kind = r[2], t = r[3], radius = std::max(r[4], 0);
    const float X = o.mapX + 40.f * c, Y = o.mapY + 39 + 40.f * row;
    // The listed time was current when the state arrived, so the time since then is added to keep
    // the fall smooth between updates.
    const int T = t + elapsed, n = T / 30;
    // The distance fallen after n ticks, growing by one more pixel each tick. It is computed in 64
    // bits because a large n would overflow an int.
    const int64_t tri = int64_t(n) * (n + 1) / 2;
    if (kind != 2) {
      const bool snow = kind == 1;
      if (T < 990) {
        // The fall starts at 500 and reaches the ground at tick 32, where the distance is 528.
        // Tick 33, or 990 ms, begins the landing.
        const int h = static_cast<int>(std::max<int64_t>(500 - tri, 0));
        gfx.drawPivot("V/Shadow/Shadow", shadowFrame(h / 125), X, Y, 128);
        // The shadow is alone until the object is below 200: at tick 25 it has fallen 325, so it
        // appears at height 175.
        if (h < 200)
          gfx.drawPivot(snow ? "V/Monster/Boss_Snow_Spin" : "V/Monster/RPG_Stone_Spin", (T / 90) % 4, X, Y + 39 - h, 255);
        continue;
      }
      if (n > 44) continue;
      // Each landing shakes the field once; a rock first seen after its
      // landing still shakes once.
      const int64_t key = ((int64_t(bossMap.avAt) - t) / 200) * 65536 ^ (int64_t(c) * 256) ^ row;
      if (bossOverlay.rockImpacts.insert(key).second) {
        startShake(o.now);
        if (bossOverlay.rockImpacts.size() > 200) bossOverlay.rockImpacts.clear();
      }
      // Two ticks a frame from landing: the object shows frames 0 to 4 and the ground effect runs
      // on to frame 5 at tick 44.
      const int f = (n - 33) / 2;
      if (T < 1290) gfx.drawPivot(snow ? "V/Monster/Boss_Snow_Explode" : "V/Monster/RPG_Stone", f, X, Y + 39, 255);
      const std::string fx = snow ? "V/Monster/Boss_Snow_Effect" : "V/Monster/Stone_Effect";
      // The effect covers a square around the landing cell: radius 1 gives 3 by 3 cells, radius 0
      // just the one.
      for (int i = -radius; i <= radius; ++i)
        for (int j = -radius; j <= radius; ++j) gfx.drawPivot(fx, f, X + 40.f * i, Y + 40.f * j, 255);
    } else if (T < 630) {
      // The bomb falls only 200, landing at tick 20 (distance 210), and rests there until 630 ms.
      const int h = static_cast<int>(200 - std::min<int64_t>(tri, 200));
      gfx.drawPivot("V/Shadow/Shadow", shadowFrame(h / 50), X, Y, 128);
      drawSealBomb("falling", sealBombFrame("falling", T, true), X, Y - h);
    } else {
      // The explosion is timed from its own start and does not loop; once it ends the frame is -1
      // and nothing is drawn.
      drawSealBomb("explode", sealBombFrame("explode", T - 630, false), X, Y);
    }
  }
}

void drawStuns(const OverlayOrigin& o) {
  const int elapsed = hazardElapsed(o.now);
  bool stunned = false;
  const Pl* me = nullptr;
  for (const Pl& p : W.players) {
    auto it = bossMap.stn.find(p.id);
    // The stored value is the stun's end, measured from the arrival of the state like the elapsed
    // time.
    if (it == bossMap.stn.end() || elapsed >= it->second || !p.alive || p.trapped) continue;
    if (p.id == myPid) {
      stunned = true;
      me = &p;
    }
    // Other players with tg set get no stun mark, but the local player still does.
    if (p.tg && p.id != myPid) continue;
    gfx.drawPivot("V/Monster/RPG_SM_SkillStun04", static_cast<int>(o.now / 90 % 4), p.drawX + o.mapX - 20,
                  p.drawY + o.mapY + 19, 255);
  }
  if (!stunned) {
    // Resetting here makes the next stun play the escape animation from its beginning.
    bossOverlay.stunShown = false;
    return;
  }
  if (!bossOverlay.stunShown) {
    bossOverlay.stunShown = true;
    bossOverlay.stunT = o.now;
  }
  const int f = motionFrameAt("Effect/StunEscape", 0, static_cast<int>(o.now - bossOverlay.stunT), false);
  // me is set together with stunned, so it cannot be null once the early return above is passed.
  if (f >= 0) gfx.drawPivot("V/Game/Bt_StunClear", f, o.mapX + me->drawX - 34, o.mapY + me->drawY - 108, 255);
}

void drawAvalanche(const OverlayOrigin& o) {
  if (bossMap.av < 0) return;
  const int T = bossMap.av + hazardElapsed(o.now);
  const int alpha = avalancheAlpha(T);
  // A negative alpha means no layer at this moment, unlike a fade value, and must not reach the
  // cast below.
  if (alpha < 0) return;
  const std::string sheet = "V/Game/SnowBall_Avalanche";
  const int frame = ((T % 65536) / 150) % std::max(gfx.frames(sheet), 1);
  const auto a = static_cast<uint8_t>(alpha);
  // Four copies of the same frame are laid out two by two in screen coordinates, independent of
  // the map's position.
  gfx.drawPivot(sheet, frame, 0, 0, a);
  gfx.drawPivot(sheet, frame, 0, 362, a);
  gfx.drawPivot(sheet, frame, 310, 0, a);
  gfx.drawPivot(sheet, frame, 310, 362, a);
}

void drawKickEffects(const OverlayOrigin& o) {
  for (const auto& k : bossMap.kf) {
    const json* e = monsterAnimResolve(k[2] == 0 ? "Game/SmallStarFishKickEffect" : "Game/MonTurtleHitEffect",
                                       "default", "");
    if (!e || !(*e)[1].is_string() || !(*e)[2].is_array()) continue;
    int64_t u = k[3] / 30;
    int frame = -1;
    for (const json& step : (*e)[2]) {
      if (!step.is_array() || step.size() < 2 || !step[0].is_number() || !step[1].is_number()) continue;
      // Each step is a frame and its length in ticks, at least 1. The step that takes u below zero
      // is current: with lengths 2 and 2, u = 3 goes to 1, then -1, choosing the second. If u
      // never drops below zero, the effect is over.
      u = jsonnum::subSat(u, std::max<int64_t>(jsonnum::numI64(step[1], 0), 1));
      if (u < 0) {
        frame = jsonnum::numI(step[0], 0);
        break;
      }
    }
    if (frame >= 0) gfx.drawPivot("V/" + (*e)[1].get<std::string>(), frame, o.mapX + k[0] - 20, o.mapY + k[1] + 20, 255);
  }
}

void drawMonMissiles(const OverlayOrigin& o) {
  for (const auto& m : bossMap.ms) {
    const int kind = std::clamp(m[2], 0, 6);
    const std::string sheet = monMissileSheet(kind, m[3]);
    Sheet* sh = gfx.sheet(sheet);
    if (!sh || sh->frames.empty()) {
      // A missile without a usable sheet still shows, as a 14-pixel dot centred on its position.
      gfx.round({static_cast<int>(m[0] + o.mapX - 7), static_cast<int>(m[1] + o.mapY - 7), 14, 14}, 7,
                Color{255, 120, 60, 230});
      continue;
    }
    char motion[40];
    std::snprintf(motion, sizeof motion, "Monster2nd/Bomb_MonMissile%02d", kind);
    int f = motionFrameAt(motion, 0, static_cast<int>(o.now), true);
    if (f < 0) f = static_cast<int>(o.now / 120);
    const Frame& f0 = sh->frames[0];
    // Size and pivot come from frame 0 for the whole animation, so frames of different sizes do
    // not shift the missile's reference point.
    gfx.drawPivot(sheet, f, m[0] + o.mapX - (f0.r - f0.l) / 2 + f0.ax, m[1] + o.mapY - (f0.b - f0.t) / 2 + f0.ay, 255);
  }
}

}  // namespace

// Returns -1 when the motion is missing or has finished without looping, and 0 when it has no
// usable steps. With lengths 3 and 2, 120 ms is tick 4, which falls in the second step.
int sealBombFrame(const std::string& motion, int elapsed, bool loop) {
  const json* e = monsterAnimResolve("Game/MonSealBomb", motion, "");
  if (!e || !(*e)[2].is_array()) return -1;
  std::vector<std::pair<int, int64_t>> steps;
  int64_t total = 0;
  for (const json& s : (*e)[2]) {
    if (!s.is_array() || s.size() < 2 || !s[0].is_number() || !s[1].is_number()) continue;
    // A minimum of one tick keeps the total above zero, which the modulo below relies on.
    const int64_t d = std::max<int64_t>(jsonnum::numI64(s[1], 0), 1);
    steps.push_back({jsonnum::numI(s[0], 0), d});
    total += d;
  }
  if (steps.empty()) return 0;
  int64_t u = std::max(elapsed, 0) / 30;
  if (u >= total) {
    if (!loop) return -1;
    u %= total;
  }
  for (const auto& [frame, d] : steps) {
    if (u < d) return frame;
    u -= d;
  }
  return steps.back().first;
}

// Maps the avalanche's age in ms to alpha, with -1 for nothing to draw. It fades in from 1980 ms
// over 66 ticks, stays full until 5969, sinks to about half by 7949 and to nothing by 9929.
int avalancheAlpha(int t) {
  const int64_t n = t / 30;
  if (t >= 1980 && t <= 5969) {
    const int64_t c = (n - 66) * 255;
    if (c >= 16830) return 255;
    if (c < 66) return -1;
    // The fraction is close to 1 / 66, done in integers: tick 99 is halfway, with c = 8415 and
    // alpha 127.
    return static_cast<int>(c * 63551 / 4194304);
  }
  // This slope is about 1 / 133 per tick, so it ends at 131, near the 127 where the last fade
  // takes over.
  if (t >= 5970 && t <= 7949) return static_cast<int>(255 - ((n - 199) * 255) * 63073 / 8388608);
  if (t >= 7950 && t <= 9929) {
    const int a = jsonnum::dblI(std::floor((n - 265) * -127.5 / 66 + 127), 0);
    return a <= 0 ? -1 : a;
  }
  return -1;
}

std::string monMissileSheet(int kind, int angle) {
  kind = std::clamp(kind, 0, 6);
  if (kind == 5) {
    char name[64];
    // Twelve sheets cover 30 degrees each. The added 375 is a full turn, which keeps negative
    // angles positive, plus 15 to round to the nearest sheet: 14 gives 0, 15 gives 1 and -90 gives
    // 9.
    std::snprintf(name, sizeof name, "V/MonsterSeason2/Bomb_M_Missile05_%02d", ((angle % 360 + 375) / 30) % 12);
    if (gfx.sheet(name)) return name;
    return "V/MonsterSeason2/Bomb_M_Missile05_00";
  }
  if (kind == 6) return "V/MonsterSeason2/Bomb_M_Missile06";
  return "V/MonsterSeason2/Bomb_M_Missile0" + std::to_string(kind);
}

// The order is the layering: the dimming lies under every hazard, and the avalanche covers zones,
// rocks and stun marks but not kick effects or monster missiles.
void drawStageHazards(const OverlayOrigin& o) {
  drawAreaDim(o);
  drawZones(o);
  drawCellAnims(o);
  drawExplosions(o);
  drawFalling(o);
  drawStuns(o);
  drawAvalanche(o);
  drawKickEffects(o);
  drawMonMissiles(o);
}
