#include "modals/modals.h"
#include "shell/shell.h"

uint8_t createKind = 0, createVillage = 0;  // TODO(unbuilt): the create-room dialog
