#include "screens/room/room.h"

TextField roomNameField;

void sceneRoom() {}  // TODO(unbuilt)
