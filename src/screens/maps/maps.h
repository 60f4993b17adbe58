// Room creation and map choice: the create dialog (ordinary, styled,
// monster and adventure pages), the select-map and choose-map dialogs,
// terrains, tower stages and chapters, the rows of the map lists with their
// unlock rules, the adventure and bonus stage offers, favourite maps, theme
// banners and the adventure map progress. The lobby opens the create
// dialog, the waiting room the map dialogs.
#pragma once
#include "screens/maps/chooser_cells.h"       // the cells the map choosers draw
#include "screens/maps/map_dialogs.h"         // the map dialogs' state and draw entries
#include "screens/maps/room_create_inline.h"  // the inline create dialog's pages
#include "screens/maps/room_map.h"            // the room's map: catalogue, thumbnails, list rows, offers
#include "screens/maps/tower_chapters.h"      // the tower's chapters and their lock texts

#include "json.h"

// Step of "room_update": the answer to a map change the player asked for.
void vmapAskCheck(const json& roomInfo);

// ---- the extended room-create dialog --------------------------------------------

extern int32_t specialIdx;  // the special game type chosen (row 0-3)
extern int32_t createWay;   // 0 "Lịch sự", 1 "Tự do", 2 "Ngẫu nhiên"
extern bool sfView;         // the Vozuv Uvovara page is shown
extern int32_t sfKind;      // 1 SuperFighter, 2 Super2Fighter
extern bool sfSpecial;      // the SPECIAL switch of that page

// One frame of the extended create dialog (Dialog::RoomCreate in place of the classic one).
void roomCreateSfDraw();
// The "room_create" message the dialog would send now.
json roomCreateSfMessage();

// ---- the create dialog and the tower stages -----------------------------------

// Options of the create-room dialog (Dialog::RoomCreate); the lobby resets both to 0
// whenever it opens the dialog. createKind 1: opened from a monster room to
// change its stage; createVillage: the password is switched on.
extern uint8_t createKind, createVillage;
// Dialog::RoomCreate: the styled dialog from the lobby when its art exists, else the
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
// The tower stage dialog (Dialog::TowerStages); the chosen stage (0 not chosen), the
// page of its grid and the chapter that page was set for.
void towerStageDraw();
// Opens it over the create dialog, with a fresh tower catalogue asked for.
void openTowerStages();
extern int32_t towerStage, towerPage, towerLastChapter;
// The first chapter row shown in the tower dialog's list.
extern int32_t towerChapterTop;
extern TextField roomNameField;  // the room title of the create and information dialogs

extern std::string createMode;  // the mode the create dialog starts with
extern int32_t createDlgKind;   // the create dialog's page: 1 ordinary, 2 monster rooms
extern TextField roomPwField;    // the password field of the create-room dialog
