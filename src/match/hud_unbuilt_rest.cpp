// Least bodies of the HUD layers not built yet.
#include "match/match_scene.h"

void matchMissionDialogs() {}      // TODO(unbuilt): mode mission dialogs and counters
