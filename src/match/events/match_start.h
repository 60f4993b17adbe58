// The match start: the clean slate every match begins from, and the intro
// pan of the maps that are larger than the view.
#pragma once
#include <cstdint>

// Closes everything that must not stay open over a match (the result dialog
// that goScene keeps stays).
void matchStartClear();
// Builds introPan for the current object map and view width in pixels.
void resetMatchForMap(int32_t viewW);
