// The timed layers of the match screen: the exit button, the start marker,
// the revive point and prompt, the start countdown, the stage-change banner,
// the start, hurry-up, result and stage banners, and the pruning of the
// timed effect lists.
#include <algorithm>
#include <string>

#include "records/records.h"
#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/field/field.h"
#include "match/hud/hud.h"
#include "match/hud/hud_internal.h"
#include "match/hud/hud_state.h"
#include "match/scene/scene.h"
#include "match/modes/modes.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// One table row for one banner: each sheet holds a word with one letter per cell, and xs and xs2
// give the x of each letter, so a list must be as long as its word. The length counts 30 ms
// frames, and banners() adds 400 more except for banner 6 without stageClearBanner.
struct BannerKind {
  const char* first;
  const char* second;  // null: one word
  int length;
  std::vector<int> xs, xs2;
};

// The row number is the value kept in startFx, so the order of the rows must match the cases in
// banners(). A number outside the table is clamped to the nearest row instead of reading past it.
const BannerKind& bannerKind(int k) {
  static const BannerKind kinds[10] = {
      {"V/Game/Start", nullptr, 59, {140, 185, 231, 291, 345, 397, 463}, {}},
      {"V/Game/HurryUp", nullptr, 49, {162, 202, 241, 281, 321, 371, 403, 437, 485}, {}},
      {"V/Game/Win", nullptr, 66, {148, 195, 248, 300, 353, 421}, {}},
      {"V/Game/Perfect", nullptr, 72, {91, 141, 194, 243, 307, 357, 405, 470}, {}},
      {"V/Game/Lose", nullptr, 56, {110, 152, 201, 264, 315, 369, 424, 482}, {}},
      {"V/Game/Draw", nullptr, 44, {198, 264, 329, 394}, {}},
      {"V/StageClear/StageEnd", "V/StageClear/Clear", 68, {241, 290, 331}, {125, 175, 225, 275, 325, 375, 425, 475}},
      {"V/StageClear/All", "V/StageClear/ClearAll", 68, {220, 252, 290, 332, 372}, {125, 175, 225, 275, 325, 375, 425, 475}},
      {"V/StageClear/StageStart", "V/StageClear/Start", 111, {249, 298, 339}, {146, 192, 239, 295, 349, 401, 465}},
      {"V/RPG/RPGReady", nullptr, 71, {}, {}},
  };
  return kinds[std::clamp(k, 0, 9)];
}

// A map cell is 40 pixels, so 20 per cell is half the field. With 15 by 13 cells and the corner at
// (20, 41) the centre is (320, 301), the two numbers subtracted wherever banner art is placed.
SDL_Point fieldCentre() {
  const SDL_Point c = hudFieldCorner();
  return {c.x + 20 * gridW, c.y + 20 * gridH};
}

// A map position as shown, without the screen shake.
SDL_Point mapToScreen(float px, float py) {
  const SDL_Point c = hudFieldCorner();
  return {c.x - static_cast<int>(matchCam.roundX) + static_cast<int>(px),
          c.y - static_cast<int>(matchCam.roundY) + static_cast<int>(py)};
}

// An adventure stage without its own back art still needs a way out. The
// router hands the button the pointer under the result dialog.
void exitButton() {
  // matchExitRect() repeats these positions and the choice of sheet, so a change here must be made
  // there too.
  bool clicked = false;
  if (rpgStage && gfx.sheet("V/RPG/RPG_BtBack"))
    clicked = sceneButton("V/RPG/RPG_BtBack", 751, 540);
  else if (!monS2Stage)
    clicked = sceneButton("V/Game/BtExit", 647, 561);
  if (clicked) matchExitAsk();
}

void startMarker(uint32_t now) {
  if (matchStartAt == 0 || !showMyName || now - matchStartAt > 2500 || W.over) return;
  if (gfx.frames("V/Game/StartIndicator") <= 0) return;
  // The dimming comes before the test of the own player, so the screen still darkens when there is
  // no living figure to point at.
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 80});
  const Pl* me = ownMatchPlayer();
  if (!me || !me->alive || me->dead) return;
  const SDL_Point s = mapToScreen(me->drawX, me->drawY);
  // Eight pictures of 60 ms make a loop of 480 ms. The limit of 19 keeps the marker from rising
  // further for a figure near the top: at s.y = 41 it is drawn at y = -81.
  gfx.drawPivot("V/Game/StartIndicator", static_cast<int>(((now - matchStartAt) / 60) % 8), static_cast<float>(s.x - 34),
                static_cast<float>(std::max(s.y - 30, 19) - 100));
}

void revivePoint(uint32_t now) {
  if (revivePickAt == 0 || revivePick < 0 || W.over) return;
  // revivePick and revivePick2 are a map column and row, while revivePick3 is the display time in
  // milliseconds.
  const int64_t e = static_cast<int64_t>(now - revivePickAt), d = revivePick3;
  // The marker stays 500 ms beyond its time. Clearing both values then makes the first test of
  // this method end later calls.
  if (e >= d + 500) {
    revivePick = -1;
    revivePickAt = 0;
    return;
  }
  int64_t alpha = 77;
  // The dimming rises to 77 in the first 153 ms and falls again in the last 153 ms before d. With
  // d = 3000 and e = 2900 it is 50, and after d it stays 0 while the marker is still drawn.
  if (e < 153) alpha = e / 2;
  else if (e > d - 153) alpha = std::max<int64_t>((d - e) / 2, 0);
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, static_cast<uint8_t>(std::clamp<int64_t>(alpha, 0, 255))});
  const SDL_Point p = mapToScreen(40.f * static_cast<float>(revivePick), 40.f * static_cast<float>(revivePick2));
  // The picture number comes from the time left, so the loop runs backwards and rests on picture 0
  // once d has passed.
  gfx.drawPivot("V/Game/Kill_RevivePoint", static_cast<int>((std::max<int64_t>(d - e, 0) / 60) % 8),
                static_cast<float>(p.x - 14), static_cast<float>(p.y - 70));
}

// An entry of the own adventure item list that revives ("fx" 1) and is left.
bool adventureCoinLeft() {
  const json* fi = myBossFi();
  if (!fi) return false;
  auto it = fi->find("it");
  // Looping over a JSON object visits its values, so a list sent as an array or as an object is
  // read the same way. Any other shape counts as no coin.
  if (it == fi->end() || !(it->is_array() || it->is_object())) return false;
  for (const json& e : *it)
    if (mread::numD(jsonnum::at(e, "fx"), 0) == 1 && mread::numD(jsonnum::at(e, "n"), 0) > 0) return true;
  return false;
}

// A revive item in the loadout outside adventure stages, else a revive coin
// in the adventure item list.
bool canRevive() {
  // The loadout counts only outside adventure stages, but the coin list is asked in both cases
  // when no loadout item was found.
  if (!(bossMap.active && bossMap.rpg) &&
      itemCount(itemKindOf(reviveKind == 2 ? "revive_aib" : "revive")) > 0)
    return true;
  return adventureCoinLeft();
}

void revivePrompt(uint32_t now) {
  if (!reviveOffered || W.over) return;
  const Pl* me = ownMatchPlayer();
  if (!me || (me->alive && !me->dead) || !canRevive()) return;
  const bool adventure = bossMap.active && bossMap.rpg;
  std::string text = adventure ? "Bấm Ctrl để hồi sinh bằng Coin" : "Bấm Ctrl (hoặc phím số ô Coin) để hồi sinh";
  // The signed difference keeps the comparison right when the millisecond counter wraps around. A
  // reviveUntil of 0 means there is no time limit to show.
  const bool window = reviveUntil != 0 && static_cast<int32_t>(reviveUntil - now) > 0;
  if (window) text += " - còn " + std::to_string(reviveSecondsLeft(now)) + " giây";
  // With a running time limit the line stays steady so that the seconds can be read. Without one
  // it blinks, 400 ms hidden and 400 ms shown.
  if (!window && (now / 400) % 2 == 0) return;
  const SDL_Point c = fieldCentre();
  const SDL_Point corner = hudFieldCorner();
  gfx.round({c.x - 190, corner.y + 40 * gridH - 85, 380, 28}, 8, Color{0, 20, 50, 190});
  gfx.text(text, c.x, corner.y + 40 * gridH - 80, 15, kHudGold, true, 1, 0, true);
}

// Makes this the one running banner: the result and both stage-clear flags are dropped, so an
// earlier banner cannot lead to a follow-up later. The number n is what drawStageDigits() prints.
void startBanner(int kind, int n, uint32_t now) {
  startFx = kind;
  startFxN = n;
  startFxT = now;
  resultFx = 0;
  stageClearBanner = false;
  partBanner = false;
}

// Works in two halves: until countdownEnd it shows 3, 2, 1, and the first call after it carries
// out the start. countdownNext and countdownOn choose which start that is, and with neither set
// the end passes silently.
void startCountdown(uint32_t now) {
  if (countdownEnd == 0) return;
  if (static_cast<int32_t>(now - countdownEnd) < 0) {
    const int64_t r = static_cast<int64_t>(countdownEnd - now);
    // Rounds up to whole seconds, so 2001 ms left shows 3, 2000 ms shows 2 and the last
    // millisecond still shows 1.
    const int n = static_cast<int>(std::clamp<int64_t>((r + 999) / 1000, 1, 3));
    // Returning here leaves countdownEnd set, so the start still happens on time although no
    // digits were shown.
    if (r > 3000 || countdownNext || introPan.active) return;
    // This runs each frame, and countdownShown limits the sound to one play per digit.
    if (n != countdownShown) {
      countdownShown = n;
      gfx.play("Ntc_Count" + std::to_string(n));
    }
    const SDL_Point c = fieldCentre();
    gfx.drawPivot("V/Game/Kill_ImageNo-Revive", n, static_cast<float>(c.x - 45), static_cast<float>(c.y - 100));
    return;
  }
  // Cleared before the start is carried out, so that the next frame does not start the round
  // again.
  countdownEnd = 0;
  if (countdownNext) {
    countdownNext = false;
    if (SFG.on) {
      if (!W.over) sfRoundStart();
      return;
    }
    gfx.play("GameStart_0");
    // A part number above 0 announces the next part with banner 8. It is reset afterwards so that
    // a later countdown does not announce it again.
    if (countdownPart > 0 && !W.over) startBanner(8, countdownPart, now);
    countdownPart = 0;
    return;
  }
  if (!countdownOn) return;
  countdownOn = false;
  if (SFG.on) {
    sfRoundStart();
    return;
  }
  gfx.play("GameStart_0");
  // The start sound has already played at this point; only the banner is left out while bossSeal
  // is active.
  if (bossSeal.active) return;
  if (isRpgRoom() && gfx.sheet("V/RPG/RPGReady"))
    startBanner(9, 1, now);
  else
    startBanner(chainCount >= 2 ? 8 : 0, 1, now);
}

void stageChangeBanner(uint32_t now) {
  if (!stageState.active) return;
  if (scene != Scene::Match) {
    stageState.active = false;
    return;
  }
  const int32_t due = static_cast<int32_t>((now - stageState.startTicks) / 30);
  // Time is cut into steps of 30 ms, and a slow frame makes up all missed steps here, so no phase
  // or sound is skipped. After 95 ms, for example, three steps are due.
  while (stageState.active && stageState.ticksDone < due) {
    ++stageState.ticksDone;
    ++stageState.step;
    // Phase 0 lasts 20 steps, phase 1 lasts 40, phase 2 is a single step that plays the sound, and
    // phase 3 ends at step 90. That is 151 steps or 4530 ms, with the art sliding left by 50
    // pixels a step from step 60 of the last phase.
    if (stageState.phase == 0 && stageState.step >= 20) {
      stageState.phase = 1;
      stageState.step = 0;
    } else if (stageState.phase == 1 && stageState.step >= 40) {
      stageState.phase = 2;
      stageState.step = 0;
    } else if (stageState.phase == 2) {
      if (!W.over) gfx.play("Ntc_GameReady");
      stageState.phase = 3;
      stageState.step = 0;
    } else if (stageState.phase == 3) {
      if (stageState.step >= 60 && stageState.step < 90) stageState.x -= 50;
      if (stageState.step >= 90) stageState.active = false;
    }
  }
  if (!stageState.active) return;
  const SDL_Point c = fieldCentre();
  const int ox = c.x - 320, oy = c.y - 301;
  // The clip is 600 by 520 pixels around the field's centre, so the sliding art is cut off at the
  // edge of a normal field instead of crossing the panels beside it.
  SDL_Rect clip{ox + 20, oy + 41, 600, 520};
  SavedRenderState saved(gfx.renderer);
  saved.replaceClip(clip);
  gfx.drawPivot(stageState.sheet, 0, static_cast<float>(stageState.x + ox), static_cast<float>(stageState.y + oy));
}

// Letters leaving from the left, one every `per` frames, rising `rise` px a step.
void drawLeavingWord(const BannerKind& k, int f, int restY, int from, int per, int rise, bool hideLast) {
  const int n = static_cast<int>(k.xs.size());
  const int g = f - from;
  for (int j = 0; j < n; ++j) {
    int y = restY;
    if (g >= 0) {
      // Letters before this index are gone, this one is rising and the later ones still rest. With
      // from 31, per 4 and rise 80, frame 37 gives g = 6, so letter 1 is in its third step and 240
      // pixels up.
      const int leaving = g / per;
      if (j < leaving) continue;
      if (j == leaving) {
        const int s = g % per + 1;
        if (hideLast && s == per) continue;
        y -= rise * s;
      }
    }
    drawBannerCell(k.first, j, 0, static_cast<float>(k.xs[static_cast<size_t>(j)]), static_cast<float>(y), 1);
  }
}

void drawStageDigits(const char* sheet, int x, int y) {
  // Only the first two digits fit. The caller passes on positive numbers only, because a minus
  // sign would not give a valid cell.
  const std::string digits = std::to_string(startFxN).substr(0, 2);
  for (size_t i = 0; i < digits.size(); ++i) {
    // The sheet's cells run from 1 to 9 with 0 last, so stage 10 uses cells 0 and 9.
    const int d = digits[i] - '0';
    drawBannerCell(sheet, d == 0 ? 9 : d - 1, 0, static_cast<float>(x + 40 * static_cast<int>(i)), static_cast<float>(y), 1);
  }
}

void drawStageBanner(int kind, int f) {
  const BannerKind& k = bannerKind(kind);
  if (kind != 8) playResultJingle(0, "Win");
  const int p = kind == 8 ? 3 : 4;
  const int restY = kind == 8 ? 218 : 32, y0 = kind == 8 ? -82 : -368;
  const int n = static_cast<int>(k.xs.size());
  // The letters drop in one after another, p frames each. For banner 6, frame 5 has letter 0 at
  // rest, letter 1 at -168 and letter 2 waiting at -368. The start height must lie p times 100
  // above the resting height, or the last step jumps.
  for (int j = 0; j < n; ++j) {
    int y = y0;
    if (j < f / p) y = restY;
    else if (j == f / p) y = y0 + 100 * std::min(f % p + 1, p);
    drawBannerCell(k.first, j, 0, static_cast<float>(k.xs[static_cast<size_t>(j)]), static_cast<float>(std::min(y, restY)), 1);
  }
  // Counts frames since the first word was complete. The stage number appears at 0 and the second
  // word at 6.
  const int h = f - n * p;
  if (h >= 6) {
    const int secondY = kind == 8 ? 285 : 87;
    const int m = static_cast<int>(k.xs2.size());
    for (int j = 0; j < m; ++j) {
      int y = secondY;
      // Only banner 8 takes its second word away again: from frame 74 one letter leaves every 4
      // frames, rising 80 pixels a frame.
      if (kind == 8 && h >= 74) {
        const int g = h - 74, leaving = g / 4;
        if (j < leaving) continue;
        if (j == leaving) y -= 80 * (g % 4 + 1);
      }
      drawBannerCell(k.second, j, 0, static_cast<float>(k.xs2[static_cast<size_t>(j)]), static_cast<float>(y), 1);
    }
  }
  if ((kind == 6 || kind == 8) && h >= 0 && startFxN > 0)
    drawStageDigits(kind == 6 ? "V/StageClear/StageNumberEnd" : "V/StageClear/StageNumberStart", kind == 8 ? 396 : 388,
                    restY);
}

void drawLoseOrDraw(int kind, uint32_t elapsed) {
  playResultJingle(11, kind == 4 ? "Lose" : "Draw");
  if (elapsed < 240) return;
  const BannerKind& k = bannerKind(kind);
  const int f = static_cast<int>(elapsed / 30);
  const int d = kind == 5 ? 4 : 0;
  for (size_t j = 0; j < k.xs.size(); ++j) {
    // Each letter has three heights: high before its frame, halfway on it and at rest after it.
    // Letter 2 moves at frame 14, which is 420 ms. The 240 ms wait above ends exactly at frame 8,
    // when letter 0 moves.
    const int at = 8 + 3 * static_cast<int>(j);
    const int y = f < at ? 47 - d : f == at ? 147 - d : 247 - d;
    drawBannerCell(k.first, static_cast<int>(j), 0, static_cast<float>(k.xs[j]), static_cast<float>(y), 1);
  }
}

void drawReadyBanner(uint32_t elapsed) {
  if (elapsed >= 2130) {
    startFx = -1;
    return;
  }
  const int f = static_cast<int>(elapsed / 30);
  int x = 165;
  // Slides in from 759 to 165 during the first 10 frames, rests until 1800 ms and moves back out
  // to 825 by frame 69. The banner ends itself at 2130 ms, which is why banners() skips its own
  // time check for number 9.
  if (elapsed < 300) x = 825 - 66 * (f + 1);
  else if (elapsed >= 1800) x = 165 + 66 * std::min(f - 59, 10);
  drawBannerCell("V/RPG/RPGReady", 0, 0, static_cast<float>(x), 72, 1);
}

void banners(uint32_t now) {
  if (startFx < 0) return;
  const uint32_t elapsed = now - startFxT;
  const int f = static_cast<int>(elapsed / 30);
  const int kind = startFx;
  if (kind != 9) {
    const int len = bannerKind(kind).length;
    const bool ended = kind == 6 && !stageClearBanner ? f > len : f > len + 400;
    if (ended) {
      startFx = -1;
      // A finished stage-end banner leads straight into the stage-start banner of the next part.
      // The part number is raised to at least 1 because drawStageBanner() prints no number for 0.
      if (kind == 6 && partBanner) startBanner(8, std::max(partBannerNo, 1), now);
      return;
    }
  }
  switch (kind) {
    case 0:
    case 1: {
      if (kind == 1) playResultJingle(0, "HurryUp");
      const int g = f - 31;
      // The word rests for 31 frames, then leaves. The limits are letters times frames per letter,
      // 7 x 4 = 28 and 9 x 2 = 18, so they must change with the table or the speed.
      if (g >= (kind == 0 ? 28 : 18)) {
        startFx = -1;
        return;
      }
      drawLeavingWord(bannerKind(kind), f, kind == 0 ? 249 : 253, 31, kind == 0 ? 4 : 2, kind == 0 ? 80 : 250, kind == 0);
      return;
    }
    case 2:
    case 3: {
      const BannerKind& k = bannerKind(kind);
      playResultJingle(kind == 2 ? 26 : 32, "Win");
      drawDropInWord(k.first, k.xs.data(), static_cast<int>(k.xs.size()), kind == 2 ? 7 : -7, true);
      return;
    }
    case 4:
    case 5:
      return drawLoseOrDraw(kind, elapsed);
    case 6:
    case 7:
    case 8:
      return drawStageBanner(kind, f);
    case 9:
      return drawReadyBanner(elapsed);
    default:
      startFx = -1;
  }
}

void pruneEffectLists(uint32_t now) {
  std::erase_if(fxList, [now](const FxEntry& e) { return itemFxFrame(e, now) == -1; });
  std::erase_if(pickupFx, [now](const PickupFx& e) { return now - e.at >= 1080; });
  std::erase_if(comboList, [now](const ComboEntry& e) { return now - e.at >= 900; });
}

}  // namespace

// Rounds up so that 2500 ms reads as 3 and the last millisecond as 1. A result of 0 therefore
// means that no time limit is running.
int64_t reviveSecondsLeft(uint32_t now) {
  if (reviveUntil == 0 || static_cast<int32_t>(reviveUntil - now) <= 0) return 0;
  return (static_cast<int64_t>(reviveUntil - now) + 999) / 1000;
}

void matchBanners() {
  const uint32_t now = nowTicks();
  const SDL_Point corner = hudFieldCorner();
  // Banner positions are written for a normal 15 by 13 field, where this origin comes out as (0,
  // 0). On other fields it moves to keep the same distance from the field's centre.
  bannerOrigin.x = static_cast<float>(corner.x + 20 * gridW - 320);
  bannerOrigin.y = static_cast<float>(corner.y + 20 * gridH - 301);
  exitButton();
  startMarker(now);
  revivePoint(now);
  revivePrompt(now);
  // The countdown runs before banners() so that a banner it starts is drawn in the same frame.
  startCountdown(now);
  stageChangeBanner(now);
  banners(now);
  pruneEffectLists(now);
  stageFightLayers(now);
}

SDL_Rect matchExitRect() {
  // The season-2 stages have their back button in the HUD instead.
  if (monS2Stage) return {750, 560, 34, 34};
  const bool back = rpgStage && gfx.sheet("V/RPG/RPG_BtBack");
  const char* name = back ? "V/RPG/RPG_BtBack" : "V/Game/BtExit";
  const Sheet* sh = gfx.sheet(name);
  // Without art there is no button, and the empty rectangle says so. Otherwise the size comes from
  // the first frame of the sheet.
  if (!sh || sh->frames.empty()) return {};
  const Frame& f = sh->frames[0];
  return back ? SDL_Rect{751, 540, f.r - f.l, f.b - f.t} : SDL_Rect{647, 561, f.r - f.l, f.b - f.t};
}
