// Least bodies of the resource layer's parts that are not built yet.
#include "gfx/gfx.h"


