#include "screens/room/room.h"

TextField roomNameField;

void npcCharButton(const RoomFrame&, const json&, int, int) {}       // TODO(unbuilt)
void drawNpcChooser(const RoomFrame&) {}                             // TODO(unbuilt)
void charGrid() {}                                                   // TODO(unbuilt)
void drawRoomInfoPanel(const json&, bool, int) {}                    // TODO(unbuilt)
void roomMenuDraw(bool, const json&) {}                              // TODO(unbuilt)
void drawRoomLadder() {}                                             // TODO(unbuilt)
void drawRoomRpg() {}                                                // TODO(unbuilt)
bool rpgRoomArtReady() { return false; }                             // TODO(unbuilt)
void drawEmotePanel(int, int) {}                                     // TODO(unbuilt)
