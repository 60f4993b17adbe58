// Least bodies of the level icons, grade badges and guild emblems, drawn by
// their own files once built.
#include "screens/lobby/lobby.h"

void drawLevelIconFor(int, int, int, const std::string&) {}                // TODO(unbuilt)
void drawGradeBadge(int, const std::string&, bool, float, float) {}        // TODO(unbuilt)
void drawGuildSymbol(const json&, float, float, float) {}                   // TODO(unbuilt)
