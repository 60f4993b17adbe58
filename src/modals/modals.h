// Modal dialogs and settings.
#pragma once
#include "shell/ui/ui.h"

extern TextField roomPwField;  // the room-password prompt
extern TextField roomCodeField;  // the password field of the room join prompt
extern std::string joinCode;     // the room code that the password prompt joins

// Draws the open modal dialog and full-screen panel and handles their input.
void modals();
