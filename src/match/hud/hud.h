// The screen-fixed layers of the match: HUD pieces and the item bar, mission
// dialogs, banners, the stage-fight and season-2 layers, the party panel and
// the result dialog with its numbers and words. The frame calls them through
// match_scene.h; others reach only the result dialog and the HUD's state.
#pragma once
#include "match/hud/hud_state.h"      // the HUD's own state (item box, banners, pops) read by tests
#include "match/hud/result_dialog.h"  // the result dialog that ends every match (modal 10)
