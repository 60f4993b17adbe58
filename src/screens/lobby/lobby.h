// Lobby.
#pragma once
#include "shell/ui/ui.h"

extern TextField chatField;

// Scene 2: the lobby.
void sceneLobby();
