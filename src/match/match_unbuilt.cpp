#include "match/match.h"

void sceneMatch(float) {}                                      // TODO(unbuilt)
void setItemSprite(const std::string&, const std::string&) {}  // TODO(unbuilt)
