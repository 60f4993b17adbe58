// The adventure difficulty after the "@" of a room's map, digits of any
// length: the star count stays within its five stars and never overflows.
#include <gtest/gtest.h>

#include <string>

#include "records/records.h"
#include "screens/maps/room_map.h"

namespace {

TEST(MapInfoNumbers, AdventureDifficultyOfAnyLengthGivesAtMostFiveStars) {
  towerInfo = {{"rpg", json::array()}};
  for (int i = 0; i < 7; ++i) towerInfo["rpg"].push_back({{"id", "RPG0" + std::to_string(i + 1)}, {"level", 3}});
  struct Case {
    const char* vmap;
    int stars;
  } cases[] = {
      {"RPG04@2147483647", 5},     // index 3: the difficulty plus one would not fit an int
      {"RPG07@99999999999", 5},
      {"RPG04@4294967296", 5},     // past the int range, not 0
      {"RPG04@-2147483648", 2},    // a negative difficulty counts as 0
      {"RPG01@-99999999999", 1},
      {"RPG04@1", 3},
  };
  for (const Case& c : cases) {
    const RoomMapInfo info = roomMapInfo({{"mode", "BOSS"}, {"vmap", c.vmap}}, "");
    EXPECT_EQ(info.stars, c.stars) << c.vmap;
    EXPECT_EQ(info.players, "4") << c.vmap;
  }
  towerInfo = json();
}

}  // namespace
