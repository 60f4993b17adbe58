#include "screens/room/room.h"

TextField roomNameField;

void drawRoomLadder() {}                                             // TODO(unbuilt)
void drawRoomRpg() {}                                                // TODO(unbuilt)
bool rpgRoomArtReady() { return false; }                             // TODO(unbuilt)
void drawEmotePanel(int, int) {}                                     // TODO(unbuilt)
