// The stage-fight layers of the match screen: the score pops over players,
// the round intro with its words and sounds, the round score screen and the
// match result pictures with their banner, all timed in steps of 30 ms.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/hud/hud_internal.h"
#include "match/hud/hud_state.h"
#include "match/scene/scene.h"
#include "platform/platform.h"

namespace {

// Each layer turns the time since its start tick into steps of 30 ms and computes positions,
// frames and opacity from that, so a slow frame skips ahead instead of slowing the animation. What
// must happen once, such as a sound, is guarded by flags in the shared SFG state. The score screen
// and the result clear their own trigger when they end, while the intro just stops drawing.
// stageFightLayers runs them in a fixed order, so later layers cover earlier ones.
struct SfPoint {
  float x, y;
};

// A word sliding from `from` to `to` over the steps h = 0 … 9, each axis
// never past its end.
float sfSlideAxis(float from, float to, float h) {
  if (h <= 0) return from;
  if (h >= 9) return to;
  const float d = (to - from) / 9;
  // The word speeds up and arrives at step 6, before the cutoff at 9. From 0 to 90, d is 10: step
  // 4 gives 50 and step 6 gives 90. The clamp below depends on the direction, since either axis
  // may go up or down.
  const float v = from + 0.75f * d * h + 0.125f * d * h * h;
  return to >= from ? std::min(v, to) : std::max(v, to);
}

SfPoint sfSlide(SfPoint from, SfPoint to, float h) { return {sfSlideAxis(from.x, to.x, h), sfSlideAxis(from.y, to.y, h)}; }

// The result pictures rise or slide in over 32 steps.
float sfResultSlide(float v, float from, float to) {
  if (v <= 0) return from;
  if (v >= 32) return to;
  // Works only for a falling value, so from must be above to. From 821 to 421, step 16 gives 546,
  // and the end is reached just after step 20.
  return std::max(from - 6.25f * v - 0.68359375f * v * v, to);
}

void sfScorePops(uint32_t now) {
  // A pop lives 24 steps, or 720 ms; frames advance every 4 steps, so age 13 shows frame 3.
  std::erase_if(SFG.fantastic, [now](const SfCallout& c) { return (now - c.tick) / 30 >= 24; });
  const SDL_Point c = hudFieldCorner();
  for (const SfCallout& pop : SFG.fantastic) {
    // The callout's text is used as the player's id; if that player is not found, the pop is
    // skipped.
    const Pl* p = matchPlayer(pop.text);
    if (!p) continue;
    const int age = static_cast<int>((now - pop.tick) / 30);
    gfx.drawPivot("V/Game/SF_Fantastic", std::min(age / 4, 5), static_cast<float>(c.x) + p->drawX - 60,
                  static_cast<float>(c.y) + p->drawY - 96);
  }
}

void sfRoundIntro(uint32_t now) {
  if (SFG.roundStartAt == 0) return;
  const float f = static_cast<float>(now - SFG.roundStartAt) / 30.f;
  // The whole intro takes 93 steps, about 2.8 s. A start of 0 means there is none.
  if (f >= 93) return;
  const float g = f - 1;
  // Opaque until step 60, then fading out over the last 33 steps; step 76.5 gives 127.
  const uint8_t a = f < 60 ? 255 : static_cast<uint8_t>(std::clamp((93 - f) * 255 / 33, 0.f, 255.f));
  // The stage picks entries of the four-item tables below, so it must stay within 0 to 3.
  const int stage = std::clamp(SFG.stage, 0, 3);
  const int k = stage;
  // (a)
  if (g >= 26 && g < 32) gfx.drawPivot("V/Game/SF_Round01", 0, 75, 65, a);
  // (b)
  if (g >= 16) {
    const float h = g - 16;
    static const SfPoint firstFrom[4] = {{-270, 666}, {-270, 666}, {-240, 615}, {-240, -250}};
    static const SfPoint firstTo[4] = {{10, 131}, {10, 131}, {40, 130}, {40, 50}};
    static const SfPoint secondFrom[4] = {{670, 666}, {670, 666}, {640, 666}, {640, 561}};
    static const SfPoint secondTo[4] = {{370, 141}, {370, 141}, {360, 181}, {360, 281}};
    const char* prefix = stage == 2 ? "V/Game/SF2_Round0" : stage == 3 ? "V/Game/SFs_Round0" : "V/Game/SF_Round0";
    const SfPoint p1 = sfSlide(firstFrom[stage], firstTo[stage], h);
    const SfPoint p2 = sfSlide(secondFrom[stage], secondTo[stage], h);
    gfx.drawPivot(std::string(prefix) + "2", 0, p1.x, p1.y, a);
    gfx.drawPivot(std::string(prefix) + "3", 0, p2.x, p2.y, a);
  }
  // (c)
  if (g >= 0) {
    // The picture drops with growing speed and rests at y = 163 from about step 8.
    float y = g <= 0 ? -347.f : g >= 15 ? 163.f : std::min(-347 + 25.5f * g + 4.8167f * g * g, 163.f);
    float x = 189;
    if (g >= 26 && g < 32) {
      static const SfPoint shake[5] = {{-10, -5}, {8, -8}, {-3, 5}, {3, 2}, {0, 0}};
      const SfPoint s = shake[static_cast<int>(g - 26) % 5];
      // Offsets are added to the resting place, one per step; the sixth step wraps round to the
      // first offset.
      x += s.x;
      y += s.y;
    }
    gfx.drawPivot("V/Game/SF_Round04", k, x, y, a);
  }
  // Sounds, each once per intro. The final round's own sound plays when the
  // round starts.
  if (SFG.introPhase < 1 && g >= 16) {
    SFG.introPhase = 1;
    if (k == 3) gfx.play("FighterOfLegend_Start");
  }
  if (SFG.introPhase < 2 && g >= 26) {
    SFG.introPhase = 2;
    if (k <= 1) gfx.play("SF_Fight");
  }
  if (SFG.introPhase < 3 && g >= 32) {
    SFG.introPhase = 3;
    if (!SFG.bgm.empty() && !W.over) gfx.bgm(SFG.bgm);
  }
}

void sfScoreScreen(uint32_t now) {
  if (SFG.resultUntil == 0) return;
  const uint32_t at = SFG.resultUntil - 1200;
  // The signed difference is negative before the start, even across a wrap of the tick counter.
  // The screen opens 1200 ms before resultUntil and closes itself after 36 steps, or 1080 ms.
  if (static_cast<int32_t>(now - at) < 0) return;
  const int f = static_cast<int>((now - at) / 30);
  if (f >= 36) {
    SFG.resultUntil = 0;
    return;
  }
  const char* sheet = "V/Game/SF_count";
  gfx.drawPivot(sheet, 0, 123, 116);
  if (f >= 5 && !SFG.countPlayed) {
    SFG.countPlayed = true;
    gfx.play("SF_ScoreVS");
  }
  const float ff = static_cast<float>(f);
  // Score A comes in from the left and stops at 140 by step 6; B starts at step 10 from the right
  // and stops at 378 six steps later.
  gfx.drawPivot(sheet, 1 + std::clamp(SFG.shownA, 0, 2), std::min(-60 + 22.22f * ff + 2.469f * ff * ff, 140.f), 211);
  if (f >= 10) {
    const float h = ff - 10;
    gfx.drawPivot(sheet, 1 + std::clamp(SFG.shownB, 0, 2), std::max(678 - 16.67f * h - 8.33f * h * h, 378.f), 211);
  }
}

void sfResult(uint32_t now) {
  const int r = SFG.winLose;
  if (r < 0) return;
  const float f = static_cast<float>(now - SFG.resultAt) / 30.f;
  if (f >= 466) {
    SFG.winLose = -1;
    return;
  }
  // r also picks the sound and the banner frame: 0 win, 1 lose, 2 draw, 3 perfect. A perfect
  // result is shown as a win.
  const bool win = r == 0 || r == 3;
  // Pictures.
  const std::string pics = SFG.stage == 2 ? "V/Game/SF2_resultimg" : "V/Game/SF_ResultImg";
  if (SFG.stage != 1 && f >= 33) {
    const float y = sfResultSlide(f - 33, 821, 421);
    gfx.drawPivot("V/Game/SF_resultimg01", 0, r == 1 ? 65.f : 110.f, y);
    gfx.drawPivot(pics, 0, 109, y);
  }
  if (win) {
    const float y = sfResultSlide(f, 723, 323);
    gfx.drawPivot(pics, 1, -48, y);
    gfx.drawPivot(pics, 2, 408, y);
  } else if (r == 1) {
    gfx.drawPivot(pics, 3, sfResultSlide(f, 760, 360), 400);
  }
  // The banner and its sounds.
  const std::string sheet = gfx.sheet("V/Game/SF_winlose") ? "V/Game/SF_winlose" : "V/Game/SF_WinLose";
  // A win waits until step 33, after the banner has finished shrinking; the other results use step
  // 13, just after the banner has dropped.
  const float T = win ? 33.f : 13.f;
  if (f >= T && !SFG.scorePlayed) {
    SFG.scorePlayed = true;
    static const char* const sounds[4] = {"SF_Win", "SF_Lose", "SF_Draw", "SF_Perfect"};
    gfx.play(sounds[std::min(r, 3)]);
    gfx.bgm("");
    if (r != 2) gfx.play(r == 1 ? "SF_BkgndDefeat" : "SF_BkgndVictory");
  }
  Sheet* sh = gfx.sheet(sheet);
  // This check comes after the sounds, so they play even if the banner sheet is missing or has no
  // frame r.
  if (!sh || static_cast<int>(sh->frames.size()) <= r) return;
  const float x = r == 3 ? 163.f : 200.f;
  if (win) {
    const Frame& fr = sh->frames[static_cast<size_t>(r)];
    const float w = static_cast<float>(fr.r - fr.l), h = static_cast<float>(fr.b - fr.t);
    // Shrinks from three times the size to normal: step 8 gives 2.25 and step 16 gives 1. The
    // offsets in the next line keep the centre still while the size changes.
    const float s = f <= 0 ? 3.f : f >= 32 ? 1.f : std::max(3 - f / 16 - f * f / 256, 1.f);
    gfx.drawCell(sheet, r, x + w * (1 - s) / 2, 31 + h * (1 - s) / 2, s, 255);
  } else {
    const float y = f <= 0 ? -109.f : f >= 12 ? 31.f : std::min(-109 + 11.667f * f + 0.4861f * f * f, 31.f);
    gfx.drawPivot(sheet, r, 200, y, 255);
  }
  // For 33 steps from T a second copy flashes over the banner, two steps on and two off.
  if (f >= T && f < T + 33 && static_cast<int>(f - T) % 4 <= 1 && sh->tex)
    gfx.drawPivot(sheet, r, x, 31, 160, DrawLook{kWhite, true});
}

}  // namespace

void stageFightLayers(uint32_t now) {
  if (!SFG.on) return;
  // The result is drawn last so that it lies on top of the other layers.
  sfScorePops(now);
  sfRoundIntro(now);
  sfScoreScreen(now);
  sfResult(now);
}
