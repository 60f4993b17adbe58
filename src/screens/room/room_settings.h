// What the room settings dialog (Dialog::RoomInfo) edits, preset when it opens.
#pragma once
#include <cstdint>
#include <string>

extern std::string roomSetMode;  // the game mode
extern int64_t roomSetCap;       // the player cap
extern bool roomSetLocked;       // the room has a password
// "Lịch sự" (true) or "Tự do": the dialog's own choice, kept for the run.
extern bool roomInfoManner;

// The room information dialog (Dialog::RoomInfo).
void roomInfoDraw();
