// What the screen HUD layers of the match share: the playfield corner, the
// world origin they place map points with, the hover test and colours.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

#include "gfx/gfx.h"

inline constexpr Color kHudGold{255, 225, 138, 255};

// The top-left corner of the playfield rectangle: (20, 41) on normal maps,
// (0, 30) on adventure stages and (1, 30) on season-2 stages.
SDL_Point hudFieldCorner();
// The screen position of map pixel (0, 0): the corner less the camera's
// rounded top-left.
SDL_Point hudWorldOrigin();
// The mouse lies in the rectangle [x0, x1] x [y0, y1] and moved within the
// last 999 ms.
bool hudHover(int x0, int y0, int x1, int y1);
// Selects an item by hand and uses it, as the item keys do.
void hudUseItem(int32_t kind);
// The stage-fight layers after the banners: score pops, round intro, round
// score screen and the match result.
void stageFightLayers(uint32_t now);
