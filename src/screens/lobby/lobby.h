// Lobby.
#pragma once
#include "shell/ui/ui.h"

extern TextField chatField;
extern int32_t roomModeFilter;  // row of the game-type filter, 0 = every room
extern int32_t roomListPage;    // the room list's page, from 0

// Opens the personal-info screen on a tab (0 = first).
void openMyInfo(int tab);
// Scene 2: the lobby.
void sceneLobby();
