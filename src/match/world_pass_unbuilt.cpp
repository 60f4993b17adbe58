// Least bodies of the camera and the world pass until they are built.
#include "match/match_scene.h"
#include "match/world_pass.h"

std::map<int32_t, HeadPoint> monHeadAt;  // TODO(unbuilt): written by the monster pass

void matchCamera() {}              // TODO(unbuilt): the match camera
void matchWorldPass(float) {}      // TODO(unbuilt): tiles, items, bombs and fire, figures, map objects
