// The match's player cards (slot decoration, level, ladder badge, couple
// ring, name and an animated portrait), the portrait of the stage panels,
// and the player checks the match pieces share.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

struct Pl;

// Handles a click on the card at origin (ox, oy) and draws it.
void drawPlayerCard(Pl& player, int ox, int oy);
// The player's portrait with its pivot at (x, y), clipped to clip.
void drawPortrait(Pl& player, SDL_Rect clip, float x, float y);
// The id is the room's host.
bool isRoomHost(const std::string& id);

// The fainting face's frame d ms after the player went down.
int faintFrameOf(uint32_t d);
// The blink frame at `now` for a player id; portrait: the stage panels'
// shorter cycle.
int blinkFrameOf(const std::string& id, uint32_t now, bool portrait);
// The cheer frame t ms after the result.
int cheerFrameOf(uint32_t t);
