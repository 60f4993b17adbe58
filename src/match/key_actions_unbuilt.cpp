// Least bodies of the match's key steps until they are built.
#include "match/match_scene.h"

void matchSlotPanelKey() {}  // TODO(unbuilt): the slot panel key
void matchKeyActions() {}    // TODO(unbuilt): item cycling and the keys pressed this frame
