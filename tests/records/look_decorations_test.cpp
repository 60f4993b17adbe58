// Look lists of player records: only texts kept, pet skins normalised.
#include <gtest/gtest.h>

#include "records/records.h"

namespace {

TEST(LookDecorations, ListsFromPlayerRecords) {
  struct Case {
    json player;
    DecoList want;
  };
  const Case cases[] = {
      {json::object(), {}},
      {{{"deco", nullptr}}, {}},
      {{{"deco", {{"a", "AV:1"}}}}, {}},
      {"AV:1", {}},
      {json::array({"AV:1"}), {}},
      {nullptr, {}},
      {{{"deco", {1, "AV:1", 2.5, nullptr, "x7", json::array({"AV:2"}), "BLUR:3"}}}, {"AV:1", "x7", "BLUR:3"}},
      // Without a skin only the skin entries go.
      {{{"deco", {"PET:12", "PSKINI", "x1", "PETREAL:9"}}}, {"PET:12", "x1", "PETREAL:9"}},
      {{{"deco", {"PET:12", "PSKIN:40", "x1"}}}, {"x1", "PET:40"}},
      {{{"deco", {"PET:12", "PSKIN:40", "x1", "PSKINI"}}}, {"x1", "PET:40", "PETREAL:12"}},
      {{{"deco", {"PSKINI", "PET:12", "PSKIN:40", "x1"}}}, {"x1", "PET:40", "PETREAL:12"}},
      // The real pet equal to the skin is not shown twice.
      {{{"deco", {"PET:40", "PSKIN:40", "PSKINI"}}}, {"PET:40"}},
      {{{"deco", {"PSKIN:", "PET:12"}}}, {"PET:12"}},
      // The later skin wins; the last pet is the real one; old real-pet entries go.
      {{{"deco", {"PET:1", "PSKIN:40", "PET:2", "PETREAL:7", "PSKIN:41", "PSKINI"}}}, {"PET:41", "PETREAL:2"}},
      {{{"deco", {"PSKIN:40", "PSKINI"}}}, {"PET:40"}},  // no real pet to keep
  };
  for (const Case& c : cases) EXPECT_EQ(parseDeco(c.player), c.want) << c.player.dump();
}

}  // namespace
