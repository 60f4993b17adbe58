// Modal dialogs and settings.
#pragma once
#include <cstdint>
#include <string>

#include "shell/ui/ui.h"

extern TextField roomPwField;  // the room-password prompt
extern TextField roomCodeField;  // the password field of the room join prompt
extern std::string joinCode;     // the room code that the password prompt joins

// Options of the create-room dialog (modal 7); the lobby resets both to 0
// whenever it opens the dialog.
extern uint8_t createKind, createVillage;

// Draws the open modal dialog and full-screen panel and handles their input.
void modals();
// Modal 10: draws the match result and leaves once 5 s after it showed.
void resultModalDraw();
