// The screen-fixed layers of the match: HUD pieces and the item bar, mission
// dialogs, banners, the stage-fight and season-2 layers, the party panel and
// the result dialog with its numbers and words. The match's frame layer
// (match/frame) draws them through this door; outside the match only the
// result dialog and the HUD's state are reached, through match/match.h.
#pragma once
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <string>
#include <vector>

#include "match/hud/hud_state.h"      // the HUD's own state (item box, banners, pops) read by tests
#include "match/hud/result_dialog.h"  // the result dialog that ends every match (Dialog::MatchResult)

// ---- the emote panel of the room and the match -----------------------------

// Where the emote panel was last drawn.
extern SDL_Rect emotePanelRect;
// In a match: ticks of the last mouse movement over the emote panel; the
// panel closes 4 s after it.
extern uint32_t emotePanelSeen;
// The emote panel with its top-left corner at (x, y).
void drawEmotePanel(int x, int y);

// Dialog::MatchResult: draws the match result and leaves once 5 s after it showed.
void resultModalDraw();

// The bonus-key notice and, outside matches, the bonus-stage offer.
void drawBonusKey();

// The HUD's passes of the match frame: the party panel, the screen HUD,
// mission dialogs, item bar, banners, and last the spectator's hint, the use
// notice and the player click.
void drawPartyPanel();
void matchHud();
void matchMissionDialogs();
void matchItemBar();
void matchBanners();
// Where the match's way out (exit button, adventure or season-2 back
// button) lies on the screen; empty when it has no art.
SDL_Rect matchExitRect();
void matchLastLayer(bool hadFocus);

// Small drawings of the HUD.
// A match item's icon; scale below 0.02 draws nothing.
void drawMatchItemIcon(int index, float x, float y, float scale);
// The "x" count beside the item bar.
void drawCountX(int n);
// A two-digit counter (0-99) from the kill digits sheet.
void drawKillCount(int n, int firstFrame, float x, float y, float dx);
// The speech window of the captain stage; side 0 the angel, 1 the dark hero.
void drawChatWindowFrame(int side, int frame, const std::string& text);

// ---- the party panel and the result words -------------------------------------

// The adventure party: the first three other human players in list order.
std::vector<Pl*> partyMembers();
// A member's hero level: the stage's "skl", else the room's "rlv", else 1.
int partyHeroLevel(const std::string& id);
// The party hp fill in pixels (69 full).
int partyHpFill(double hp, double mx);

// The offset added to every banner cell (the map's centre during a match).
struct BannerOrigin {
  float x = 0, y = 0;
};
extern BannerOrigin bannerOrigin;
void drawBannerCell(const std::string& sheet, int frame, uint8_t glow, float x, float y, float scale);
void drawDropInWord(const std::string& sheet, const int* xs, int n, int baseY, bool bounce);
// Plays the result sound of the banner phase once, `delay` ticks into it.
void playResultJingle(int delay, const std::string& name);
