// Modal dialogs and settings.
#pragma once
#include "shell/ui/ui.h"

extern TextField roomPwField;  // the room-password prompt

// Draws the open modal dialog and full-screen panel and handles their input.
void modals();
