// Least bodies of the widgets until they are built.
#include "shell/ui/ui.h"

void uiSound(int) {}  // TODO(unbuilt)
