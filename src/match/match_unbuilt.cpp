#include "match/match.h"
#include "shell/shell.h"

// TODO(unbuilt): the movement direction, the prediction record and the item picker.
int32_t inDx = 0, inDy = 0;
Prediction pred;
bool itemPickerOpen = false;

// TODO(unbuilt): the equipped character of the profile when logged in.
std::string myCharId() { return myCid; }
TbState bossTb;  // TODO(unbuilt): filled by the time-bomb block of the match state
void sceneMatch(float) {}                                      // TODO(unbuilt)
void setItemSprite(const std::string&, const std::string&) {}  // TODO(unbuilt)
