// Least bodies of the in-world overlays until they are built.
#include "match/match_scene.h"

void matchModeOverlays(int) {}     // TODO(unbuilt): mode overlays in the world
