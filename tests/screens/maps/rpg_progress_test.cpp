// Adventure map progress condensed from the server's progress object, and
// the current hero's level.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "screens/maps/maps.h"
#include "support/lobby_fixture.h"
#include "screens/lobby/lobby.h"

namespace {

// Adds nothing to LobbyTest beyond a suite name. The tests feed the code through globals such as
// towerInfo and rqState, because rpgProgressOf receives only the map and rqCurHeroLv receives
// nothing.
class RpgProgress : public zt::LobbyTest {};

// The odd entries are deliberate: the tests expect {0, 1, 3}, so 2.5 must vanish and the text "3"
// must not add a second 3.
json mapOf(const std::string& id) { return {{"id", id}, {"diffs", {0, 1, 2.5, "3", 3}}}; }

TEST_F(RpgProgress, BeforeAnyProgressEveryMapIsOpenAndUncleared) {
  RpgMapProgress p = rpgProgressOf(mapOf("RPG02"));
  EXPECT_FALSE(p.locked);
  EXPECT_FALSE(p.hasProgress);
  EXPECT_TRUE(p.inOrder);
  EXPECT_TRUE(p.openDiffs.empty());
  EXPECT_EQ(p.diffs, (std::vector<int32_t>{0, 1, 3}));
  EXPECT_EQ(p.id, "RPG02");
  EXPECT_EQ(p.done, -1);
  EXPECT_EQ(p.prevDone, 0);
  EXPECT_EQ(rpgProgressOf(json("RPG02")).id, "");  // not an object
}

TEST_F(RpgProgress, ReportedProgressFillsEveryField) {
  towerInfo = json::parse(R"({
    "ul": {"rpgo": {"RPG05": [0, 1], "RPG04": []}, "rpgl": false, "rpgh": {"RPG05": 20},
           "rpgv": 12, "rpgs": {"RPG05": {"0": [10, 20], "1": [12], "2": ["12", "20"], "3": [30, 25.5]}}},
    "rpgDone": {"RPG05": 1, "RPG03": 2},
    "rpg": [{"id": "RPG01", "name": "Rừng"}, {"id": "RPG03", "name": "Băng"}, {"id": "RPG07", "name": "Xa"},
            {"id": "RPG0401", "name": "Phụ"}, {"id": "RPG03", "name": "Băng giá"}]
  })");
  RpgMapProgress p = rpgProgressOf(mapOf("RPG05"));
  EXPECT_TRUE(p.hasProgress);
  EXPECT_FALSE(p.locked);
  EXPECT_FALSE(p.inOrder);
  EXPECT_EQ(p.openDiffs, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(p.needHeroLv, 20);
  EXPECT_EQ(p.heroLv, 12);
  EXPECT_EQ(p.levelRange[0].min, 10);
  EXPECT_EQ(p.levelRange[0].max, 20);
  for (int k : {1, 2, 3}) EXPECT_EQ(p.levelRange[k].min, 0) << k;  // one element, texts, a float
  EXPECT_EQ(p.done, 1);
  // The highest five-character stage below 5 in the list: RPG03.
  EXPECT_EQ(p.prevDone, 2);
  EXPECT_EQ(p.prevName, "Băng giá");  // the last entry of that id wins
  // An empty open list means locked: RPG04 is reported as [], while RPG05 with [0, 1] is open.
  EXPECT_TRUE(rpgProgressOf(mapOf("RPG04")).locked);
}

TEST_F(RpgProgress, PreviousMapOfSubStagesFirstAndUnclearedOnes) {
  towerInfo = {{"ul", {{"rpgo", json::object()}}}, {"rpgDone", {{"RPG02", 0}}}, {"rpg", {{{"id", "RPG02"}}}}};
  RpgMapProgress sub = rpgProgressOf(mapOf("RPG0501"));  // parent stage, without looking at the list
  // RPG02 is in the list with a result of 0, so -1 shows it was not used. The two values differ: 0
  // also stands for no earlier map, -1 for an earlier map without a result.
  EXPECT_EQ(sub.prevDone, -1);
  EXPECT_EQ(sub.prevName, "");
  RpgMapProgress third = rpgProgressOf(mapOf("RPG03"));
  EXPECT_EQ(third.prevDone, 0);
  EXPECT_EQ(third.prevName, "RPG02");  // an entry without a name is named by its id
  EXPECT_EQ(rpgProgressOf(mapOf("RPG01")).prevDone, 0);  // none before it
  // An empty "rpgo" is still progress, so a map missing from it is locked, unlike a map looked up
  // before any progress arrived.
  EXPECT_TRUE(rpgProgressOf(mapOf("RPG01")).locked);
}

TEST_F(RpgProgress, HeroLevelPrefersTheHeroDataThenTheServersNumber) {
  struct Case {
    json heroLv, rpgv;
    int32_t level;
  };
  // Columns are hero level, server number, result. A hero level of 0 falls through to the server's
  // 30, yet -3 is kept. The float 12.0 counts as 12 in the hero data but gives 0 as the server's
  // number.
  const Case cases[] = {
      {12.0, 30, 12}, {7, 30, 7}, {nullptr, 30, 30}, {0, 30, 30},
      {nullptr, 12.0, 0}, {-3, nullptr, -3}, {"9", nullptr, 0}, {1e300, nullptr, 0},
  };
  for (const Case& c : cases) {
    rqState.rpg = c.heroLv.is_null() ? json::object() : json{{"hero_lv", c.heroLv}};
    towerInfo = c.rpgv.is_null() ? json(nullptr) : json{{"ul", {{"rpgv", c.rpgv}}}};
    EXPECT_EQ(rqCurHeroLv(), c.level) << c.heroLv << " " << c.rpgv;
  }
}

TEST_F(RpgProgress, FieldLookupNeverThrowsNorInserts) {
  json arr = json::array();
  EXPECT_TRUE(jsonnum::at(arr, "x").is_null());
  json obj = {{"a", 1}};
  EXPECT_TRUE(jsonnum::at(obj, "b").is_null());
  // A plain operator[] on a non-const object would have added "b" as null, and on the array above
  // it would have thrown.
  EXPECT_EQ(obj.size(), 1u);
  EXPECT_EQ(jsonnum::at(obj, "a"), 1);
}

}  // namespace
