// The tower boss block of the states.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match/match_support.h"

namespace {

using zt::MatchTest;

class TowerBossTest : public MatchTest {};

// The blocks are handed straight to the handler, in order, and each assertion depends on what the
// earlier blocks left in towerBoss.
TEST_F(TowerBossTest, TheFirstBlockFixesTheStartAndLaterOnesMoveTheBoss) {
  onTowerBoss({{"x", 40}, {"y", 80}, {"max", 0}, {"hp", 9}, {"name", "Golem"}, {"stage", 2}, {"time", 75}});
  EXPECT_TRUE(towerBoss.active);
  EXPECT_EQ(towerBoss.maxHp, 1);
  EXPECT_EQ(towerBoss.kind, "BM04");
  EXPECT_EQ(towerBoss.floor, 1);
  EXPECT_EQ(towerBoss.startX, 40);
  EXPECT_EQ(towerBoss.time, 75);
  // The first block had no "st", yet "walk" next counts as unchanged, so a boss starts out
  // walking; 500 is a marker that any restart would overwrite.
  towerBoss.stateAt = 500;
  onTowerBoss({{"x", 60}, {"y", 90}, {"st", "walk"}, {"mobs", {{{"k", "M1"}, {"d", true}, {"x", 3}}, 5}}});
  EXPECT_EQ(towerBoss.startX, 40);
  EXPECT_EQ(towerBoss.startY, 80);
  EXPECT_EQ(towerBoss.x, 60);
  EXPECT_EQ(towerBoss.stateAt, 500u);  // the same state keeps its start
  ASSERT_EQ(towerBoss.mobs.size(), 2u);
  EXPECT_EQ(towerBoss.mobs[0].kind, "M1");
  EXPECT_TRUE(towerBoss.mobs[0].dead);
  EXPECT_EQ(towerBoss.mobs[1].facing, "Down");
  // With no "mobs" member the escort empties rather than carrying over.
  onTowerBoss({{"st", "attack"}, {"hp", "x"}});
  EXPECT_EQ(towerBoss.stateAt, 0u);
  EXPECT_EQ(towerBoss.state, "attack");
  EXPECT_EQ(towerBoss.hp, 0);  // a mistyped member takes its default
  EXPECT_TRUE(towerBoss.mobs.empty());
}

TEST_F(TowerBossTest, TheEscortIsBounded) {
  // Empty objects count as mobs, so only the limit can shorten this list.
  onTowerBoss({{"mobs", json(std::vector<json>(kTowerMobsMax + 50, json::object()))}});
  EXPECT_EQ(towerBoss.mobs.size(), kTowerMobsMax);
}

}  // namespace
