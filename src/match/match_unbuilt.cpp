#include "match/match.h"

// TODO(unbuilt): the match world and the prediction record.
int32_t inDx = 0, inDy = 0;
Prediction pred;
bool itemPickerOpen = false;

void sceneMatch(float) {}                                      // TODO(unbuilt)
void setItemSprite(const std::string&, const std::string&) {}  // TODO(unbuilt)
