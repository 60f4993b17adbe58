// Modal dialogs and settings.
#pragma once
#include <cstdint>
#include <string>

#include "ui/ui.h"
#include "input/input.h"
#include "modals/settings_dialogs.h"  // the settings dialogs: options, chat macros, controller



// Dialog::GlobalMenu: the global menu; its "TÂN BINH" gate starts the novice course
// or says why it cannot.
void globalMenuDraw();
void tutorialGate();
// Dialog::PlayHelp: the play help.
void playHelpDraw();
// Dialog::QuitAsk: the question whether to leave the game.
void quitAskDraw();
// Dialog::Confirm: the yes/no question of askConfirm.
void confirmDraw();
// Dialog::GiftCode: the giftcode prompt, its field (emptied by the opener) and
// whether it has taken the keyboard focus in this opening.
void giftcodeDraw();
extern TextField giftcodeField;
extern FocusOnce giftcodeFocused;
// The Control-key notice (Dialog::CtrlNotice) as the layer opens it: its "do not show
// again" box ticked and its text at the first line.
extern bool ctrlNoticeCheck;
extern int32_t ctrlNoticeScroll;
