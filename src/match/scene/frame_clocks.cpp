// The clocks and the mouse position the match frame keeps.
#include "match/scene/match_scene.h"

uint32_t lastMouseMoveAt = 0;
int32_t lastMouseX = 0, lastMouseY = 0;
uint32_t lastPingAt = 0;
double animPhase = 0;
