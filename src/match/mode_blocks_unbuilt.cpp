// Least body of the wriggle handler the "boss" block is handed to.
#include "match/match.h"

void onBossWrig(const json&) {}  // TODO(unbuilt)
