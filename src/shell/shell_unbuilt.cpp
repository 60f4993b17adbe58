// Least bodies of the shell parts built later.
#include "shell/shell.h"

void networkStep() {}                                                  // TODO(unbuilt)
