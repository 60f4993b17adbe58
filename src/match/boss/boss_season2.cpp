// Season-two pieces of the boss stage overlay: sensors, cannons, muzzle
// flashes and explosions, the local player's lives and bombs, the move-right
// arrow, the big boss gauge, the boss entrance banners and the stage
// message box.
#include <algorithm>
#include <cmath>
#include <string>

#include "gfx/gfx.h"
#include "match/figures/figures.h"
#include "match/boss/boss_overlay.h"
#include "match/boss/boss_overlay_parts.h"
#include "match/state/state.h"
#include "common/common.h"
#include "json_num.h"
#include "ui/ui.h"

namespace {

// Draws nothing on a monS2Stage, when no entry in W.players carries myPid, or when that player's
// s2hp is negative.
void drawSeason2Panel(const OverlayOrigin& o) {
  if (monS2Stage) return;
  const Pl* me = nullptr;
  for (const Pl& p : W.players)
    if (p.id == myPid) me = &p;
  if (!me || me->s2hp < 0) return;
  const float y1 = o.baseY + 40.f * gridH - 34, y2 = o.baseY + 40.f * gridH;
  // Three icons are drawn whatever s2hp is, and an icon is bright once s2hp reaches its number:
  // s2hp 2 gives alphas 255, 255, 60.
  for (int i = 0; i < 3; ++i)
    gfx.drawPivot("V/MonsterSeason2/UI_BonusLife", 0, o.baseX + 8 + 34.f * i, y1, me->s2hp < i + 1 ? 60 : 255);
  float x0 = o.baseX + 118;
  // A negative s2nk hides the icon with its key label, and the bombs then start at 118 instead of
  // 164. Zero draws it bright, above zero dims it.
  if (me->s2nk >= 0) {
    gfx.drawPivot("V/Item/MonS2SkillNuclear", 0, o.baseX + 118, y2 - 4, me->s2nk > 0 ? 110 : 255);
    gfx.text("Ctrl", static_cast<int>(o.baseX + 138), static_cast<int>(y2 - 16), 10, kWhite, true, 1, 0, true);
    x0 = o.baseX + 164;
  }
  for (int k = 0; k < me->s2lv; ++k) gfx.drawPivot("V/Item/MonS2Bomb", 0, x0 + 22.f * k, y2 - 4, 255);
  // The fire icon takes the slot after the last bomb. The max keeps it in the first slot when s2lv
  // is negative, where the loop above draws nothing.
  if (me->s2lg != 0) gfx.drawPivot("V/Item/MonS2Fire", 0, x0 + 22.f * std::max(me->s2lv, 0), y2 - 4, 255);
}

// The whole of a frame squeezed into (x, y, w, its height).
void squeezeFrame(const std::string& sheet, int frame, float x, float y, float w, uint8_t alpha) {
  Sheet* sh = gfx.sheet(sheet);
  // A negative frame turns into a huge size_t in the cast, so this one test rejects both ends.
  if (!sh || static_cast<size_t>(frame) >= sh->frames.size()) return;
  const Frame& f = sh->frames[static_cast<size_t>(frame)];
  copyFramePart(sh, frame, 0, 0, SDL_FRect{x, y, w, static_cast<float>(f.b - f.t)}, alpha);
}

}  // namespace

void drawSeason2Pieces(const OverlayOrigin& o) {
  if (!bossMap.s2on) return;
  const uint32_t now = o.now;
  // Sensors: a 7 x 7 block of cells from two rows above to four below.
  for (const auto& s : bossMap.sw)
    for (int i = -3; i <= 3; ++i)
      for (int j = -2; j <= 4; ++j)
        gfx.drawPivot("V/Game/Sensor", static_cast<int>(now / 100), o.mapX + 40.f * (s[0] + i),
                      o.mapY + 40.f * (s[1] + j), 150);
  // Cannons.
  static const char* const alive[3] = {"Bomb_P_M00", "Bomb_P_M01", "Bomb_P_M02"};
  static const char* const dead[3] = {"Bomb_P_D0", "Bomb_P_M01D0", "Bomb_P_M02D0"};
  // Five frames of 30 ms, taken from the clock, so every cannon shows the same frame.
  const int cf = static_cast<int>(now / 30 % 5);
  for (const auto& c : bossMap.sh) {
    // Held to 0..2 because it indexes both name tables.
    const int kind = std::clamp(c[4], 0, 2);
    const std::string sheet =
        std::string("V/MonsterSeason2/") + (c[5] != 0 ? dead[kind] : alive[kind]) + (c[3] == 0 ? "_R" : "_L");
    gfx.drawPivot(sheet, cf, o.mapX + c[1], o.mapY + c[2], 255);
  }
  // Muzzle flashes live 300 ms.
  std::erase_if(shotFx, [now](const ShotFx& s) { return now - s.at >= 300; });
  // The erase above leaves only ages below 300 ms, so the frame stays within 0 to 4.
  for (const ShotFx& s : shotFx)
    gfx.drawPivot(s.c == 0 ? "V/MonsterSeason2/Effect_Shooting_R" : "V/MonsterSeason2/Effect_Shooting_L",
                  static_cast<int>((now - s.at) / 60), s.a + o.mapX, s.b + o.mapY, 255);
  for (const SxRow& e : bossMap.sx) {
    // The frame rises as the value drops: 0.39 gives 0, 0.2 gives 1, and 0 would give 4, which the
    // clamp holds at 3.
    const int f = std::clamp(jsonnum::dblI(std::floor((0.39f - e.value) / 0.39f * 4), 0), 0, 3);
    gfx.drawPivot(e.side > 0.5f ? "V/MonsterSeason2/Effect_Explosion_L" : "V/MonsterSeason2/Effect_Explosion_R", f,
                  e.x + o.mapX, e.y + o.mapY, 255);
  }
  drawSeason2Panel(o);
}

void drawMoveRightArrow(const OverlayOrigin& o) {
  const bool on = bossMap.fx == "movegamearea_right";
  // The start time is taken only when fx turns to this value. arrowOn is stored on every call,
  // also when off, so that a later return of the value starts the arrow again.
  if (on && !bossOverlay.arrowOn) bossOverlay.arrowT = o.now;
  bossOverlay.arrowOn = on;
  if (!on) return;
  const uint32_t d = o.now - bossOverlay.arrowT;
  // Four loops of 480 ms, after which the arrow stays hidden even while fx keeps its value.
  if (d >= 1920) return;
  int f = motionFrameAt("Effect/ArrowRight", 0, static_cast<int>(d % 480), false);
  // On -2 the frame comes from the clock instead, 4 to 7 at 120 ms each: d = 250 gives 6. Any
  // other negative result draws nothing.
  if (f == -2) f = static_cast<int>(4 + (d / 120) % 4);
  if (f >= 0) gfx.drawPivot("V/MonsterSeason2/Effect_Arrow", f, o.baseX + 750, o.baseY + 250, 255);
}

// Red is tested first, so a high an wins over the fixed 50 and 75 steps. Its threshold is a whole
// percentage, rounded down: mx 1000 and an 299 give 29, so hp 290 is Red and hp 295 is Orange.
std::string bossGaugeColour(int32_t hp, int32_t mx, int32_t an) {
  const int64_t m = std::max(mx, 1);
  const double pct = 100.0 * hp / m;
  const int64_t red = 100 * int64_t(std::max(an, 0)) / m;
  if (pct <= red) return "Red";
  if (pct <= 50) return "Orange";
  if (pct <= 75) return "Yellow";
  return "Green";
}

void drawBigBossGauge(const OverlayOrigin& o, const BossObj& b) {
  BossOverlayState& s = bossOverlay;
  const uint32_t now = o.now;
  // Another boss id starts the gauge afresh. The ghost begins at full health, so a boss first seen
  // wounded shows its trail draining, and the tick starts at now so no old steps are caught up.
  if (b.id != s.bossGaugeId) {
    s.bossHitShake = 0;
    s.bossEnrageStep = 25;
    s.bossGaugeId = b.id;
    s.bossGhost = static_cast<float>(b.mx);
    s.bossTickT = now;
  }
  const bool enraged = b.an > 0 && b.hp < b.an;
  const float hp = static_cast<float>(b.hp);
  // Fixed 30 ms steps, as many as have passed since the last call, keep the speed independent of
  // the frame rate. The signed difference still works when the tick counter wraps.
  while (static_cast<int32_t>(now - s.bossTickT) >= 30) {
    if (s.bossGhost > hp) {
      // The ghost loses one hit point a step and stops at hp. The shake is held at 5 while it
      // drains and runs out over the five steps after.
      s.bossGhost = std::max(s.bossGhost - 1, hp);
      s.bossHitShake = 5;
    } else if (s.bossHitShake > 0) {
      --s.bossHitShake;
    }
    // Healing lifts the ghost at once, so it is never below hp after a step.
    if (hp > s.bossGhost) s.bossGhost = hp;
    if (enraged) s.bossEnrageStep = s.bossEnrageStep < 1 ? 25 : s.bossEnrageStep - 1;
    s.bossTickT += 30;
  }
  // Enraged, the step runs from 25 down to 0 and round again, so the strength pulses 3, 2, 1, 0.
  // Otherwise the hit shake is used as it is.
  const int sh = enraged ? s.bossEnrageStep / 8 : s.bossHitShake;
  int dx = 0, dy = 0;
  // The guard also keeps the modulo below from dividing by zero.
  if (sh >= 1) {
    dx = bossShakeRand() % sh - sh / 2;
    dy = bossShakeRand() % sh - sh / 2;
  }
  gfx.drawPivot(b.img.find("SandKing") != std::string::npos ? "V/MonsterSeason2/UI_BossHP_Back_SandKing"
                                                             : "V/MonsterSeason2/UI_BossHP_Back",
                0, 208.f + dx, 50.f + dy, 255);
  const int64_t mx = std::max(b.mx, 1);
  const double pct = 100.0 * b.hp / mx;
  const std::string g = "V/MonsterSeason2/UI_BossHP_Gage_" + bossGaugeColour(b.hp, b.mx, b.an);
  const float y = 81.f + dy;
  if (b.hp >= 1) gfx.drawPivot(g, 0, 291.f + dx, y, 255);
  const bool fillFrame = gfx.frames(g) >= 2;
  // The full gauge is 280 px, 2.8 for each percent, so half health gives 140.
  const int w = jsonnum::dblI(std::floor(pct * 2.8), 0);
  if (w >= 1 && w <= 280 && fillFrame) squeezeFrame(g, 1, 297.f + dx, y, static_cast<float>(w), 255);
  // Width of the trail beyond the fill: with mx 1000, hp 500 and ghost 600 it is 168 - 140 = 28
  // px. The subtraction is done in 64 bits so extreme values cannot overflow before the clamp.
  const int ghost = static_cast<int>(std::clamp<int64_t>(int64_t{jsonnum::dblI(std::floor(2.8 * 100 * s.bossGhost / mx), 0)} - w, -1000, 1000));
  // Cut so that the trail ends no further right than the gauge.
  const int m = std::min(280 - w, ghost);
  if (ghost >= 1 && m >= 1 && fillFrame) squeezeFrame(g, 1, 297.f + dx + w, y, static_cast<float>(m), 128);
  // The end piece sits at 297 + 280 and appears only at full health.
  if (b.hp >= b.mx) gfx.drawPivot(g, 2, 577.f + dx, y, 255);
}

void drawBossIntro(const OverlayOrigin& o) {
  // A zero start time means no intro is running; one set for another map is not shown.
  if (s2Intro.map.empty() || s2Intro.map != bossMap.map || s2Intro.at == 0) return;
  const int64_t u = (o.now - s2Intro.at) / 30;
  int64_t v = u, length = 100;
  std::string banner = s2Intro.sand ? "V/MonsterSeason2/UI_StartNormal_Sand" : "V/Dialog/DlgMonS2Start";
  if (s2Intro.final) {
    const std::string e = s2Intro.sand ? "V/MonsterSeason2/Effect_M_BossIn_SandKing" : "V/MonsterSeason2/Effect_M_BossIn";
    // The entrance effect runs before the banner, three 30 ms steps a frame: 10 frames hold the
    // banner back for 900 ms. The max keeps n at 1 or more.
    const int n = std::max(gfx.frames(e), 1);
    if (u < 3 * n)
      gfx.drawPivot(e, static_cast<int>((o.now - s2Intro.at) / 90), o.baseX + 20.f * gridW - 299,
                    o.baseY + 20.f * gridH + 253, 255);
    v = u - 3 * n;
    length = 233;
    banner = s2Intro.sand ? "V/MonsterSeason2/UI_StartBoss_Sand" : "V/Dialog/DlgMonS2FinalStart";
  }
  if (v < 0) return;
  // Clearing the start time ends the intro, so later calls stop at the first test.
  if (v >= length) {
    s2Intro.at = 0;
    return;
  }
  int64_t alpha = 255;
  if (v <= 3) {
    // Fades in over four steps: 51, 102, 153, 204, then full.
    alpha = (v + 1) * 255 / 5;
  } else {
    const int64_t s = 3 * length / 5;
    // Fades out over the last two fifths: with length 100 it starts after step 60, and step 80
    // gives 20 * 255 / 40 = 127.
    if (v > s) alpha = (length - v) * 255 / (length - s);
  }
  Sheet* sh = gfx.sheet(banner);
  if (!sh || sh->frames.empty()) return;
  const Frame& f = sh->frames[0];
  gfx.drawCell(banner, 0, o.baseX + (40 * gridW - (f.r - f.l)) / 2, o.baseY + (40 * gridH - (f.b - f.t)) / 2, 1,
               static_cast<uint8_t>(alpha));
}

std::vector<std::string> stageMessageLines(const std::string& text) {
  // A line reaches 280 px at most; runs of spaces stay in it. The lines sit
  // centred on the box: no more of them than the canvas holds.
  WrapRule rule;
  rule.size = 12;
  rule.bold = true;
  rule.maxW = 280;
  // 18 is the line pitch drawStageMessage uses, so the two must change together.
  rule.maxLines = canvasLines(18);
  rule.keepSpaces = true;
  return wrapLines(text, rule);
}

void drawStageMessage(const OverlayOrigin& o) {
  if (bossMap.msg.empty()) return;
  // Halved as a signed width, so a field narrower than the box still keeps
  // the box on the screen.
  const float x = o.baseX + static_cast<float>((40 * gridW - 322) / 2);
  const float y = o.baseY + 34;
  // Without the sheet, a plain rounded plate takes the box's place.
  if (gfx.sheet("V/MonsterSeason2/MessageBox_Tutorial"))
    gfx.drawPivot("V/MonsterSeason2/MessageBox_Tutorial", 0, x, y, 255);
  else
    gfx.round({static_cast<int>(x), static_cast<int>(y), 322, 112}, 10, Color{38, 0, 53, 220});
  const std::vector<std::string> lines = stageMessageLines(bossMap.msg);
  // The block is centred on baseY + 90, the middle of the 112 px plate: three lines start at 63,
  // 81 and 99.
  const int n = static_cast<int>(lines.size());
  for (int k = 0; k < n; ++k)
    gfx.text(lines[static_cast<size_t>(k)], static_cast<int>(x + 161), static_cast<int>(o.baseY + 90 - 9 * n + 18 * k),
             12, Color{255, 200, 0, 255}, true, 1, 0, true);
}
