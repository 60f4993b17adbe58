// Least bodies of the adventure windows the overlay group draws.
#include "adventure/adventure.h"

void rqBoxDraw() {}  // TODO(unbuilt)
void ruvDraw() {}    // TODO(unbuilt)
