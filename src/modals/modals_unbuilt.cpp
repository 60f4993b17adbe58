#include "modals/modals.h"

TextField roomPwField;
TextField roomCodeField;  // TODO(unbuilt): the join-by-number and password prompts
std::string joinCode;

void modals() {}  // TODO(unbuilt)

uint8_t createKind = 0, createVillage = 0;  // TODO(unbuilt): the create-room dialog
