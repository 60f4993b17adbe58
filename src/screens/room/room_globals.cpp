#include "screens/room/room.h"

bool roomInfoShown = false;
bool autoReady = false;
uint32_t autoReadyAt = 0;
std::string npcPickFor;
int npcPickX = 0, npcPickY = 0;
uint32_t npcPickAt = 0;
std::string roomMenuFor;
// A setting: the invitation names the address players reach the game at.
std::string inviteWebAddress = "zindra.example";
