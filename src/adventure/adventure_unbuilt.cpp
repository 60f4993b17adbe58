#include "adventure/adventure.h"

bool rqWindowsOpen() { return false; }  // TODO(unbuilt)
