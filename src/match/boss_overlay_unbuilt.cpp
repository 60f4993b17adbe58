// Least body of the boss stage overlay until it is built.
#include "match/boss_overlay.h"

void drawVOverlay(float, float, float, float) {}  // TODO(unbuilt)
