// Least bodies of the overlays until they are built.
#include "shell/overlays/overlays.h"
#include "shell/shell.h"

void tutorialAutoStart() {}         // TODO(unbuilt)
void pictureGameFrame(float) {}     // TODO(unbuilt)
