#include "screens/room/room.h"

TextField roomNameField;

void sceneRoom() {}                                                  // TODO(unbuilt)
void drawRoomSlots(const RoomFrame&) {}                              // TODO(unbuilt)
void drawTeamModeMap(const RoomFrame&) {}                            // TODO(unbuilt)
void npcCharButton(const RoomFrame&, const json&, int, int) {}       // TODO(unbuilt)
void drawNpcChooser(const RoomFrame&) {}                             // TODO(unbuilt)
void charGrid() {}                                                   // TODO(unbuilt)
void drawRoomInfoPanel(const json&, bool, int) {}                    // TODO(unbuilt)
void roomMenuDraw(bool, const json&) {}                              // TODO(unbuilt)
void roomSettingsOpen() {}                                           // TODO(unbuilt)
void drawEmotePanel(int, int) {}                                     // TODO(unbuilt)
void sendOmaps() {}                                                  // TODO(unbuilt)
void openSelMap(bool, const std::string&) {}                         // TODO(unbuilt)
void chooseMapOpen(bool, const std::string&) {}                      // TODO(unbuilt)
