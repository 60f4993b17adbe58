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

// The block-and-report state: the popup fields of the player popup menu
// (modal 1). TODO(unbuilt): the block list.
struct BrState {
  std::string playerMenuName;
  std::string playerMenuPid;    // a guest's player id, else empty
  std::string playerMenuScope;  // "pm", "guild", "lobby" or "room"
  bool playerMenuGuest = false;
  bool playerMenuAtMouse = false;  // the popup places itself at the mouse on its next draw
};
extern BrState brState;

// Draws the open modal dialog and full-screen panel and handles their input.
void modals();
