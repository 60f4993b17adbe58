#include "modals/modals.h"
#include "shell/shell.h"

TextField roomPwField;
TextField roomCodeField;  // TODO(unbuilt): the join-by-number and password prompts
std::string joinCode;

// TODO(unbuilt): only the result dialog is hosted yet.
void modals() {
  if (modal == 10) resultModalDraw();
}

uint8_t createKind = 0, createVillage = 0;  // TODO(unbuilt): the create-room dialog
