// Pieces the lobby's own files share; other folders use lobby.h.
#pragma once
#include <string>

#include "json.h"


// Draws one room of the list in the slot at (x, y); `frame` is the slot
// sheet's frame (0 plain, 1 pressed, 3 lit).
void drawRoomSlot(const json& room, int x, int y, int frame);
// The state badge f (61 playing, 62 full, 63 waiting, 85 waiting monster
// room) of the slot at (x, y).
void drawStateBadge(int f, int x, int y);
// Destroys the badge textures while their renderer still lives (tests).
void stateBadgesReset();
// The adventure room's hero-level range; false when the room has none.
bool drawRoomLevelRange(const std::string& vmap, int x, int y);
// The press inside the open game-type menu that the room list kept from
// its slots this frame.
extern bool menuPressTaken;
