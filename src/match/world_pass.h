// What the world pass leaves for the overlays drawn after it.
#pragma once
#include <cstdint>
#include <map>

// The top centre of a monster's current frame, map pixels.
struct HeadPoint {
  float x = 0, y = 0;
};
// Monster id -> its head point as the world pass last drew it; cleared with
// the boss map.
extern std::map<int32_t, HeadPoint> monHeadAt;
