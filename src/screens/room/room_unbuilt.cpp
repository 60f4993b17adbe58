#include "screens/room/room.h"

TextField roomNameField;

void sceneRoom() {}                                                  // TODO(unbuilt)
void drawRoomSlots(const RoomFrame&) {}                              // TODO(unbuilt)
void drawTeamModeMap(const RoomFrame&) {}                            // TODO(unbuilt)
void drawRoomLadder() {}                                             // TODO(unbuilt)
void drawRoomRpg() {}                                                // TODO(unbuilt)
bool rpgRoomArtReady() { return false; }                             // TODO(unbuilt)
void roomSettingsOpen() {}                                           // TODO(unbuilt)
void drawEmotePanel(int, int) {}                                     // TODO(unbuilt)
void sendOmaps() {}                                                  // TODO(unbuilt)
void openSelMap(bool, const std::string&) {}                         // TODO(unbuilt)
void chooseMapOpen(bool, const std::string&) {}                      // TODO(unbuilt)
