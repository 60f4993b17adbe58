// Waiting room and map selection.
#pragma once
#include "shell/ui/ui.h"

extern TextField roomNameField;

// Scene 3: the waiting room.
void sceneRoom();
