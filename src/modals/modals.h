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
// whenever it opens the dialog. createKind 1: opened from a monster room to
// change its stage; createVillage: the password is switched on.
extern uint8_t createKind, createVillage;
// Modal 7: the styled dialog from the lobby when its art exists, else the
// inline one (which the waiting room always gets).
void roomCreateModal();
// The styled dialog: ladder, extended, monster or normal variant.
void roomCreateDraw();
// The inline dialog: versus, monster and adventure rooms.
void roomCreateInlineDraw();
// The "Lịch sự" choice of the styled dialog, sent as "manner"; kept for the run.
extern bool roomManner;
// The ladder variant's choices: accepted sizes (bit 1 "1 : 1", 2 "2 : 2",
// 4 "3 : 3"), the largest of them, and the closed-room switch.
struct LadderCreate {
  int32_t lmask = 7;
  int32_t lad = 1;
  bool closed = false;
};
extern LadderCreate ladderCreate;
extern uint32_t ladderDlgTick;  // last frame the ladder variant showed
// The inline dialog's choices, kept between openings: play type (0 versus,
// 1 monsters, 2 adventure) and player count; the monster kind (0 tower,
// 1 boss, 2 endless, 3 horde, 4 bonus, 5 other), boss, tower stage (0 not
// chosen) and list entry; the adventure chapter and difficulty.
extern int32_t createType, createCap;
extern int32_t monKind, bossPick, monStage, monMapSel;
extern int32_t rpgChapterSel, rpgDiffSel;
// Modal 13: the tower stage dialog; the chosen stage (0 not chosen), the
// page of its grid and the chapter that page was set for.
void towerStageDraw();
// Opens it over the create dialog, with a fresh tower catalogue asked for.
void openTowerStages();
extern int32_t towerStage, towerPage, towerLastChapter;
// Modal 5: the practice question; its "do not show again" box, read from
// the marker file once per run.
void practiceAskDraw();
extern bool practiceTipHide, practiceTipRead;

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
