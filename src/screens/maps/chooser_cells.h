// The look shared by the map choosers of Dialog::ChooseMap: one rounded cell per
// choice, gold for the current one, blue under the mouse.
#pragma once
#include <SDL2/SDL_rect.h>

#include "gfx/gfx.h"

namespace chooser {

constexpr Color kPickedInk{255, 225, 138, 255};
constexpr Color kNote{159, 196, 240, 255};

// Draws a cell with its inner panel; true when it is clicked this frame
// (the click is then taken).
bool cell(SDL_Rect r, bool picked);

}  // namespace chooser
