// The screen-fixed layers of the match: HUD pieces and the item bar, mission
// dialogs, banners, the stage-fight and season-2 layers, the party panel and
// the result dialog with its numbers and words. The frame calls them through
// match_scene.h; others reach only the result dialog and the HUD's state.
#pragma once
#include "match/hud/hud_state.h"      // the HUD's own state (item box, banners, pops) read by tests
#include "match/hud/result_dialog.h"  // the result dialog that ends every match (modal 10)

// ---- the emote panel of the room and the match -----------------------------

// The emote panel is open, and where it was last drawn.
extern bool emoteBar;
extern SDL_Rect emotePanelRect;
// In a match: ticks of the last mouse movement over the emote panel; the
// panel closes 4 s after it.
extern uint32_t emotePanelSeen;
// The emote panel with its top-left corner at (x, y).
void drawEmotePanel(int x, int y);
// Plays one emote when the player and the character can; "" does nothing.
void sendEmote(const std::string& code);

// Modal 10: draws the match result and leaves once 5 s after it showed.
void resultModalDraw();
