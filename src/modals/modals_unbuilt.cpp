#include "modals/modals.h"
#include "shell/shell.h"

TextField roomPwField;
TextField roomCodeField;  // TODO(unbuilt): the join-by-number and password prompts
std::string joinCode;

uint8_t createKind = 0, createVillage = 0;  // TODO(unbuilt): the create-room dialog
