#include "adventure/adventure.h"

std::set<int32_t> rqBoxAsked;  // TODO(unbuilt): the reward-box screen's automatic pick
RqView rqView;    // TODO(unbuilt): the equipment view of another player
BossMap bossMap;  // TODO(unbuilt): the boss and adventure map record
std::vector<ShotFx> shotFx;  // TODO(unbuilt): filled by the boss-map handler
std::set<int32_t> shotSeen;
S2Intro s2Intro;
uint32_t mazeStartAt = 0;

void onBossMap(const json&) {}  // TODO(unbuilt)
