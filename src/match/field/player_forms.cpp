// One player entry of the world pass: the form the player takes (the boss
// of the seal stage, a hedgehog, a snowman or a rolling snowball, or the
// layered character) and the marks drawn over it.
#include <algorithm>
#include <cmath>

#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/figures/figures.h"
#include "match/modes/modes.h"
#include "match/field/world_pass.h"
#include "common/common.h"
#include "match/scene/scene.h"
#include "json_num.h"

// Draws one player in whichever form the match state gives them. drawPlayerEntry tests the forms
// in a fixed order and stops at the first that applies: seal, hedgehog, hidden, snow, then the
// layered character, which alone goes on to drawMarks. Mode state comes from shared globals, and
// animation frames are mostly worked out from the time passed in as now, in 30 ms ticks or
// multiples. Drawing is not free of side effects: the hedgehog form advances the player's idle
// clock, and the snow form settles its lock and plays a sound.
bool trapActive(const Pl& p) {
  // Tiles are 40 px. The floor keeps a position of -5 in column -1, where a plain cast would give
  // 0.
  const int col = static_cast<int>(std::floor(p.x / 40)), row = static_cast<int>(std::floor(p.y / 40));
  for (const Trap& t : W.traps)
    if (t.col == col && t.row == row) return true;
  return false;
}

namespace {

// Kept at 1 or more because the result is used as a divisor for the looping frame.
int formFramesOr1(const std::string& sheet) { return std::max(gfx.frames(sheet), 1); }

void drawSealForm(const Pl& p, int ox, int oy, uint32_t now) {
  const std::string& a = bossSeal.action;
  std::string motion = a == "lockin" ? "lockedin" : a == "attack" ? "beforeattack" : a == "roll" ? "rollattack"
                       : a == "transform" ? "start" : p.moving ? "walk" : "stop";
  // Being trapped overrides whatever action the seal is in.
  if (p.trapped) motion = "lockedin";
  const nlohmann::json* row = monsterAnimResolve("Character/B01_A", motion, p.facing);
  if (row && row->is_array() && row->size() >= 3 && (*row)[1].is_string()) {
    const int frame = timelineFrameAt((*row)[2], now / 30, true);
    // While inv is set the sprite flickers, switching between alpha 255 and 140 every 80 ms.
    const uint8_t alpha = bossSeal.inv && (now / 80) % 2 ? 140 : 255;
    if (frame >= 0) gfx.drawPivot("V/" + (*row)[1].get<std::string>(), frame, p.drawX + ox - 20, p.drawY + oy + 20, alpha);
  }
  const float gx = p.drawX + ox - 4, gy = p.drawY + oy - 124;
  gfx.drawPivot("V/IamBoss/B01_gaugebar", 0, gx, gy);
  const int hp = bossSeal.hp, mx = bossSeal.hpMax;
  // The same test as in sealGaugeWidth, so a bar is drawn exactly when its width is above 0.
  if (hp >= 1 || hp >= mx) {
    // Wide: the server's hit points may be any int.
    const int64_t hp3 = 3 * int64_t{hp}, mx1 = mx;
    // The bar's frame changes by thirds: with a maximum of 300, 201 and up gives 3, 101 to 200
    // gives 2, and 100 or less gives 1.
    const int frame = hp3 > 2 * mx1 ? 3 : hp3 > mx1 ? 2 : 1;
    const int w = sealGaugeWidth(hp, mx);
    SavedRenderState saved(gfx.renderer);
    const SDL_Rect r{static_cast<int>(gx), static_cast<int>(gy), w, 11};
    // The cut rectangle only tells whether any of the bar is visible inside the present clip. The
    // bar image is drawn at full size and the clip of width w shortens it.
    SDL_Rect cut = r;
    if (gfx.renderer && (!saved.clipped() || SDL_IntersectRect(&r, &saved.clip(), &cut)) && cut.w > 0) {
      saved.clipTo(r);
      gfx.drawPivot("V/IamBoss/B01_gaugebar", frame, gx, gy);
    }
  }
  // Eight frames of 90 ms; a trTicks of 0 means no transformation has been stamped.
  if (bossSeal.trTicks != 0 && now - bossSeal.trTicks < 720)
    gfx.drawPivot("V/IamBoss/B01-Effect-Transform", static_cast<int>((now - bossSeal.trTicks) / 90), p.drawX + ox - 65,
                  p.drawY + oy - 154);
}

// The order of the branches is the priority: the match result beats the death animation, which
// beats fainting, and so on down to walking and idling.
void drawHedgehogForm(Pl& p, int ox, int oy, uint32_t now) {
  const float x = p.drawX + ox, y = p.drawY + oy + 20.8f;
  std::string sheet;
  int frame = 0;
  if (W.over) {
    auto r = resultTextByPid.find(p.id);
    sheet = r != resultTextByPid.end() && r->second == "win" ? "V/StaticChar/Hedgehog-Hurrah" : "V/StaticChar/Hedgehog-Cry";
    frame = static_cast<int>((now - resultAt) / 120 % static_cast<uint32_t>(formFramesOr1(sheet)));
  } else if (p.hg && p.hgAt != 0 && now - p.hgAt <= 1410) {
    sheet = "V/StaticChar/Hedgehog-Die";
    // Spreads 12 frames over 47 ticks of 30 ms: at 705 ms the tick is 23 and the frame 5. At
    // exactly 1410 ms the sum gives 12, hence the cap at 11.
    frame = std::min(static_cast<int>(12 * ((now - p.hgAt) / 30) / 47), 11);
  } else if (bossCapt.st.count(p.id)) {
    sheet = "V/StaticChar/Hedgehog-Faint";
    frame = hedgehogFaintFrame(now - p.faintAt);
  } else if (bossCapt.wh.count(p.id)) {
    // Turns on the spot by changing the facing every 60 ms while the frame stays 0.
    static const char* kDirs[4] = {"Left", "Up", "Right", "Down"};
    sheet = std::string("V/StaticChar/Hedgehog-Walk") + kDirs[now / 60 % 4];
  } else if (bossCapt.sp.count(p.id)) {
    sheet = "V/StaticChar/Hedgehog-Slide";
    frame = static_cast<int>(now / 60 % 4);
  } else if (p.moving) {
    sheet = "V/StaticChar/Hedgehog-Walk" + p.facing;
    frame = static_cast<int>(p.walkClock) % 5;
    p.idleClock = 0;
  } else {
    // Counts calls, not time: 1/60 per drawing, so blinking starts after about 180 idle frames,
    // and walking resets it.
    p.idleClock += 1.f / 60.f;
    if (p.idleClock > 3.0f) {
      sheet = "V/StaticChar/Hedgehog-Blink";
      frame = static_cast<int>(now / 150 % 4);
    } else {
      sheet = "V/StaticChar/Hedgehog-Walk" + p.facing;
    }
  }
  gfx.drawSprite(sheet, frame, x, y, 1.0f, 0, 0, 255);
}

// The snowball-fight forms; true when they decided the player's drawing.
bool drawSnowForm(const Pl& p, int ox, int oy, uint32_t now) {
  if (p.alive && p.trapped && !p.dead) {
    // Ticks of 30 ms, taking trapClock as seconds. The first 150 loop the hit sheet; after that
    // each dying frame lasts 6 ticks, and the last one, 7, holds from tick 192.
    const int q = static_cast<int>(p.trapClock * 1000 / 30);
    if (q < 150)
      gfx.drawPivot("V/Character/SnowHit03_A", q / 4 % 4, p.drawX + ox - 20, p.drawY + oy + 20);
    else
      gfx.drawPivot("V/Character/SnowDying_A", std::min((q - 150) / 6, 7), p.drawX + ox - 20, p.drawY + oy + 20);
    return true;
  }
  if (!p.dead) return false;
  // A dead player without a lock draws nothing, yet the result is true so that the layered
  // character is not drawn either.
  auto it = bossSnowf.locks.find(p.id);
  if (it == bossSnowf.locks.end()) return true;
  SnowLock& l = it->second;
  const uint32_t t = now - l.tick;
  const int k = static_cast<int>(t / 30);
  GlidePos g{l.x, l.y, l.column, l.row, l.n};
  if (l.carried) {
    float sx = l.x, sy = l.y;
    // A steps value of -1 means the roll has not been settled. The limit of 12029 ms is the last
    // moment of tick 400, matching the search below.
    if (l.steps == -1 && t <= 12029 && !stepToTile(g, k, sx, sy)) {
      static const char* kSpin[4] = {"V/Character/SnowSpinLeft_A", "V/Character/SnowSpinUp_A",
                                     "V/Character/SnowSpinRight_A", "V/Character/SnowSpinDown_A"};
      // The double remainder keeps the index in 0 to 3 for a negative n too: -1 gives 3.
      gfx.drawPivot(kSpin[((l.n % 4) + 4) % 4], k % 4, sx + ox - 20, sy + oy + 20);
      return true;
    }
    if (l.steps == -1) {
      // Runs once per roll: finds the first tick at which stepToTile reports arrival, so the burst
      // is timed from there even if frames were skipped. With no arrival it stays 400.
      l.steps = 400;
      for (int n = 0; n <= 400; ++n) {
        float tx = 0, ty = 0;
        if (stepToTile(g, n, tx, ty)) {
          l.steps = n;
          break;
        }
      }
      // The centre of the target tile; column 3 gives x = 140.
      l.x = 40.f * l.column + 20, l.y = 40.f * l.row + 20;
      if (!l.sounded) {
        l.sounded = true;
        gfx.play("Cha_BomberDie_SnowBall");
      }
    }
  }
  // Ticks since arrival, or since the lock began when it has no steps. The burst shows six frames
  // of four ticks, then nothing.
  const int m = k - std::max(l.steps, 0);
  if (m < 24) gfx.drawPivot("V/Bomb/SnowLockDie", m / 4, l.x + ox - 20, l.y + oy + 20);
  return true;
}

// Gives -1 once the sheet has played through, and also for a sheet without frames, so callers must
// test before drawing.
int fxEntryFrame(const FxEntry& e, uint32_t now) {
  const int n = gfx.frames(e.sheet);
  const int f = static_cast<int>((now - e.startAt) / 30 / static_cast<uint32_t>(std::max(e.frameTicks, 1)));
  return f < n ? f : -1;
}

// A pickup's reward pop over the player who took it: the reward glow and
// the item's icon rising, fading after 300 ms; 1080 ms in all.
void drawRewardPop(const PickupFx& r, const Pl& p, int ox, int oy, uint32_t now) {
  const uint32_t t = now - r.at;
  if (t >= 1080) return;
  int h = 0, alpha = 0;
  rewardPopLift(t, h, alpha);
  const auto a = static_cast<uint8_t>(alpha);
  const float x = p.drawX + static_cast<float>(ox) - 20;
  // The glow stays with the player and holds its last frame; only the icon below moves by the
  // lift.
  if (const int n = gfx.frames("V/Item/AIBattleE_RewardEffect"); n > 0)
    gfx.drawPivot("V/Item/AIBattleE_RewardEffect", std::min(static_cast<int>(t / 90), n - 1), x,
                  p.drawY + static_cast<float>(oy) + 22, a);
  if (!r.icon.empty() && gfx.frames(r.icon) > 0)
    gfx.drawPivot(r.icon, 0, x, p.drawY + static_cast<float>(oy) - 8 - static_cast<float>(h), a);
}

void drawComboPop(const ComboEntry& c, const Pl& p, int ox, int oy, uint32_t now) {
  const uint32_t t = now - c.at;
  if (t >= 900) return;
  // Upward offsets for the ten 90 ms steps; the 900 ms limit above keeps s within the table.
  static const int kDy[10] = {0, -4, -6, -7, -8, -12, -22, -26, -32, -42};
  const int s = static_cast<int>(t / 90);
  const float y = static_cast<float>(static_cast<int>(p.drawY) + oy - 48 + kDy[s]);
  const int f = s < 6 ? 0 : s < 8 ? 1 : 2;
  const std::string digits = comboDigits(c.code);
  const int n = static_cast<int>(digits.size());
  // Centres the row. With three digits cc is 36, so the digits land at -96, -74 and -52 from the
  // player and the closing piece at -30, all 22 px apart.
  const int cc = (22 * n + 7) / 2;
  const int px = static_cast<int>(p.drawX);
  for (int i = 0; i < n; ++i) {
    const int x = px + ox - 82 + 22 * n - cc - 22 * (n - 1 - i);
    // The sheet holds three fade stages per digit, so digit 7 at stage 1 is frame 22; frames 30 to
    // 32 are the closing piece.
    gfx.drawPivot("V/Game/Wriggle_ImageCombo2", 3 * (digits[static_cast<size_t>(i)] - '0') + f, static_cast<float>(x), y);
  }
  gfx.drawPivot("V/Game/Wriggle_ImageCombo2", f + 30, static_cast<float>(px + ox - 60 + 22 * n - cc), y);
}

void drawZombieMarks(const Pl& p, int ox, int oy, uint32_t now) {
  const float zx = p.drawX + ox, zy = p.drawY + oy;
  auto zs = bossZomb.zs.find(p.id);
  const int state = zs == bossZomb.zs.end() ? 0 : zs->second;
  if (!W.over && state >= 2 && !bossZomb.st.count(p.id) && !p.dead) {
    const float bx = zx - 65.5f + zombieBoosterShift(p.facing), by = zy - 97;
    auto bo = bossZomb.bo.find(p.id);
    if (bo != bossZomb.bo.end() && bo->second == "tired") {
      gfx.drawPivot("V/Game/ZombieBoosterEffectEnd", static_cast<int>(now / 150 % 4), bx, by);
    } else if (bo != bossZomb.bo.end() && bo->second == "go") {
      auto g = bossZomb.goAt.find(p.id);
      const bool started = g != bossZomb.goAt.end() && g->second != 0;
      // A booster without a start time uses 999, which gives the fixed frame 9. A started one
      // plays frames 0 to 3 for 360 ms, then loops 4 to 11; the +2 makes tick 12 begin the loop at
      // 4.
      const uint32_t k = started ? (now - g->second) / 30 : 999;
      if (started && now - g->second < 360)
        gfx.drawPivot("V/Game/ZombieBoosterEffect", static_cast<int>(std::min<uint32_t>(k / 3, 3)), bx, by, 255);
      else
        gfx.drawPivot("V/Game/ZombieBoosterEffect", static_cast<int>((k / 2 + 2) % 8 + 4), bx, by, 100);
    }
  }
  auto seen = bossZomb.zsPrev.find(p.id);
  // With no recorded change the time is set far past 719, so no transition effect plays.
  const uint32_t t = seen == bossZomb.zsPrev.end() ? 100000 : now - seen->second.at;
  if (state >= 2 && t <= 719 && gfx.frames("V/Game/ZombieInfectionEffect_Transform") > 0)
    gfx.drawPivot("V/Game/ZombieInfectionEffect_Transform", static_cast<int>(t / 90), zx - 30, zy - 10);
  if (state == 1) {
    if (t <= 719 && gfx.frames("V/Game/ZombieInfectionEffect_Start") > 0)
      gfx.drawPivot("V/Game/ZombieInfectionEffect_Start", static_cast<int>(t / 90), zx - 30, zy - 10);
    gfx.drawPivot("V/Game/ZombieInfectionEffect_Ing", static_cast<int>(now / 90), zx - 30, zy - 10);
  }
  auto zi = bossZomb.zi.find(p.id);
  if (zi != bossZomb.zi.end())
    gfx.text(std::to_string(jsonnum::dblI(std::ceil(zi->second), 0)), static_cast<int>(zx), static_cast<int>(zy - 74),
             16, Color{255, 138, 138, 255}, true, 1, 0, true);
}

void drawMarks(const Pl& p, int ox, int oy, uint32_t now) {
  for (const FxEntry& e : fxList) {
    if (e.anchor != p.id) continue;
    const int f = fxEntryFrame(e, now);
    if (f >= 0) gfx.drawPivot(e.sheet, f, p.drawX + ox - 20, p.drawY + oy + 22, 255);
  }
  for (const PickupFx& r : pickupFx)
    if (r.pid == p.id) drawRewardPop(r, p, ox, oy, now);
  for (const ComboEntry& c : comboList)
    if (c.pid == p.id) drawComboPop(c, p, ox, oy, now);
  if (bossZomb.active) drawZombieMarks(p, ox, oy, now);
  if (bossCapt.active && bossCapt.isCaptain && bossCapt.caps.count(p.id))
    drawFlagLayer(p, isHiddenFromMe(p) ? 8 : p.hid ? 128 : 255, p.drawX + ox, p.drawY + oy, p.ride.empty() ? 0.f : 25.f);
  if (bossNcap.active) drawFlagCarrier(p, p.drawX + ox, p.drawY + oy);
  // A rooted player standing on a trap tile gets the Bond mark instead of the Trap mark. The chain
  // below shows one mark at most, the first that applies.
  const bool rooted = p.root && !trapActive(p);
  const char* mark = p.sup ? "V/Item/SuperMan" : p.dev ? "V/Item/RedDevil" : rooted ? "V/Item/Trap"
                     : p.slw || p.root ? "V/Item/Bond" : nullptr;
  if (mark && p.alive && !p.trapped && gfx.frames(mark) > 0) gfx.drawPivot(mark, 0, p.drawX + ox - 20, p.drawY + oy - 22, 220);
}

}  // namespace

// Frames 0 to 4 share the first 14 ticks; from 420 ms on each frame lasts 11 ticks. Tick 25 gives
// frame 6, and frame 13 is reached at tick 102 and held.
int hedgehogFaintFrame(uint32_t t) {
  const int q = static_cast<int>(t / 30);
  if (t < 420) return std::min(4, 5 * q / 14);
  const int f = (9 * q - 126) / 99 + 5;
  return f < 13 ? f : 13;
}

// The height climbs from 10 to 55 in the first 300 ms, then falls faster and faster until it stops
// at -20 from tick 21. Alpha drops by 10 a tick from 255 at tick 10 to 5 at tick 35; the clamp to
// 1079 keeps it from going negative.
void rewardPopLift(uint32_t t, int& height, int& alpha) {
  const int q = static_cast<int>(std::min<uint32_t>(t, 1079) / 30), k = std::min(q, 9);
  if (t < 300) {
    height = 9 * k - k * (k - 1) / 2 + 10;
    alpha = 255;
    return;
  }
  const int m = std::max(q, 10);
  height = std::max(9 * k - (k * (k - 1) / 2 + 2 * m + (m - 10) * (m - 11) / 2) + 29, -20);
  alpha = 255 - 10 * (q - 10);
}

std::string comboDigits(int32_t value) {
  // Widened first: the negation of the lowest int32 does not fit an int32.
  const int64_t v = value < 0 ? -static_cast<int64_t>(value) : value;
  // The last four digits without sign or leading zeros: -12345 gives "2345" and 10007 gives "7".
  // drawComboPop relies on getting digits alone.
  return std::to_string(v % 10000);
}

float zombieBoosterShift(const std::string& facing) { return facing == "Left" ? -10.f : facing == "Right" ? 10.f : 0.f; }

int sealGaugeWidth(int hp, int mx) {
  if (!(hp >= 1 || hp >= mx)) return 0;
  // At least 1 px while any hit points remain: 1 of 1000 would otherwise round down to 0. The
  // division is reached only when mx is above hp, so never with 0.
  return hp >= 1 && hp < mx ? std::max(1, static_cast<int>(86.0 * hp / mx)) : 86;
}

void drawPlayerEntry(size_t index, int ox, int oy, uint32_t now) {
  if (index >= W.players.size()) return;
  Pl& p = W.players[index];
  // The seal boss's player takes the seal's form.
  if (bossSeal.active && p.id == bossSeal.sid) {
    drawSealForm(p, ox, oy, now);
    return;
  }
  // A hedgehog, or a player the captain mode shows as one, draws as a hedgehog.
  if ((p.hg || (bossCapt.active && bossCapt.fk.count(p.id))) && !p.dead) {
    drawHedgehogForm(p, ox, oy, now);
    return;
  }
  // Hidden players draw nothing to those who may not see them.
  if ((p.tg && p.id != myPid) || isHiddenFromMe(p) || isObscured(p)) return;
  // The snow mode's own form, when it has one for this player.
  if (bossSnowf.active && drawSnowForm(p, ox, oy, now)) return;
  // The ginseng glow once its start has played.
  if (p.gin && now - p.ginAt >= 600)
    gfx.drawPivot("V/Item/GinsengEffectOn", static_cast<int>(now / 60), p.drawX + ox - 20, p.drawY + oy + 22);
  {
    // The wider character clip is confined to this block; the marks are drawn after it. The pet is
    // drawn in two layers, one behind the character and one in front.
    SavedRenderState saved(gfx.renderer);
    saved.replaceClip(worldView.charClip);
    drawFloorEffects(p, ox, oy);
    drawMatchPet(p, ox, oy, 0);
    drawCharacterAnim(p, ox, oy);
    drawMatchPet(p, ox, oy, 1);
  }
  drawMarks(p, ox, oy, now);
}
