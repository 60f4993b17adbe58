// The event dialogs' hit test: the mouse in [x0, x1) x [y0, y1).
#pragma once
#include "input/input.h"

namespace evui {
}  // namespace evui
