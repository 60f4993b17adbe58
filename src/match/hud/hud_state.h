// The screen HUD's own state and the pieces of it the tests look at.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct Pl;

// ---- screen HUD ----------------------------------------------------------------

extern int32_t timerTickChannel;   // channel of the last-seconds tick, -1 none
extern bool s2UsersOpen;           // the season-2 user list is expanded
// The portrait of the season-2 user list; set each frame before use.
extern std::function<void(Pl&, int, int)> s2CardFn;

// The timer as shown: the seconds, whether they count down, and the
// minutes (at most 99) and seconds of the display.
struct HudTime {
  int64_t seconds = 0;
  bool countdown = false;
  int minutes = 0, secs = 0;
};
HudTime matchTimerValue();
// Starts the last-seconds tick again when it finished; stops it when the
// match ended.
void matchTimerSound(const HudTime& t);
// The title line of the match.
std::string matchTitle();
// The name of a stage-fight skill code.
std::string sfSkillName(int32_t code);
// The season-2 stage HUD.
void drawSeason2Hud(const HudTime& t);

// ---- item bar -------------------------------------------------------------------

extern int32_t itemShown;     // item kind shown in the box last frame, -1 none
extern int32_t itemFlash;     // highlight level 0-100 after the box item changed
extern uint32_t itemFlashAt;
extern int32_t itemSwapStep;  // swap animation step, -21..21, 0 idle
extern uint32_t itemSwapAt;
// The caption of the slot panel for its selected cell.
std::string slotPanelCaption(int32_t col, int32_t row);
void drawSlotPanel();

// ---- mode counters ---------------------------------------------------------------

// "Thỏ đen" when the rabbit list shows the black rabbit, else "Thỏ vàng".
std::string rabbitKind();
// The own infection gauge in percent for zombie state 2 or 3: empty once
// the countdown passes the full value, full without a countdown.
int zombieGaugePercent(int32_t state);
// The lava-nest line of the seconds until the own player is back, rounded up.
std::string respawnLine(float seconds);

// ---- last layer ----------------------------------------------------------------

// The hint line of a game master watching unseen; empty for everyone else.
std::string gmWatchHint();

// ---- banners ------------------------------------------------------------------

// The seconds a revive window shows at `now`.
int64_t reviveSecondsLeft(uint32_t now);
