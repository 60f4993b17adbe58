#include "screens/lobby/lobby.h"

TextField chatField;

void sceneLobby() {}  // TODO(unbuilt)
