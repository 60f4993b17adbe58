// Each game mode's overlays in the world: seal bombs and bar, survival kill
// counters, worm throws, lava-nest crowns and pops, clovers, time-bomb
// marks, the boss-tower bar, the zombie fog and the snowball avalanche.
#include <algorithm>
#include <cmath>

#include "gfx/gfx.h"
#include "match/figures/figures.h"
#include "match/state/state.h"
#include "match/scene/scene.h"
#include "match/modes/modes.h"
#include "match/field/overlay_view.h"
#include "match/field/world_pass.h"
#include "match/field/sight_fog.h"
#include "platform/platform.h"
#include "common/common.h"
#include "json_num.h"

namespace {

// The subtraction is done unsigned and then read as signed, so it survives the clock wrapping
// round. A tick slightly ahead of now gives a small negative age: now 100 and tick 130 give -30,
// which callers that need a start at 0 clamp.
int32_t overlayAge(uint32_t now, uint32_t tick) { return static_cast<int32_t>(now - tick); }

// The pointer leads into W.players and holds only until that list changes. An id that isn't in the
// list gives null, and callers must allow for it.
const Pl* overlayPlayer(const std::string& id) {
  for (const Pl& p : W.players)
    if (p.id == id) return &p;
  return nullptr;
}

bool overlayLiving(const Pl& p) { return p.alive && !p.dead; }

void drawSealOverlay(const OverlayView& v, uint32_t now) {
  const float ox = static_cast<float>(v.ox), oy = static_cast<float>(v.oy);
  // Every nuke falls with the same picture: it is looked up once a frame.
  const json* e = bossSeal.nukes.empty() ? nullptr : monsterAnimResolve("Game/MonSealBomb", "falling", "Down");
  const bool drawable = e && e->is_array() && e->size() >= 3 && (*e)[1].is_string();
  const std::string sheet = drawable ? "V/" + (*e)[1].get<std::string>() : std::string();
  int frame = 0;
  if (drawable) {
    const json& frames = (*e)[2];
    if (frames.is_array() && frames.size() >= 2) {
      // The frame list advances every 60 ms and wraps at its end. A list that is too short or an
      // entry without a number leaves frame 0 in place.
      const json& f = frames[(now / 60) % frames.size()];
      if (f.is_array() && !f.empty() && f[0].is_number()) frame = jsonnum::numI(f[0], 0);
    }
  }
  for (const SealNuke& n : bossSeal.nukes) {
    if (!drawable) continue;
    gfx.drawPivot(sheet, frame, ox + 40 * n.col, oy + 40 * n.row + 40);
    // The rectangle spans 200 px, five cells each way, and starts two cells up and left, so the
    // nuke's cell is its centre. Its alpha switches between 120 and 220 every 120 ms.
    gfx.rect({v.ox + 40 * n.col - 80, v.oy + 40 * n.row - 80, 200, 200},
             Color{255, 80, 160, static_cast<uint8_t>((now / 120) % 2 ? 220 : 120)});
  }
  gfx.round({v.hx + 84, v.hy + 2, 432, 24}, 8, Color{70, 10, 60, 215});
  const Pl* seal = overlayPlayer(bossSeal.sid);
  std::string who = "HẢI CẨU: " + (seal ? seal->name : std::string("?"));
  if (!myPid.empty() && bossSeal.sid == myPid) who += " (bạn)";
  gfx.text(who, v.hx + 90, v.hy + 6, 12, Color{255, 160, 230, 255}, true, 0, 270, true);
  int mine = 0;
  if (bossSeal.scores.is_object()) {
    auto it = bossSeal.scores.find(myPid);
    if (it != bossSeal.scores.end()) mine = mread::numI(*it, 0);
  }
  // The clock is held at zero so that it can't show a negative time. 95 seconds reads 1:35, and
  // the text turns red from 10 seconds down.
  const int left = std::max(0, bossSeal.left);
  char clock[32];
  std::snprintf(clock, sizeof clock, "%d:%02d", left / 60, left % 60);
  gfx.text("Điểm " + std::to_string(mine) + " · " + clock, v.hx + 510, v.hy + 6, 12,
           bossSeal.left <= 10 ? Color{255, 138, 138, 255} : kWhite, true, 2, 0, true);
  // A startTicks of 0 means no start picture is due; otherwise it stays up for 3.5 seconds.
  if (bossSeal.startTicks && overlayAge(now, bossSeal.startTicks) < 3500)
    gfx.drawPivot("V/IamBoss/IamBossStart", 0, static_cast<float>(v.hx + 102), static_cast<float>(v.hy + 101));
  // From here on the drawing is for the player who is the seal: both skills with their cooldown
  // bars and key names.
  if (myPid.empty() || bossSeal.sid != myPid) return;
  const float cds[2] = {bossSeal.cd1, bossSeal.cd2}, cdms[2] = {bossSeal.cdMax1, bossSeal.cdMax2};
  for (int k = 0; k < 2; ++k) {
    const int sx = v.hx + 8 + 46 * k;
    gfx.drawPivot(k ? "V/IamBoss/SealSkill2" : "V/IamBoss/SealSkill1", 0, static_cast<float>(sx),
                  static_cast<float>(v.hy + 468), cds[k] > 0 ? 120 : 255);
    gfx.drawPivot("V/IamBoss/SealSkill_Bar", 0, static_cast<float>(sx), static_cast<float>(v.hy + 499));
    // The bar fills as the cooldown runs out. With 3 of 12 left the ratio is 0.75, and 35 px times
    // that is cut to 26.
    gfx.fill({sx + 1, v.hy + 500, static_cast<int>(35 * sealSkillRatio(cds[k], cdms[k])), 6}, Color{80, 200, 255, 255});
  }
  gfx.text("Ctrl", v.hx + 26, v.hy + 454, 10, kWhite, true, 1, 0, true);
  gfx.text("Alt", v.hx + 72, v.hy + 454, 10, kWhite, true, 1, 0, true);
}

void drawSurvivalPops(const OverlayView& v, uint32_t now) {
  for (const SurvFeedEntry& pop : bossSurv.feed) {
    const Pl* p = overlayPlayer(pop.id);
    // A pop follows its player, so without the player there is nowhere to draw it. The entry still
    // stays in the feed until its age removes it.
    if (!p) continue;
    const int age = std::max(0, overlayAge(now, pop.at));
    // Progress runs from 0 to 1 over 1100 ms and then holds. Halfway, at 550 ms, the kill count
    // has risen 22 px and the extra number 36.
    const float pr = std::min(1.f, age / 1100.f);
    // Each digit has three consecutive frames in the sheet, and k steps through them every 120 ms.
    // A count of 27 draws frames 6 + k and 21 + k.
    const int k = (age / 120) % 3;
    const float X = p->x + v.ox - 14, Y = p->y + v.oy - 20;
    const int kills = std::min(pop.count, 99);
    const float ky = Y - 52 - 44 * pr;
    if (kills < 10) {
      gfx.drawPivot("V/Game/Kill_ImageNo", 3 * std::max(0, kills) + k, X + 3, ky);
    } else {
      gfx.drawPivot("V/Game/Kill_ImageNo", 3 * (kills / 10) + k, X - 8, ky);
      gfx.drawPivot("V/Game/Kill_ImageNo", 3 * (kills % 10) + k, X + 8, ky);
    }
    // Extra uses a second set of digits that starts at frame 30, so 12 draws 33 + k and 36 + k.
    // Values outside 1 to 99 are not shown, as there is room for two digits.
    if (pop.extra >= 1 && pop.extra <= 99) {
      gfx.drawPivot("V/Game/Kill_ImageNo", 60 + k, X - 16, Y - 30 - 72 * pr);
      const float sy = Y - 28 - 72 * pr;
      if (pop.extra < 10) {
        gfx.drawPivot("V/Game/Kill_ImageNo", 30 + 3 * pop.extra + k, X + 40, sy);
      } else {
        gfx.drawPivot("V/Game/Kill_ImageNo", 30 + 3 * (pop.extra / 10) + k, X + 40, sy);
        gfx.drawPivot("V/Game/Kill_ImageNo", 30 + 3 * (pop.extra % 10) + k, X + 48, sy);
      }
    }
  }
  // Entries are removed after the loop, and 50 ms later than the rise ends, so a pop reaches its
  // full height before it goes.
  std::erase_if(bossSurv.feed, [&](const SurvFeedEntry& e) { return overlayAge(now, e.at) > 1150; });
}

void drawWriggleThrows(const OverlayView& v, uint32_t now) {
  // Old entries go first. The limit of 2000 ms lies beyond the longest picture below, which ends
  // at 1200 ms, so nothing is cut short.
  std::erase_if(bossWrig.fx, [&](const WrigFx& e) { return overlayAge(now, e.addedAt) > 2000; });
  const float ox = static_cast<float>(v.ox), oy = static_cast<float>(v.oy);
  for (const WrigFx& e : bossWrig.fx) {
    const int age = std::max(0, overlayAge(now, e.addedAt));
    const int f = age / 30;
    // These three kinds share one flight of 480 ms, or 16 steps of 30 ms, in a straight line from
    // start to end with an arch on top. At step 8 the sine is 1 and the picture is 90 px above the
    // line.
    if (e.kind == 'g' || e.kind == 'i' || e.kind == 'w') {
      if (age >= 480) continue;
      const float p = f / 16.f;
      const float x = e.x0 + (e.x1 - e.x0) * p;
      const float y = e.y0 + (e.y1 - e.y0) * p - 90 * std::sin(p * static_cast<float>(M_PI));
      if (e.kind == 'g') gfx.drawPivot("V/Game/Wriggle_GMeffect", 0, x + ox - 10, y + oy - 8);
      if (e.kind == 'i') gfx.drawPivot("V/Game/Wriggle_Effect", 0, x + ox - 10, y + oy - 8);
      if (e.kind == 'w') gfx.drawPivot("V/Game/Wriggle_Image", 29 + (f / 2) % 2, x + ox - 17, y + oy - 18);
    } else if (e.kind == 'h') {
      // This kind waits 300 ms, which is why 10 steps are taken off f before the division, and
      // then falls 200 px in 16 steps. The side picks where it starts and a nonzero amount where
      // it ends.
      if (age < 300 || age >= 780) continue;
      const float p = (f - 10) / 16.f;
      const float x0 = e.side ? 440.f : 200.f, x1 = e.amount ? 460.f : 160.f;
      gfx.drawPivot("V/Game/Wriggle_Image", 20 + (age / 60) % 2, x0 + (x1 - x0) * p + ox - 24, oy + 10 + 200 * p);
    } else if (e.kind == 'k') {
      // Four frames of 90 ms play first. The count follows until 1200 ms, in three phases that
      // change at 840 and 1020 ms, and is left out when amount is below 1.
      if (age < 360) {
        gfx.drawPivot("V/Game/Wriggle_Image", 25 + age / 90, e.x0 + ox - 35, e.y0 + oy - 25);
      } else if (e.amount >= 1 && age < 1200) {
        const int phase = age < 840 ? 0 : age < 1020 ? 1 : 2;
        // The cap of 99 keeps it to two digits. The start moves 16 px left for each digit, so a
        // longer number stays roughly centred while the digits advance 30 px each.
        const std::string digits = std::to_string(std::min(e.amount, 99));
        float x = e.x0 + ox - 45 - 16.f * static_cast<float>(digits.size());
        const float y = e.y0 + oy - 50 - 2.f * static_cast<float>(std::min(f, 10));
        for (char d : digits) {
          // Ten digits with three phases each fill frames 0 to 29, so the closing picture after
          // the loop begins at frame 30.
          gfx.drawPivot("V/Game/Wriggle_ImageCombo2", 3 * (d - '0') + phase, x, y);
          x += 30;
        }
        gfx.drawPivot("V/Game/Wriggle_ImageCombo2", 30 + phase, x - 30 + 2 + 30, y);
      }
    }
  }
}

void drawMagnetOverlay(const OverlayView& v, uint32_t now) {
  // The flames themselves; their signs and shadows lie in the floor layer.
  for (const json& e : bossMagn.fl)
    if (e.is_array() && e.size() >= 8) drawFlameArea(e, v.ox, v.oy, now, false);
  int best = 0;
  for (const auto& [id, sc] : bossMagn.ps) best = std::max(best, sc);
  const int crowns = gfx.frames("V/Game/Kill_Crown");
  // A best score below 1 crowns nobody, so there are no crowns before the first point. Everyone
  // who shares the best score is considered. The test on crowns also guards the modulo below.
  if (best >= 1 && crowns > 0)
    for (const Pl& p : W.players) {
      auto it = bossMagn.ps.find(p.id);
      if (!overlayLiving(p) || it == bossMagn.ps.end() || it->second != best) continue;
      // A flagged player gets no crown on my screen, except when that player is me.
      if (isFlaggedOther(p) && p.id != myPid) continue;
      gfx.drawPivot("V/Game/Kill_Crown", static_cast<int>((now / 120) % static_cast<uint32_t>(crowns)),
                    p.x + v.ox - 16, p.y + v.oy - 78);
    }
  // The gain rises 30 px a second above its player, so 15 px after 500 ms, and is drawn up to 1500
  // ms. The entry is dropped a little later, past 1600 ms.
  for (const MagnFx& pop : bossMagn.fx) {
    const int age = overlayAge(now, pop.tick);
    const Pl* p = overlayPlayer(pop.player);
    if (!p || age > 1500) continue;
    std::string gain = "+";
    gain += std::to_string(pop.points);
    gfx.text(gain, static_cast<int>(p->x + v.ox),
             static_cast<int>(p->y + v.oy - 70 - 30 * std::max(0, age) / 1000.f), 16,
             pop.kill ? Color{255, 225, 138, 255} : Color{255, 140, 90, 255}, true, 1, 0, true);
  }
  std::erase_if(bossMagn.fx, [&](const MagnFx& e) { return overlayAge(now, e.tick) > 1600; });
}

void drawCloverOverlay(const OverlayView& v, uint32_t now) {
  const float ox = static_cast<float>(v.ox), oy = static_cast<float>(v.oy);
  if (bossClov.cl.is_array())
    for (const json& c : bossClov.cl) {
      if (!c.is_array() || c.size() < 6) continue;
      // Fields 1 to 5 are all used below, so a single one that is not a number drops the whole
      // clover.
      bool nums = true;
      for (size_t i = 1; i < 6; ++i) nums = nums && c[i].is_number();
      if (!nums) continue;
      const float col = mread::numF(c[1], 0), row = mread::numF(c[2], 0), fx = mread::numF(c[4], 0),
                  fy = mread::numF(c[5], 0);
      const int64_t remaining = int64_t{mread::numI(c[3], 0)} - overlayAge(now, bossClov.updTick);
      // A clover that has landed belongs to drawClovers, which starts at the same moment this
      // stops.
      if (remaining <= 0) continue;
      // The flight takes the last 500 ms; before that q is 0 and the clover rests at its starting
      // point. With 250 ms left q is 0.5: halfway to the cell's centre and 60 px up. At q = 1 the
      // position equals the one drawClovers uses, so it doesn't jump on landing.
      const float q = 1 - std::min(1.f, static_cast<float>(remaining) / 500.f);
      gfx.drawPivot("V/Item/ItemClover", 0, fx + (40 * col + 20 - fx) * q + ox - 20,
                    fy + (40 * row + 20 - fy) * q - 60 * std::sin(q * static_cast<float>(M_PI)) + oy + 19);
    }
  std::erase_if(bossClov.fx, [&](const ClovFx& e) { return overlayAge(now, e.tick) >= 2001; });
  for (const ClovFx& e : bossClov.fx) {
    const int age = std::max(0, overlayAge(now, e.tick));
    const float f = age / 30.f;
    // Kind C is placed by its cell and is finished here. Kind D keeps the point stored with it,
    // while the others follow their player and are skipped if that player is not in the list.
    if (e.kind == 'C') {
      if (age / 60 < gfx.frames("V/Game/CloverEffect_Create"))
        gfx.drawPivot("V/Game/CloverEffect_Create", age / 60, ox + 40 * e.column - 30, oy + 40 * e.row - 131);
      continue;
    }
    float X = e.x, Y = e.y;
    if (e.kind != 'D') {
      const Pl* p = overlayPlayer(e.player);
      if (!p) continue;
      X = p->x, Y = p->y;
    }
    const float ax = X + ox - 20, ay = Y + oy + 20;
    if (e.kind == 'E' || e.kind == 'D') {
      const char* sheet = e.kind == 'E' ? "V/Game/CloverEffect_Eat" : "V/Game/CloverEffect_Drop";
      // The sheet plays once at 60 ms a frame. Past its last frame nothing is drawn, though the
      // entry lives on for the number below.
      if (age / 60 < gfx.frames(sheet)) gfx.drawPivot(sheet, age / 60, ax - 30, ay - 171);
      if (e.kind == 'D' && e.amount > 0 && f < 30) {
        static const int kDy[] = {0, -4, -6, -7, -8, -12, -22, -26, -32, -42};
        static const int kPhase[] = {0, 0, 0, 0, 0, 0, 1, 1, 2, 2};
        // Each table entry lasts three steps of 30 ms, and the minimum holds the last one. At 600
        // ms f is 20 and i is 6, so the number stands 22 px higher and in phase 1.
        const int i = std::min(9, static_cast<int>(f / 3));
        const std::string digits = std::to_string(std::min(e.amount, 999));
        const int n = static_cast<int>(digits.size());
        const float y = ay - 70 + kDy[i];
        // The width is 22 px per digit plus 15 for the leading picture. Three digits make 81 px,
        // so drawing starts 40.5 px left of the middle.
        const float x0 = ax + 20 - (22.f * n + 15) / 2;
        gfx.drawPivot("V/Game/Clover_Image", 95 + kPhase[i], x0, y);
        for (int d = 0; d < n; ++d)
          gfx.drawPivot("V/Game/Clover_Image", 65 + 3 * (digits[d] - '0') + kPhase[i], x0 + 15 + 22.f * d, y);
      }
    } else if (e.kind == 'L' && f < 49) {
      gfx.drawPivot("V/Game/CloverEffect_Lucky", f >= 33 && f < 41 ? 1 : 0, ax - 25,
                    ay - 85 - std::min(std::max(f - 33, 0.f), 8.f));
      int k = static_cast<int>(f);
      uint8_t alpha = 255;
      // The first ten steps show frames 0 to 9 at full alpha. Then it goes back to frames 1 to 5
      // and fades with them: at step 20 k is 3 and alpha 250 - 75 = 175. Past step 27 the item
      // picture is gone, while the entry's first picture goes on until step 49.
      if (f >= 10) {
        if (f > 27) continue;
        k = f < 15 ? 1 : f < 19 ? 2 : f < 22 ? 3 : f < 25 ? 4 : 5;
        alpha = static_cast<uint8_t>(250 - 25 * k);
      }
      if (e.item == "sensor") gfx.drawPivot("V/Game/LuckyEffectSensor", k, ax - 30, ay - 166, alpha);
      if (e.item == "super") gfx.drawPivot("V/Game/LuckyEffectSuperMan", k, ax, ay + 5, alpha);
    }
  }
  const Pl* me = overlayPlayer(myPid);
  int best = INT32_MIN, bestCount = 0;
  for (const auto& [team, sc] : bossClov.sc) {
    // A higher score restarts the count, so at the end bestCount is the number of teams sharing
    // the best. Starting from INT32_MIN lets negative scores lead too.
    if (sc > best) best = sc, bestCount = 0;
    if (sc == best) ++bestCount;
  }
  const int cycle[] = {0, 1, 2, 1};
  for (const Pl& p : W.players) {
    if (!overlayLiving(p)) continue;
    const bool isMe = !myPid.empty() && p.id == myPid;
    const int idx = isMe ? 2 : me && me->team == p.team ? 0 : 1;
    auto sc = bossClov.sc.find(p.team);
    int frame;
    // The cases go from strongest to weakest, so a leading team shows its leader's mark even if it
    // is in bs. A sole leader and a tied one have still pictures; the others move to and fro. For
    // me outside bs that is 106, 107, 108, 107.
    if (sc != bossClov.sc.end() && sc->second == best && bestCount == 1)
      frame = (int[]){100, 101, 98}[idx];
    else if (sc != bossClov.sc.end() && sc->second == best)
      frame = (int[]){23, 24, 21}[idx];
    else if (bossClov.bs.count(p.team))
      frame = (int[]){116, 123, 102}[idx] + cycle[(now / 180) % 4];
    else
      frame = (int[]){120, 127, 106}[idx] + cycle[(now / 180) % 4];
    const float dx = isMe ? -8.f : -3.f, dy = isMe ? -110.f : -106.f;
    gfx.drawPivot("V/Game/Clover_Image", frame, p.x + ox - 20 + dx, p.y + oy + 20 - (p.ride.empty() ? 0 : 25) + dy);
  }
}

void drawTimeBombMarks(const OverlayView& v, uint32_t now) {
  static const int kSpin[] = {0, 1, 2, 1};
  for (const Pl& p : W.players) {
    if (!overlayLiving(p)) continue;
    const float lift = p.ride.empty() ? 0.f : 25.f;
    const float x = p.x + v.ox - 36, y = p.y + v.oy - lift;
    // The roulette belongs to cur and the held mark to holder. They are tested separately, so one
    // player can get both.
    if (p.id == bossTb.cur && (bossTb.phase == "spin" || bossTb.phase == "stop"))
      gfx.drawPivot("V/Game/TimebombRoulette", kSpin[(now / 90) % 4], x, y - 92);
    if (!bossTb.holder.empty() && p.id == bossTb.holder) {
      // The held time is carried on from the last known value by the ticks since then, so the mark
      // changes between updates. An elapsed of 900 taken 200 ms ago gives 1100 and therefore mark
      // 2.
      const int held =
          timeBombHeldMark(static_cast<int64_t>(bossTb.elapsed) + static_cast<int64_t>(now - bossTb.elapsedTicks), now);
      if (held == 1) gfx.drawPivot("V/Game/TimebombIndicator", 0, x, y - 119);
      if (held == 2) gfx.drawPivot("V/Game/TimebombRoulette", 0, x, y - 92, 235);
      if (held == 3) gfx.drawPivot("V/Game/TimebombRoulette", 0, x, y - 92, 255);
    }
  }
}

void drawTowerBar(const OverlayView& v) {
  const int Wd = 40 * gridW;
  const TowerBoss& t = towerBoss;
  char clock[32];
  std::snprintf(clock, sizeof clock, "%d:%02d", std::max(0, t.time) / 60, std::max(0, t.time) % 60);
  const Color fill = t.angry ? Color{255, 59, 59, 255} : Color{255, 154, 46, 255};
  const float ratio = towerHpRatio(t.hp, t.maxHp);
  // A stage above 0 has its own layout and returns early. With a kind set it shows an hp bar and
  // the clock; otherwise the number of monsters left stands beside the clock and the panel is
  // lower.
  if (t.stage > 0) {
    const bool boss = !t.kind.empty();
    gfx.round({v.hx + 84, v.hy + 2, Wd - 168, boss ? 34 : 24}, 8, Color{10, 30, 70, 210});
    gfx.text(t.label, v.hx + 90, v.hy + 6, 12, Color{255, 225, 74, 255}, true, 0, Wd - 300, true);
    const std::string right = boss ? std::string(clock) : "Còn " + std::to_string(t.left) + " quái · " + clock;
    gfx.text(right, v.hx + 90 + Wd - 180, v.hy + 6, 12, t.time < 30 ? Color{255, 138, 138, 255} : kWhite, true, 2, 0,
             true);
    if (boss) {
      gfx.fill({v.hx + 90, v.hy + 24, Wd - 180, 9}, Color{40, 20, 20, 255});
      // The width follows the map: 15 columns make Wd 600 and the full bar 420 px, so half the hp
      // fills 210.
      gfx.fill({v.hx + 90, v.hy + 24, static_cast<int>((Wd - 180) * ratio), 9}, fill);
    }
    return;
  }
  // This layout is for the case without a stage: floor and name on the left, hp in figures on the
  // right, and the bar beneath them.
  gfx.fill({v.hx + 116, v.hy + 4, Wd - 232, 26}, Color{0, 0, 0, 170});
  gfx.fill({v.hx + 120, v.hy + 19, Wd - 240, 9}, Color{58, 10, 18, 255});
  gfx.fill({v.hx + 120, v.hy + 19, static_cast<int>((Wd - 240) * ratio), 9}, fill);
  std::string head = "TẦNG " + std::to_string(t.floor) + " · " + t.name;
  if (t.angry) head += " · NỔI GIẬN!";
  gfx.text(head, v.hx + 120, v.hy + 4, 11, Color{255, 225, 74, 255}, true, 0, Wd - 300, true);
  gfx.text(std::to_string(t.hp) + " / " + std::to_string(t.maxHp), v.hx + 120 + Wd - 240, v.hy + 4, 11, kWhite, true,
           2, 0, true);
}

void drawSnowAvalanche(uint32_t now) {
  if (bossSnowf.av >= 0) {
    // Time is counted in steps of 30 ms, from av in seconds plus the time since it was set. An av
    // of 2 set 100 ms ago gives f = 70. A negative av means no avalanche.
    const float f = (bossSnowf.av * 1000 + overlayAge(now, bossSnowf.avTick)) / 30.f;
    // The warning is at full alpha up to step 49, then fades by 2.55 a step. It ends at step 99
    // with about half its alpha left.
    if (f <= 99)
      gfx.drawPivot("V/Game/S_Warning", 0, 126, 173, static_cast<uint8_t>(f <= 49 ? 255 : std::clamp(255 - 255 * (f - 50) / 100, 0.f, 255.f)));
    // The snow fades in over steps 66 to 132, stays full to 199, sinks to about half by 265 and is
    // nearly gone at 330. At step 100 alpha is 255 * 34 / 66, about 131.
    float a = 0;
    if (f >= 66 && f < 132) a = 255 * (f - 66) / 66;
    else if (f >= 132 && f < 199) a = 255;
    else if (f >= 199 && f < 265) a = 255 - 255 * (f - 199) / 133;
    else if (f >= 265 && f <= 330) a = 127 - 127.5f * (f - 265) / 66;
    const int n = gfx.frames("V/Game/SnowBall_Avalanche");
    if (a > 0 && n > 0) {
      // Alpha above 0 means f is at least 66, so the index can't be negative. The picture changes
      // every five steps, or 150 ms.
      const int fr = static_cast<int>(f / 5) % n;
      const auto al = static_cast<uint8_t>(std::min(255.f, a));
      for (auto [x, y] : {std::pair{0, 0}, {0, 362}, {310, 0}, {310, 362}})
        gfx.drawPivot("V/Game/SnowBall_Avalanche", fr, static_cast<float>(x), static_cast<float>(y), al);
    }
    if (f >= 265 && f <= 330) gfx.drawPivot("V/Game/S_Attack", 0, 148, 195);
  }
  if (bossSnowf.hitMeTick) {
    // The picture is full for 990 ms and then fades out over the next 990, so at 1485 ms alpha is
    // 127. A negative age is passed over here, not clamped to 0.
    const int age = overlayAge(now, bossSnowf.hitMeTick);
    if (age >= 0 && age < 1980)
      gfx.drawPivot("V/Game/SnowImgHit", 1, 453, 387,
                    static_cast<uint8_t>(age < 990 ? 255 : std::clamp(255 - 255 * (age / 30.f - 33) / 33, 0.f, 255.f)));
  }
}

}  // namespace

// Gives the share of the cooldown already served, 0 just after use and 1 when ready. A skill
// without a cooldown counts as ready, which also avoids dividing by zero.
float sealSkillRatio(float cd, float cdm) {
  if (cdm == 0) return 1;
  // Two infinite cooldowns give NaN, which std::clamp passes through; it
  // counts as a bar still empty.
  const float r = 1 - cd / cdm;
  // Both comparisons are false for NaN, so it ends at 0. Rewriting this as a clamp would let it
  // through to the pixel width.
  return r >= 1 ? 1.f : r > 0 ? r : 0.f;
}

// Mark 1 lasts the first second and mark 2 up to four seconds. After that mark 3 and nothing (0)
// alternate every 120 ms by the clock now, not by the held time.
int timeBombHeldMark(int64_t heldMs, uint32_t now) {
  if (heldMs < 1000) return 1;
  if (heldMs < 4000) return 2;
  return (now / 120) % 2 ? 3 : 0;
}

// A maximum below 1 is raised to 1 so the division holds. An hp below zero gives an empty bar and
// one above the maximum a full one.
float towerHpRatio(int hp, int mx) {
  if (mx < 1) mx = 1;
  return std::clamp(static_cast<float>(hp) / static_cast<float>(mx), 0.f, 1.f);
}

// One call draws one phase: 0 is the modes' own overlays, 1 the zombie fog, and any other value
// the avalanche. Within phase 0 the tests are independent, and a later overlay paints over an
// earlier one.
void matchModeOverlays(int phase) {
  const uint32_t now = nowTicks();
  const OverlayView v = overlayView();
  if (phase == 0) {
    if (bossSeal.active) drawSealOverlay(v, now);
    if (bossSurv.active) drawSurvivalPops(v, now);
    if (bossWrig.active) drawWriggleThrows(v, now);
    if (bossMagn.active) drawMagnetOverlay(v, now);
    if (bossClov.active) drawCloverOverlay(v, now);
    if (bossTb.active) drawTimeBombMarks(v, now);
    if (towerBoss.active) drawTowerBar(v);
  } else if (phase == 1) {
    drawZombieFog(v.ox, v.oy, now);
  } else if (bossSnowf.active) {
    // The warnings stay on the field.
    SavedRenderState saved(gfx.renderer);
    saved.replaceClip(v.field);
    drawSnowAvalanche(now);
  }
}
