// Least body of the picture-game frame until it is built.
#include "shell/overlays/overlays.h"
#include "shell/shell.h"

void pictureGameFrame(float) {}     // TODO(unbuilt)
