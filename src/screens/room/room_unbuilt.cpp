#include "screens/room/room.h"

TextField roomNameField;

void drawEmotePanel(int, int) {}                                     // TODO(unbuilt)
