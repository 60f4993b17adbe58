// Least bodies of the prize helpers until the mini-games are built.
#include "events/events.h"
#include "shell/ui/ui.h"

// TODO(unbuilt): the quantity suffix.
std::string rewardName(const json& prize) { return jsonStr(prize, "name", "quà"); }
void drawRewardIcon(const json&, int, int, int, int) {}  // TODO(unbuilt)
