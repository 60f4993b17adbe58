// The event dialogs' hit test: the mouse in [x0, x1) x [y0, y1).
#pragma once
#include "input/input.h"

namespace evui {

inline bool over(int x0, int y0, int x1, int y1) { return in.x >= x0 && in.x < x1 && in.y >= y0 && in.y < y1; }

}  // namespace evui
