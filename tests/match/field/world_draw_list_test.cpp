// The world pass's draw list and fades, and the small rules of the player
// forms and mode layers that decide a frame or a position.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match/match_support.h"

namespace zt {
namespace {

class WorldDrawListTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    W = World{};
    W.grid.assign(13, std::vector<int32_t>(15, 0));
  }
};

// The entries of row 5 sort as item, still bomb, players, map object. The flying bomb comes after
// them although its row is 0.
TEST_F(WorldDrawListTest, SameRowOrderAndFlyingBombLast) {
  omapState = OmapState{};
  omapState.active = true;
  omapState.tileNames = {"O/Tile07/Herb"};
  MapObject herb;
  herb.col = 3, herb.row = 5, herb.kind = 'P';
  omapState.omapObjects = {herb};
  Bomb flying;
  flying.col = 1, flying.row = 0, flying.flying = true;
  Bomb still;
  still.col = 4, still.row = 5;
  W.bombs = {flying, still};
  Pl a, b;
  // 220 and 239 are both in row 5, which spans 200 to 239, so a player standing low in his cell
  // still belongs to it.
  a.id = "a", a.drawY = 5 * 40 + 20;
  b.id = "b", b.drawY = 5 * 40 + 39;
  W.players = {a, b};
  MapItem item;
  item.col = 6, item.row = 5;
  W.items = {item};
  std::vector<DrawEntry> list = buildDrawList();
  sortDrawList(list);
  std::vector<std::pair<int, int>> order;
  for (const DrawEntry& e : list) order.push_back({e.kind, e.index});
  const std::vector<std::pair<int, int>> want{{kDrawItem, 0},   {kDrawBomb, 1},   {kDrawPlayer, 0},
                                              {kDrawPlayer, 1}, {kDrawObject, 0}, {kDrawBomb, 0}};
  EXPECT_EQ(order, want);
  EXPECT_FLOAT_EQ(list[0].key, 233.f);
  EXPECT_FLOAT_EQ(list[1].key, 240.3f);
}

TEST_F(WorldDrawListTest, BlocksOnlyInTheWindowAndSealPlayerOverHisRow) {
  omapState = OmapState{};
  W.grid[2][3] = 1;
  W.grid[2][4] = 2;
  W.grid[12][14] = 1;
  // The block at row 12, column 14 lies outside both ranges and stays out of the list, which
  // leaves four entries.
  worldView.c0 = 0, worldView.c1 = 10, worldView.r0 = 0, worldView.r1 = 10;
  bossSeal.active = true;
  bossSeal.sid = "seal";
  Pl seal, other;
  seal.id = "seal", seal.drawY = 100;
  other.id = "other", other.drawY = 100;
  // The seal player comes first here and has the same drawY as the other, so only the seal rule
  // can put him last.
  W.players = {seal, other};
  std::vector<DrawEntry> list = buildDrawList();
  sortDrawList(list);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].kind, kDrawBlock);
  EXPECT_EQ(list[1].kind, kDrawBox);
  EXPECT_EQ(list[2].index, 1) << "the seal player is drawn after the others of his row";
  EXPECT_EQ(list[3].index, 0);
}

TEST_F(WorldDrawListTest, VanishedItemFadesFrom63To2) {
  EXPECT_EQ(vanishAlpha(0), 63);
  EXPECT_EQ(vanishAlpha(29), 63);
  EXPECT_EQ(vanishAlpha(720), 2);
  EXPECT_EQ(vanishAlpha(751), 0);
}

TEST_F(WorldDrawListTest, PlayerFormRules) {
  EXPECT_EQ(hedgehogFaintFrame(0), 0);
  EXPECT_EQ(hedgehogFaintFrame(419), 4);
  EXPECT_EQ(hedgehogFaintFrame(420), 5);
  EXPECT_EQ(hedgehogFaintFrame(60000), 13);
  EXPECT_EQ(sealGaugeWidth(100, 100), 86);
  EXPECT_EQ(sealGaugeWidth(0, 100), 0);
  // 0.86 px still shows as 1, so a nearly empty gauge differs from an empty one.
  EXPECT_EQ(sealGaugeWidth(1, 100), 1);
  EXPECT_EQ(sealGaugeWidth(50, 100), 43);
  EXPECT_FLOAT_EQ(-65.5f + zombieBoosterShift("Up"), -65.5f);
  EXPECT_FLOAT_EQ(-65.5f + zombieBoosterShift("Right"), -55.5f);
  EXPECT_FLOAT_EQ(-65.5f + zombieBoosterShift("Left"), -75.5f);
  EXPECT_EQ(comboDigits(12345), "2345");
  EXPECT_EQ(comboDigits(7), "7");
  EXPECT_EQ(comboDigits(-12345), "2345");
  // The magnitude of INT32_MIN, 2147483648, does not fit an int32_t, so a plain negation would
  // overflow; its last four digits are expected all the same.
  EXPECT_EQ(comboDigits(INT32_MIN), "3648");
  EXPECT_EQ(comboDigits(INT32_MAX), "3647");
  // A reward pop rises for 300 ms, then sinks (never below -20) and fades to 5.
  struct Lift {
    uint32_t t;
    int h, alpha;
  };
  // From 10 to 55 in 270 ms is 5 px per 30 ms; at 300 ms the sinking has begun with 54.
  for (const Lift& c : {Lift{0, 10, 255}, Lift{270, 55, 255}, Lift{300, 54, 255}, Lift{1079, -20, 5}}) {
    int h = 0, alpha = 0;
    rewardPopLift(c.t, h, alpha);
    EXPECT_EQ(h, c.h) << c.t;
    EXPECT_EQ(alpha, c.alpha) << c.t;
  }
}

TEST_F(WorldDrawListTest, TimelinesHoldOrLoop) {
  // Each pair is a frame and its length in ticks. A length of 0 counts as one tick, so the total
  // is 2 + 2 + 1 = 5: looping, tick 6 becomes tick 1 and shows frame 0, where a total of 4 would
  // give frame 1.
  const nlohmann::json tl = nlohmann::json::parse("[[0,2],[1,2],[2,0]]");  // total 5
  EXPECT_EQ(timelineFrameAt(tl, 1, false), 0);
  EXPECT_EQ(timelineFrameAt(tl, 3, false), 1);
  EXPECT_EQ(timelineFrameAt(tl, 4, false), 2);
  EXPECT_EQ(timelineFrameAt(tl, 40, false), 2) << "a held timeline keeps its last frame";
  EXPECT_EQ(timelineFrameAt(tl, 6, true), 0) << "a looping one starts over";
  // Without entries there is no frame to show and no total to loop over, hence -1.
  EXPECT_EQ(timelineFrameAt(nlohmann::json::array(), 3, true), -1);
  EXPECT_FLOAT_EQ(eggDropLift(0), 200);
  EXPECT_FLOAT_EQ(eggDropLift(19), 10);
  EXPECT_FLOAT_EQ(eggDropLift(20), 0) << "the egg lands at 20 ticks";
}

TEST_F(WorldDrawListTest, LayerRules) {
  EXPECT_EQ(bulaDotAdjustSheet('2'), "V/Character/bula_aniLayerAdjust");
  EXPECT_EQ(bulaDotAdjustSheet('1'), "V/Character/bula_aniLayerAdjust#c5");
  EXPECT_EQ(bulaDotAdjustSheet('3'), "V/Character/bula_aniLayerAdjust#c1");
  EXPECT_EQ(snowArrowFrame(2, 14 * 30), 10);
  EXPECT_EQ(snowArrowFrame(0, 0), 12);
  // A radar bomb of power 2 beside a wall: its cell, then each way until the wall.
  W.grid[5][6] = 1;
  Bomb b;
  b.col = 5, b.row = 5, b.pw = 2;
  std::vector<CellPos> cells;
  radarMarkedCells(b, cells);
  std::vector<std::pair<int, int>> got;
  for (const CellPos& c : cells) got.push_back({c.col, c.row});
  // The wall is at row 5, column 6, so the walk to the right adds nothing, not even the wall's own
  // cell; left, up and down add two cells each.
  const std::vector<std::pair<int, int>> want{{5, 5}, {4, 5}, {3, 5}, {5, 4}, {5, 3}, {5, 6}, {5, 7}};
  EXPECT_EQ(got, want);
  // At the map's edge the walk stops too.
  Bomb corner;
  corner.col = 0, corner.row = 0, corner.pw = 1;
  cells.clear();
  radarMarkedCells(corner, cells);
  // Its own cell, one to the right and one below; left and up leave the map.
  EXPECT_EQ(cells.size(), 3u);
}

}  // namespace
}  // namespace zt
