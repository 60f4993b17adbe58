#include "screens/lobby/lobby.h"

TextField chatField;
int32_t roomModeFilter = 0;  // TODO(unbuilt): the toolbar's filters
int32_t roomListPage = 0;    // TODO(unbuilt): the room list

void sceneLobby() {}  // TODO(unbuilt)
void openMyInfo(int) {}  // TODO(unbuilt)
