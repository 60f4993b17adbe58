// The running stage of the picture game: the two pictures with their marks
// and the magnifier view, the walking figure and its water bomb, the
// floating effects and the two banners.
#include "events/picture_stage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "events/events.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

// The opening banner's drop sound is played once per banner.
bool hcgIntroSoundPlayed = false;

namespace {

// Both pictures have the same size and lie 385 px apart, an offset that the marks and hcgBombX
// also use.
constexpr SDL_Rect kPictures[2] = {{17, 38, 381, 436}, {402, 38, 381, 436}};
// The three tables are indexed by 90 ms steps, and drawEffects holds the index at 9. Negative
// rises move a sprite up.
constexpr int32_t kFxFrame[10] = {0, 0, 0, 0, 0, 0, 1, 1, 2, 2};
constexpr int32_t kRise[10] = {0, -2, -3, -3, -4, -6, -11, -13, -16, -21};
constexpr int32_t kRisePerfect[10] = {0, -4, -6, -7, -8, -12, -22, -26, -32, -42};
// Pixels per second, since steer multiplies it by dt in seconds.
constexpr float kWalkSpeed = 233.333f;
constexpr uint32_t kMagnifierMs = 4981;


Pl* myFigure() {
  for (Pl& p : W.players)
    if (p.id == myPid) return &p;
  return nullptr;
}

void takeNextPicture(uint32_t now) {
  HcgState& g = hcgState;
  // A picture that has arrived waits until picDoneUntil has passed, so the finished one stays
  // visible until then.
  if (!g.nextPic.is_object() || hcgSince(now, g.picDoneUntil) < 0) return;
  hcgLoadPic(g.nextPic);
  // Must be emptied, or the same picture would load again on each frame; figureStep also blocks
  // input while it is set.
  g.nextPic = nullptr;
  g.picBannerIdx = g.picIndex;
  g.picBannerAt = now;
  // A bomb still burning from the old picture is dropped, or bombStep would report its position
  // under the new one.
  g.bombPending = false;
  // Widened to 64 bits so that adding 1 cannot overflow. Index 3 of 10 plays "SpotDiff_stage4",
  // and numbers above 9 reuse the ninth sound.
  if (static_cast<int64_t>(g.picIndex) + 1 >= g.npic)
    gfx.playOnce("SpotDiff_LastStage");
  else
    gfx.playOnce("SpotDiff_stage" + std::to_string(std::min<int64_t>(static_cast<int64_t>(g.picIndex) + 1, 9)));
}

void drawPictures(uint32_t now) {
  const HcgState& g = hcgState;
  const std::string base = "hc/" + g.picName + "/b.jpg";
  for (const SDL_Rect& r : kPictures) gfx.imageAt(base, r.x, r.y, r.w, r.h, 255);
  // The differences are painted onto the right picture only.
  for (const HcSpot& s : g.spots) {
    char file[24];
    std::snprintf(file, sizeof file, "/w%02d.png", std::clamp(s.id, 0, 999));
    const std::string path = "hc/" + g.picName + file;
    if (gfx.findPack(path)) gfx.imageAt(path, 402 + s.x, 38 + s.y, 0, 0, 255);
  }
  for (const HcMark& m : g.marks) {
    // Each frame lasts 60 ms and the last one, 7, stays from 420 ms on. A mark dated in the future
    // shows frame 0.
    const int frame = std::min<int64_t>(std::max(0, hcgSince(now, m.at)) / 60, 7);
    gfx.drawPivot("V/SpotDiff/HC_Check01", frame, static_cast<float>(m.x - 8), static_cast<float>(m.y + 12), 178);
    gfx.drawPivot("V/SpotDiff/HC_Check01", frame, static_cast<float>(m.x + 377), static_cast<float>(m.y + 12), 178);
  }
}

void shade(int x, int y, int w, int h) {
  // Empty strips are skipped; drawMagnifier produces them when its window touches a picture's
  // edge.
  if (w > 0 && h > 0) gfx.fill({x, y, w, h}, Color{0, 0, 0, 200});
}

void drawMagnifier(uint32_t now) {
  HcgState& g = hcgState;
  if (!g.hintOn) return;
  const int32_t age = hcgSince(now, g.hintAt);
  // The magnifier switches itself off here, in the drawing code, when its time is over.
  if (age >= static_cast<int32_t>(kMagnifierMs)) {
    g.hintOn = false;
    return;
  }
  for (const SDL_Rect& r : kPictures) {
    const int cx = r.x + g.hintX, cy = r.y + g.hintY;
    // The window reaches 70 px each way from the hint and is cut at the picture's edge. In the
    // left picture a hintX of 10 gives cx 27, so left stops at 17 and right is 97.
    const int top = std::clamp(cy - 70, r.y, r.y + r.h), bottom = std::clamp(cy + 70, r.y, r.y + r.h);
    const int left = std::clamp(cx - 70, r.x, r.x + r.w), right = std::clamp(cx + 70, r.x, r.x + r.w);
    // Four strips darken all but the window. The side strips span only its height, because
    // overlapping translucent fills would come out darker.
    shade(r.x, r.y, r.w, top - r.y);
    shade(r.x, bottom, r.w, r.y + r.h - bottom);
    shade(r.x, top, left - r.x, bottom - top);
    shade(right, top, r.x + r.w - right, bottom - top);
    gfx.drawPivot("V/SpotDiff/HC_Hint_Zoom01", 0, static_cast<float>(cx - 69), static_cast<float>(cy - 70));
    if (age >= 0 && age < 480)
      gfx.drawPivot("V/SpotDiff/HC_Hint_ZoomEffect", age / 120, static_cast<float>(cx - 37),
                    static_cast<float>(cy - 37));
  }
}

// Moves the figure by keys, pad or touch. When live is false the direction stays zero, so it
// stands still but is still drawn.
void steer(Pl& me, bool live, float dt) {
  int32_t dx = 0, dy = 0;
  if (live) {
    auto held = [](int32_t scancode, int pad) { return keyHeld(scancode) || in.padDir[static_cast<size_t>(pad)]; };
    dx = (held(SDL_SCANCODE_RIGHT, 1) ? 1 : 0) - (held(SDL_SCANCODE_LEFT, 0) ? 1 : 0);
    dy = (held(SDL_SCANCODE_DOWN, 3) ? 1 : 0) - (held(SDL_SCANCODE_UP, 2) ? 1 : 0);
    // Touch replaces the keys and pad entirely, and any strength counts as one full step.
    if (in.touchX != 0 || in.touchY != 0) {
      dx = std::clamp(in.touchX, -1, 1);
      dy = std::clamp(in.touchY, -1, 1);
    }
    // Sideways wins over up and down, so there is no diagonal walking and the speed is the same in
    // each direction.
    if (dx != 0) dy = 0;
  }
  me.moving = dx != 0 || dy != 0;
  if (!me.moving) {
    me.x = me.drawX;
    me.y = me.drawY;
    return;
  }
  me.facing = dx < 0 ? "Left" : dx > 0 ? "Right" : dy < 0 ? "Up" : "Down";
  me.drawX = std::clamp(me.drawX + static_cast<float>(dx) * dt * kWalkSpeed, 20.0f, 765.0f);
  me.drawY = std::clamp(me.drawY + static_cast<float>(dy) * dt * kWalkSpeed, 40.0f, 456.0f);
  // The clock advances by one for each 90 ms walked and rests while the figure stands.
  me.walkClock += dt * 1000.0f / 90.0f;
  me.x = me.drawX;
  me.y = me.drawY;
}

void bombStep(uint32_t now) {
  HcgState& g = hcgState;
  if (!g.bombPending) return;
  // The count test comes first because operator[] would add an empty entry for a player without a
  // skin.
  std::string skin = W.bombSkins.count(myPid) ? W.bombSkins[myPid] : "";
  if (skin.empty() || gfx.frames(skin) <= 0) skin = "Bomb/Bomb00";
  const int32_t age = std::max(0, hcgSince(now, g.bombAt));
  // The max keeps the modulo from dividing by zero when even the fallback skin has no frames.
  drawBombSprite(skin, (age / 120) % std::max(1, gfx.frames(skin)), false, 255, g.bombPos[0], g.bombPos[1] + 20);
  // The fuse burns for one second. Only then is the position sent, and it is where the bomb was
  // placed, not where the figure has walked since.
  if (age < 1000) return;
  g.bombPending = false;
  g.explodeAt = now;
  g.explodePos[0] = g.bombPos[0];
  g.explodePos[1] = g.bombPos[1];
  gfx.play("BombExplode");
  hcgSend({{"op", "bomb"}, {"pic", g.picIndex}, {"x", hcgBombX(g.bombPos[0])}, {"y", hcgBombY(g.bombPos[1])}});
}

void keysStep(const Pl& me, uint32_t now) {
  HcgState& g = hcgState;
  for (int32_t key : in.keys) {
    if (key == SDLK_SPACE) {
      // A stunned player cannot place a bomb, and only one can burn at a time.
      if (hcgSince(now, g.stunUntil) < 0 || g.bombPending) continue;
      g.bombPending = true;
      g.bombAt = now;
      g.bombPos[0] = me.drawX;
      g.bombPos[1] = me.drawY;
      gfx.play("BombIgnite");
    } else if (key == SDLK_LCTRL || key == SDLK_RCTRL) {
      if (hcgSince(now, g.lastHintKey) < 1000) continue;
      // Set before the count is checked, so the notice for having no magnifiers is also limited to
      // one per second.
      g.lastHintKey = now;
      if (static_cast<int64_t>(g.hints) + g.ghints <= 0)
        showNotice(hcErrText("HC_NO_HINT"));
      else
        hcgSend({{"op", "hint"}});
    }
  }
}

void figureStep(float dt) {
  HcgState& g = hcgState;
  Pl* me = myFigure();
  if (!me) return;
  const uint32_t now = nowTicks();
  // Walking and keys need a running stage with no banner, waiting picture, text field or overlay
  // in the way. bombStep ignores this, so a bomb already placed still goes off.
  const bool gates = g.inStage && !g.failed && hcgSince(now, g.startAt) >= 0 && g.picBannerAt == 0 &&
                     !g.nextPic.is_object() && !focusField && !overlayOpen;
  steer(*me, gates && hcgSince(now, g.stunUntil) >= 0, dt);
  bombStep(now);
  // Zero stands for no explosion. Otherwise eight frames of 60 ms play, and the field is cleared
  // at 480 ms.
  if (g.explodeAt != 0) {
    const int32_t age = hcgSince(now, g.explodeAt);
    if (age >= 0 && age < 480)
      gfx.drawSprite("V/Game/Snow_effect_Hit", age / 60, g.explodePos[0], g.explodePos[1] + 22, 1);
    else
      g.explodeAt = 0;
  }
  drawCharacterAnim(*me, 0, 0);
  if (hcgSince(now, g.stunUntil) < 0)
    gfx.drawSprite("V/Game/Stun", static_cast<int>((now / 90) % 4), me->drawX, me->drawY - 22, 1);
  if (gates) keysStep(*me, now);
}

void drawEffects(uint32_t now) {
  std::vector<HcFx>& fx = hcgState.fx;
  for (size_t i = 0; i < fx.size();) {
    const HcFx& f = fx[i];
    const int32_t age = hcgSince(now, f.at);
    // 899 ms is the last moment of step 9, so effects using the tables end exactly with them; the
    // combo and hurry-up texts have their own lengths.
    const int32_t last = f.kind == 1 ? 1000 : f.kind == 5 ? 1500 : 899;
    if (age > last || age < 0) {
      // Erasing moves the next effect into this slot, so i must stay where it is; it advances only
      // for effects that are kept.
      fx.erase(fx.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
    const int step = std::min(age / 90, 9);
    switch (f.kind) {
      case 0:
        gfx.drawPivot("V/SpotDiff/HC_Success", kFxFrame[step], f.x, f.y + static_cast<float>(kRise[step]));
        break;
      case 1:
        gfx.text(std::to_string(f.value) + " COMBO", static_cast<int>(f.x) + 50,
                 static_cast<int>(f.y) - std::min(age / 40, 20), 18, Color{255, 220, 60, 255}, true, 1, 0, true);
        break;
      case 2:
        gfx.drawPivot("V/SpotDiff/HC_Perfect", kFxFrame[step], f.x, f.y + static_cast<float>(kRisePerfect[step]));
        break;
      case 3:
        gfx.drawPivot("V/SpotDiff/HC_Fail", kFxFrame[step], f.x, f.y + static_cast<float>(kRise[step]));
        break;
      case 4:
        gfx.drawPivot("V/SpotDiff/HC_Hint_Ef", f.value + std::min(age / 120, 2), f.x,
                      f.y - static_cast<float>(std::min(age / 10, 42)));
        break;
      case 5:
        if (gfx.frames("V/Game/HurryUp") > 0)
          gfx.drawSprite("V/Game/HurryUp", (age / 90) % gfx.frames("V/Game/HurryUp"), f.x, f.y, 1);
        else
          gfx.text("NHANH LÊN!", static_cast<int>(f.x), static_cast<int>(f.y) - 20, 26, Color{255, 80, 60, 255}, true,
                   1, 0, true);
        break;
      default:
        break;
    }
  }
}

// Loses 20 per step after from. With 66 and 79, step 67 gives 235, step 78 gives 15 and step 79
// gives 0.
uint8_t fadeAlpha(int32_t k, int32_t from, int32_t zeroAt) {
  if (k < from) return 255;
  if (k >= zeroAt) return 0;
  return static_cast<uint8_t>(std::clamp(255 - 20 * (k - from), 0, 255));
}

void drawIntro(uint32_t now) {
  HcgState& g = hcgState;
  if (g.introAt == 0) return;
  const int32_t e = hcgSince(now, g.introAt);
  if (e >= 2970 || e < 0) {
    g.introAt = 0;
    return;
  }
  // Rearms the sound at the start of each opening banner; the flag outlives the banner and would
  // otherwise keep the next one silent.
  if (e < 60) hcgIntroSoundPlayed = false;
  const int32_t k = e / 30;
  // Two movements in 30 ms steps: a brings the halves in over steps 0 to 20, b settles them over
  // 20 to 30. The left one goes from (-423, 707) to (201, 83), then rests at (161, 123).
  const double a = std::min(k / 20.0, 1.0);
  const double b = e < 630 ? 0.0 : std::clamp((k - 20) / 10.0, 0.0, 1.0);
  const double p = 624 * a - 423, q = 707 - 624 * a, r = 1000 - 613 * a, s = 707 - 613 * a;
  double x1 = p + b * (161 - p), y1 = q + b * (123 - q), x2 = r + b * (427 - r), y2 = s + b * (134 - s);
  uint8_t alpha = 255;
  if (e >= 2010) {
    // 1320 is 20 times 66, so the halves part without a jump: 20 px at step 67, 40 at step 68.
    x1 -= 20.0 * k - 1320;
    x2 += 20.0 * k - 1320;
    alpha = fadeAlpha(k, 66, 79);
  }
  gfx.drawPivot("V/SpotDiff/HC_Start_01", 0, static_cast<float>(x1), static_cast<float>(y1), alpha);
  gfx.drawPivot("V/SpotDiff/HC_Start_02", 0, static_cast<float>(x2), static_cast<float>(y2), alpha);
  const int32_t y0 = std::min(60 * k - 100, 319);
  gfx.drawPivot("V/SpotDiff/HC_Start_00", 0, 266, static_cast<float>(y0), alpha);
  // The middle piece falls 60 px a step from -100 and lands at step 7, after 210 ms. The flag lets
  // the sound play on the first landed frame only.
  if (y0 >= 319 && !hcgIntroSoundPlayed) {
    hcgIntroSoundPlayed = true;
    gfx.playOnce("SpotDiff_stage1");
  }
}

void drawPictureBanner(uint32_t now) {
  HcgState& g = hcgState;
  if (g.picBannerAt == 0) return;
  const int32_t e = hcgSince(now, g.picBannerAt);
  if (e >= 3960 || e < 0) {
    g.picBannerAt = 0;
    return;
  }
  const int32_t k = e / 30;
  const uint8_t alpha = e >= 3030 ? fadeAlpha(k, 100, 113) : 255;
  gfx.drawPivot("V/SpotDiff/HC_Stage", 0, static_cast<float>(std::min(60 * k - 300, 262)), 266, alpha);
  int32_t y = 150;
  // The number waits above the screen until 990 ms, then falls through -300, -120 and 60. From
  // step 36 it eases from 170 up to 150, where it stays.
  if (e < 990)
    y = -300;
  else if (e < 1080)
    y = std::min(180 * (k - 33) - 300, 170);
  else if (e < 1260)
    y = 170 - 4 * (k - 36);
  gfx.drawPivot("V/SpotDiff/HC_Stage", hcgPicBannerFrame(g.picBannerIdx), 350, static_cast<float>(y), alpha);
}

}  // namespace

int32_t hcgBombX(float x) {
  int64_t v = std::lround(x);
  // A position over the left picture is moved onto the right one, so both name the same point: x
  // 100 and x 485 each give 83.
  if (x < 400) v += 385;
  return static_cast<int32_t>(std::clamp<int64_t>(v - 402, 0, 380));
}

int32_t hcgBombY(float y) { return static_cast<int32_t>(std::clamp<int64_t>(std::lround(y + 5) - 38, 0, 435)); }

// Frame 0 is the banner's other piece, so the first picture uses frame 1, and the ninth and later
// ones share frame 9.
int32_t hcgPicBannerFrame(int32_t picIndex) { return std::clamp(picIndex, -1, 8) + 1; }

void hcgPlayDraw(float dt) {
  HcgState& g = hcgState;
  const uint32_t now = nowTicks();
  gfx.drawPivot("V/Game/SpotDiffStage", 0, 0, 0);
  // Comes before the drawing, so a new picture is shown in the same frame it is taken. The calls
  // after it run from back to front, with the end dialogs on top.
  takeNextPicture(now);
  if (!g.picName.empty()) {
    drawPictures(now);
    drawMagnifier(now);
  }
  hcgHudDraw();
  figureStep(dt);
  drawEffects(now);
  drawIntro(now);
  drawPictureBanner(now);
  hcgEndDraw();
}
