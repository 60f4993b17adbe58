// Modal dialogs and settings.
#pragma once
#include <cstdint>
#include <string>

#include "ui/ui.h"
#include "modals/settings_dialogs.h"  // the settings dialogs: options, chat macros, controller



// Modal 11: the global menu; its "TÂN BINH" gate starts the novice course
// or says why it cannot.
void globalMenuDraw();
void tutorialGate();
// Modal 12: the play help.
void playHelpDraw();
// Modal 22: the question whether to leave the game.
void quitAskDraw();
// Modal 24: the yes/no question of askConfirm.
void confirmDraw();
// Modal 45: the giftcode prompt, its field (emptied by the opener) and
// whether it has taken the keyboard focus since it opened.
void giftcodeDraw();
extern TextField giftcodeField;
extern bool giftcodeFocused;
// The Control-key notice (modal 47) as the layer opens it: its "do not show
// again" box ticked and its text at the first line.
extern bool ctrlNoticeCheck;
extern int32_t ctrlNoticeScroll;
