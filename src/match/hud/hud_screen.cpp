// The screen-fixed HUD of the match: the title line, the match timer with
// its last-seconds tick, the player cards, the stage-fight counters and the
// time bomb's holder mark. The season-2 stages have their own HUD.
#include <algorithm>
#include <cstdio>
#include <string>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/hud/hud_internal.h"
#include "match/hud/hud_state.h"
#include "match/state/state.h"
#include "match/scene/scene.h"
#include "match/modes/modes.h"
#include "match/figures/figures.h"
#include "platform/platform.h"
#include "common/common.h"

// Works out one time value per HUD pass and shares it between the timer drawing, the tick sound
// and the season-2 HUD, so they agree. Cards, fight counters and the bomb mark read the match
// state themselves and return early when their mode is not on. The tick's mixer channel is kept
// here from pass to pass, with -1 meaning that no tick is being tracked.
int32_t timerTickChannel = -1;

namespace {

// The practice label wins over the mode, and a mode not listed here gets the last suffix.
std::string titleSuffix() {
  if (leaveToLobby) return " · Luyện tập";
  const std::string& m = W.mode;
  if (m == "SEAL") return "";
  if (m == "SURV") return " · Hồi sinh";
  if (m == "TBOMB") return " · Bom hẹn giờ";
  if (m == "HEDGE") return " · Con nhím";
  if (m == "CAPT") return " · Thuyền trưởng";
  if (m == "AIB") return " · Đấu trường";
  if (m == "SF") return " · Vozuv Uvovara";
  return " · Đại chiến";
}

void drawTimerDigits(const char* sheet, const int xs[4], int y, const HudTime& t) {
  // Each digit is used directly as a frame number: 12 minutes 34 seconds gives frames 1, 2, 3, 4.
  // This needs minutes below 100, which matchTimerValue ensures.
  const int digits[4] = {t.minutes / 10, t.minutes % 10, t.secs / 10, t.secs % 10};
  for (int k = 0; k < 4; ++k) gfx.drawPivot(sheet, digits[k], static_cast<float>(xs[k]), static_cast<float>(y));
}

void drawTimerText(const HudTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", t.minutes, t.secs);
  gfx.text(buf, 730, 66, 14, Color{255, 186, 0, 255}, true, 1, 0, true);
}

void drawTimer(const HudTime& t) {
  if (SFG.on) {
    const char* sheet = "V/Game/SF_Count01";
    if (!gfx.sheet(sheet)) return drawTimerText(t);
    const int xs[4] = {691, 711, 739, 759};
    drawTimerDigits(sheet, xs, 62, t);
    // Frame 10 shows on even seconds only, so it blinks between the two digit pairs while the time
    // runs.
    if (t.secs % 2 == 0) gfx.drawPivot(sheet, 10, 731, 62);
    return;
  }
  // Season-2 stages draw their own timer in drawSeason2Hud, and rpg boss maps show none.
  if (monS2Stage || (bossMap.active && bossMap.rpg)) return;
  const char* sheet = "V/Game/Timer";
  if (!gfx.sheet(sheet)) return drawTimerText(t);
  const int xs[4] = {715, 729, 747, 761};
  drawTimerDigits(sheet, xs, 77, t);
}

// The skills a carded player used in the last 3 s, under the card.
void drawSkillNotices(const Pl& p, int cardY) {
  for (const SfSkillUse& u : SFG.skills) {
    if (u.name != p.id) continue;
    const std::string text = "Dùng kỹ năng Vozuv Uvovara: " + sfSkillName(u.code) + " Lv." + std::to_string(u.level);
    const int w = gfx.textW(text, 10, true);
    // The text ends at x = 710 whatever its width; the box adds 5 px on both sides.
    gfx.round({705 - w, cardY + 99, w + 10, 16}, 4, Color{0, 20, 60, 210});
    gfx.text(text, 710 - w, cardY + 101, 10, kHudGold, true, 0);
  }
}

void drawCards(uint32_t now) {
  if (monS2Stage || rpgStage) return;
  if (SFG.on) {
    // Old notices must go before the cards are drawn, because drawSkillNotices does not check
    // their age. The unsigned difference stays right when the tick counter wraps.
    std::erase_if(SFG.skills, [now](const SfSkillUse& u) { return now - u.tick > 3000; });
    int own = 0, other = 0;
    for (Pl& p : W.players) {
      const bool mine = p.team == SFG.homeTeam;
      int& n = mine ? own : other;
      if (n < 4) {
        // Own team takes rows 0 to 3 and the others rows 4 to 7, whatever order the players come
        // in. The second opponent has n = 1, so row 5 and y = 313. Players past the fourth of a
        // side are counted but not drawn.
        const int y = 98 + 43 * (n + (mine ? 0 : 4));
        drawPlayerCard(p, 0, y);
        drawSkillNotices(p, y);
      }
      ++n;
    }
    return;
  }
  const size_t n = std::min<size_t>(W.players.size(), 8);
  for (size_t i = 0; i < n; ++i) drawPlayerCard(W.players[i], 0, 98 + 43 * static_cast<int>(i));
}

void drawStageFightCounters() {
  if (!SFG.on) return;
  // The sheet is looked up under two spellings, and the second is used when the first is not
  // found.
  const char* sheet = gfx.sheet("V/Game/SF_count02") ? "V/Game/SF_count02" : "V/Game/SF_Count02";
  // Score A uses frames 3 to 5 and score B frames 0 to 2, so the clamp keeps each score inside its
  // own set.
  gfx.drawPivot(sheet, 3 + std::clamp(SFG.scoreA, 0, 2), 668, 18);
  gfx.drawPivot(sheet, std::clamp(SFG.scoreB, 0, 2), 726, 18);
}

void drawTimeBombSlot(uint32_t now) {
  if (!bossTb.active || bossTb.cur.empty() || (bossTb.phase != "spin" && bossTb.phase != "stop")) return;
  const size_t n = std::min<size_t>(W.players.size(), 12);
  for (size_t i = 0; i < n; ++i) {
    if (W.players[i].id != bossTb.cur) continue;
    // The frame changes every 150 ms, and the 43 px step matches the rows of drawCards.
    gfx.drawPivot("V/Game/TimebombSlot", static_cast<int>((now / 150) % 3), 606,
                  static_cast<float>(95 + 43 * static_cast<int>(i)));
    break;
  }
  if (bossTb.cur != myPid) return;
  // Adds the local time since elapsedTicks to the stored elapsed value, so the count moves on
  // smoothly between updates.
  const int64_t r = static_cast<int64_t>(bossTb.elapsed) + static_cast<int64_t>(now - bossTb.elapsedTicks);
  if (r > 4999) return;
  const int64_t left = 5000 - r;
  // Rounds up to whole seconds: 3999 ms left shows 4 and 1 ms shows 1. The separate case is needed
  // for exactly 5000, which would otherwise give 6.
  gfx.drawPivot("V/Game/Kill_ImageNo-Revive", left >= 4000 ? 5 : static_cast<int>(left / 1000 + 1), 275, 201);
}

}  // namespace

std::string sfSkillName(int32_t code) {
  static const char* const names[5] = {"Phi tiêu chữ thập", "Lao tới tức thì", "Bóng lò xo", "Tự nổ chữ thập",
                                       "Mưa sao băng"};
  // Code 21234 gives index 1. Lower codes fall to 0 and codes from 21500 up all give 4, so the
  // index always fits the table.
  const int i = code >= 21500 ? 4 : std::max(0, (code - 21100) / 100);
  return names[i];
}

std::string matchTitle() {
  if (W.mode == "BOSS") {
    if (bossMap.active) return !bossMap.label.empty() ? bossMap.label : vmapTitle(bossMap.map);
    if (towerBoss.stage > 0) {
      // Stages count from 1 in chapters of ten: stage 10 reads 1-10 and stage 23 reads 3-3.
      const int s = towerBoss.stage - 1;
      return "Vượt ải · " + std::to_string(s / 10 + 1) + "-" + std::to_string(s % 10 + 1);
    }
    return "Tháp Boss · Tầng " + std::to_string(towerBoss.floor);
  }
  std::string base;
  if (omapState.active) {
    base = omapState.label;
  } else {
    // A village outside the table falls back to entry 0.
    const int v = W.village >= 0 && W.village < kVillageCount ? W.village : 0;
    base = terrainNames[v] ? terrainNames[v] : "";
  }
  return base + titleSuffix();
}

// Starts from the elapsed time counting up, then lets more specific limits replace it: first the
// boss map or tower limit, then the time left of an active boss event. Outside BOSS mode,
// W.timeLeft is used when no event gives a value.
HudTime matchTimerValue() {
  int64_t seconds = static_cast<int64_t>(W.elapsed);
  bool countdown = false;
  if (W.mode == "BOSS" && (bossMap.active || towerBoss.time > 0 || towerBoss.stage > 0)) {
    seconds = std::max(0, bossMap.active ? bossMap.left : towerBoss.time);
    countdown = true;
  }
  // -1 means no event time. The first active event in the chain decides, even if its own value is
  // negative, in which case the rules above stand.
  int32_t left = -1;
  if (bossMagn.active) left = bossMagn.left;
  else if (bossClov.active) left = bossClov.left;
  else if (bossRabb.active) left = bossRabb.left;
  else if (bossBula.active) left = bossBula.left;
  else if (bossZomb.active) left = bossZomb.left;
  else if (bossSeal.active) left = bossSeal.left;
  else if (bossSurv.active) left = bossSurv.left;
  if (left < 0 && W.timeLeft >= 0 && W.mode != "BOSS") {
    seconds = W.timeLeft;
    countdown = true;
  } else if (left >= 0) {
    seconds = left;
    countdown = true;
  }
  seconds = std::max<int64_t>(seconds, 0);
  HudTime t;
  t.seconds = seconds;
  t.countdown = countdown;
  // Only the shown minutes are capped: 6005 seconds reads 99:05, while t.seconds keeps the full
  // value for the sound check.
  t.minutes = static_cast<int>(std::min<int64_t>(seconds / 60, 99));
  t.secs = static_cast<int>(seconds % 60);
  return t;
}

void matchTimerSound(const HudTime& t) {
  const bool startCount = countdownEnd != 0;
  if (t.countdown && !W.over && !startCount && t.seconds >= 1 && t.seconds <= 10 && !(bossMap.active && bossMap.rpg)) {
    // Runs on every pass, so a new tick sound starts only once the last one has finished playing.
    if (timerTickChannel == -1 || !Mix_Playing(timerTickChannel)) timerTickChannel = gfx.playOnce("Ntc_TimerGo");
    return;
  }
  if (timerTickChannel >= 0) {
    // The end of the match cuts the sound off. In other cases the channel is just forgotten and
    // the sound plays out.
    if (W.over) gfx.stopChannel(timerTickChannel);
    timerTickChannel = -1;
  }
}

void matchHud() {
  const uint32_t now = nowTicks();
  if (!monS2Stage && !SFG.on)
    gfx.text(matchTitle(), 717, 36, 11, Color{207, 228, 255, 255}, true, 1, 150, true);
  const HudTime t = matchTimerValue();
  drawTimer(t);
  matchTimerSound(t);
  drawCards(now);
  drawStageFightCounters();
  drawTimeBombSlot(now);
  if (monS2Stage) drawSeason2Hud(t);
}
