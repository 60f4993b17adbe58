// Least bodies of the match messages that the dispatcher routes here.
#include "match/match.h"

void onRpgBoxes(const json&) {}                        // TODO(unbuilt)
void onRpgBoxOpen(const json&) {}                      // TODO(unbuilt)
void onBonusKey(const std::string&, const json&) {}    // TODO(unbuilt)
