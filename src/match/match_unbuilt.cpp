#include "match/match.h"
#include "shell/shell.h"

// TODO(unbuilt): the match world and the prediction record.
int32_t inDx = 0, inDy = 0;
Prediction pred;
bool itemPickerOpen = false;

// TODO(unbuilt): the equipped character of the profile when logged in.
std::string myCharId() { return myCid; }
// TODO(unbuilt): the match world's player list.
bool matchPlayerCid(const std::string&, std::string&) { return false; }
void emoteSlotSend(int32_t) {}  // TODO(unbuilt)
TbState bossTb;  // TODO(unbuilt): filled by the time-bomb block of the match state
void sceneMatch(float) {}                                      // TODO(unbuilt)
void setItemSprite(const std::string&, const std::string&) {}  // TODO(unbuilt)
