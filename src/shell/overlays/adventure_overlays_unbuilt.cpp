// Least bodies of the adventure dialogs the overlay group draws.
#include "shell/overlays/overlays.h"

void drawRqMyInfo() {}  // TODO(unbuilt)
void rqDelDraw() {}     // TODO(unbuilt)
