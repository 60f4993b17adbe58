// Least bodies of the in-world overlays until they are built.
#include "match/match_scene.h"

void matchWorldEffects(int) {}     // TODO(unbuilt): ground objects and short-lived world effects
void matchModeOverlays(int) {}     // TODO(unbuilt): mode overlays in the world
void drawNameLabels() {}           // TODO(unbuilt): name labels and player marks
void drawPartyPanel() {}           // TODO(unbuilt): adventure party panel
