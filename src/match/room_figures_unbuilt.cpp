/*
 * Both functions ignore their arguments and do nothing when called.
 */
#include "match/room_figures.h"

void drawFlagLayer(const json&, int, float, float, const std::string&, int) {}  // TODO(unbuilt)
void idleAnimDrop(const std::string&) {}                                        // TODO(unbuilt)
