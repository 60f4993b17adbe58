// Least bodies of the match scene's visual helpers until they are built.
#include "match/scene_helpers.h"

void matchPreload() {}                                  // TODO(unbuilt)
void petFollowStep(Pl&, float) {}                       // TODO(unbuilt)
void trailSample(Pl&) {}                                // TODO(unbuilt)
void hitMarkAdd(float, float) {}                        // TODO(unbuilt)
std::vector<std::string> myEmotes() { return {}; }      // TODO(unbuilt)
