// What the parts of the select-map list share.
#pragma once
#include <string>
#include <vector>

#include "screens/maps/room_map.h"

// The star rating of a map, 0 when the table lacks it.
int32_t mapStarOf(const std::string& map);
// The tower list of monster rooms.
void towerList(std::vector<MapChoice>& list);
