// The built-in map ratings: the whole table is there, and names differing
// only in case are different maps.
#include <gtest/gtest.h>

#include <map>

#include "common/common.h"

namespace {

// Gives a map's rating, or 0 for a name that is not in the table. 0 cannot be mistaken for a
// rating, as the table test below finds ratings from 1 to 5. `find` adds no entry for an unknown
// name.
int stars(const std::string& map) {
  auto it = mapStars.find(map);
  return it == mapStars.end() ? 0 : it->second;
}

TEST(MapStars, TheTableHoldsEightHundredEightyMapsByRating) {
  ASSERT_EQ(mapStars.size(), 880u);
  std::map<int32_t, int> perRating;
  for (const auto& [name, n] : mapStars) ++perRating[n];
  // The counts add up to the 880 checked above: 377 + 121 + 119 + 10 + 253. Comparing whole maps
  // also fails on a rating outside 1 to 5.
  EXPECT_EQ(perRating, (std::map<int32_t, int>{{1, 377}, {2, 121}, {3, 119}, {4, 10}, {5, 253}}));
  EXPECT_LE(mapStars.max_load_factor(), 1.0f);
}

TEST(MapStars, RatingsByExactName) {
  struct Case {
    const char* map;
    int stars;
  };
  // Pairs such as "forest21" (4) and "Forest21" (0) fail if case is folded; "Aqua09" (1) and
  // "Aqua10" (0) mark where a series ends.
  const Case cases[] = {
      {"Didovazo13", 4}, {"DidoVazo13", 0}, {"DidoVazo12", 4}, {"DidoVazo15", 5}, {"Didovazo14", 1},
      {"forest21", 4},   {"Forest21", 0},   {"XKhero100", 1},  {"XKhero19", 1},   {"XKhero20", 0},
      {"Space05", 1},    {"Space06", 5},    {"Aqua01", 1},     {"Aqua09", 1},     {"Aqua10", 0},
      {"Bula00", 1},     {"Bula03", 3},     {"vav07", 1},      {"Vav07", 0},      {"vav11", 4},
      {"WS_vav11", 1},   {"mine23", 5},     {"Mine21", 4},     {"MonPenRandom", 1}, {"Hdn_Alche_Kart", 5},
      {"Space_TW10", 5}, {"Monster40", 1},  {"MonTurtle27", 2}, {"UserContest22", 3}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(stars(c.map), c.stars) << c.map;
}

}  // namespace
