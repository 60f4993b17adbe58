// Modal dialogs and settings.
#pragma once
#include <cstdint>
#include <string>

#include "shell/ui/ui.h"

extern TextField roomPwField;    // the password field of the create-room dialog
extern TextField roomNoField;    // the room-number prompt's field (the opener empties it)
extern TextField roomNameField;  // the room title of the create and information dialogs
extern TextField roomCodeField;  // the password field of the room join prompt
extern std::string joinCode;     // the room code that the password prompt joins
extern int32_t roomJoinFocusFor; // the prompt (8 or 9) that last took the focus, -1 none
// Modal 17: the room invitation question; modals 8 and 9: join by number
// and the room password.
void inviteAskDraw();
void roomPwDraw();

// Options of the create-room dialog (modal 7); the lobby resets both to 0
// whenever it opens the dialog.
extern uint8_t createKind, createVillage;

// Draws the open modal dialog and full-screen panel and handles their input.
void modals();
// Draws the dialog of the current `modal` id; a new dialog gets a row in
// its switch (modals.cpp).
void modalDraw();
// The full-screen panels 1 to 5 by number (index 0 is panel 1); an empty
// entry draws nothing.
using PanelDraw = void (*)();
extern PanelDraw panelDraws[5];
// Modal 10: draws the match result and leaves once 5 s after it showed.
void resultModalDraw();
// Modal 11: the global menu; its "TÂN BINH" gate starts the novice course
// or says why it cannot.
void globalMenuDraw();
void tutorialGate();
// Modal 12: the play help.
void playHelpDraw();
// Modal 14: the quick-match wait box.
void quickMatchDraw();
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
