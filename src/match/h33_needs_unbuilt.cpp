// Least body of the match's stage-art queue, which the waiting room calls.
#include "match/scene_helpers.h"

void loadStageArt(std::set<std::string>&) {}  // TODO(unbuilt)
