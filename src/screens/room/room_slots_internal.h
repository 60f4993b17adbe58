// Between the slot loop and the drawing of one player's slot.
#pragma once
#include <vector>

#include "json.h"
#include "screens/room/room.h"
#include "match/match.h"

// The mouse lies in the half-open box and no overlay covers the scene.
bool slotHover(int x, int y, int w, int h);
// Draws and operates the slot i of player p; its name joins `labels`.
void drawPlayerSlot(const RoomFrame& f, const json& p, int i, std::vector<SlotLabel>& labels);
