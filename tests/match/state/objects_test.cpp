// The object map and the item animation states: loading, the changes a
// state carries, broken-block animations and the appear and vanish times.
#include <gtest/gtest.h>

#include "match/match_support.h"

namespace {

using zt::MatchTest;

class Objects : public MatchTest {};

json omapMsg(json omap) { return {{"omap", std::move(omap)}}; }

TEST_F(Objects, LoadingTheObjectMap) {
  onObjectMap(omapMsg({{"g", {{1, 2}, {3, "x"}, 5}},
                       {"name", "Pirate01"},
                       {"bgm", "Sea"},
                       {"o", {{1, 2, 0, "B"}, {1, 2, 5, "B"}, {1, 2, 0, ""}, {1, 2, -1, "P"}, {1, 2}}},
                       {"pa", {{2, 3, 1, 2, 3, 4, 5}, {2, 3, 9, 9, 9, 9}}},
                       {"cv", {{4, 5, 0, 2}}}}));
  // Without "t" there is nothing to draw the layer with: inactive, the name kept.
  EXPECT_FALSE(omapState.active);
  EXPECT_EQ(omapState.name, "Pirate01");
  EXPECT_EQ(omapState.bgm, "Sea");
  EXPECT_EQ(omapState.tileGrid, (std::vector<std::vector<int32_t>>{{1, 2}, {3, 0}, {}}));
  EXPECT_TRUE(omapState.omapObjects.empty());  // no names to index
  EXPECT_EQ(omapState.edgeMap.size(), 1u);
  EXPECT_EQ(omapState.edgeMap.at({3, 2}), (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(omapState.flowMap.at({5, 4}), 2);

  onObjectMap(omapMsg({{"t", {"O/A", 7, "O/B"}},
                       {"g", {{0}}},
                       {"o", {{1, 2, 0, "Box"}, {1, 2, 3, "B"}, {1, 2, 2, ""}, {3, 4, 2, "Spin"}}}}));
  EXPECT_TRUE(omapState.active);
  EXPECT_EQ(omapState.tileNames, (std::vector<std::string>{"O/A", "", "O/B"}));
  ASSERT_EQ(omapState.omapObjects.size(), 2u);
  EXPECT_EQ(omapState.omapObjects[0].kind, 'B');
  EXPECT_EQ(omapState.omapObjects[0].row, 1);
  EXPECT_EQ(omapState.omapObjects[0].col, 2);
  EXPECT_EQ(omapState.omapObjects[1].kind, 'S');
  EXPECT_EQ(omapState.omapObjects[1].animRow, -1);
  EXPECT_TRUE(omapState.omapObjects[1].animLoop);

  // A message without an object map leaves an empty record.
  omapState.tileAnim["O/A"] = {1, 2};
  onObjectMap(json::object());
  EXPECT_TRUE(omapState.tileNames.empty());
  EXPECT_TRUE(omapState.tileAnim.empty());
}

TEST_F(Objects, StateChangesMoveRetagAndPopObjects) {
  onObjectMap(omapMsg({{"t", {"O/A", "O/B"}},
                       {"g", {{0}}},
                       {"o", {{2, 1, 0, "B"}, {2, 1, 1, "B"}, {2, 1, 0, "P"}, {2, 1, 0, "F"}, {0, 0, 0, "S"}}},
                       {"pa", {{2, 1, 1, 1, 1, 1, 1}}}}));
  at(100300);
  state({{"mv", {{1, 2, 3, 2}, {1, 2}, {"1", "2", 5, 5}}},
         {"pb", {{1, 2}, {0}}},
         {"bh", {{3, 2, "O/C"}, {1, 2, "O/B"}, {1, 2, 7}, {3, 2}}}});
  const auto& objs = omapState.omapObjects;
  ASSERT_EQ(objs.size(), 4u);  // the 'P' at (1, 2) is gone, the 'F' stays
  // Only the first block object of the cell moved.
  EXPECT_EQ(objs[0].col, 3);
  EXPECT_EQ(objs[0].offX, -80);
  EXPECT_EQ(objs[0].offY, 0);
  EXPECT_EQ(objs[0].movedAt, 100300u);
  EXPECT_EQ(objs[1].col, 1);
  EXPECT_EQ(objs[1].movedAt, 0u);
  EXPECT_EQ(objs[2].kind, 'F');
  EXPECT_EQ(objs[3].kind, 'S');
  EXPECT_TRUE(omapState.edgeMap.empty());
  // A new sheet name is appended; a known one is found.
  EXPECT_EQ(omapState.tileNames, (std::vector<std::string>{"O/A", "O/B", "O/C"}));
  EXPECT_EQ(objs[0].type, 2);
  EXPECT_EQ(objs[1].type, 1);
}

TEST_F(Objects, ABlockThatBreaksPlaysItsBrokenRowWhenItHasOne) {
  omapAnimLoaded = true;
  omapAnimDoc = {{"O/Box", {{"Default"}, {"broken", 1}}}, {"O/Plain", {{"Default"}}}};
  onObjectMap(omapMsg({{"t", {"O/Box#x", "O/Plain"}},
                       {"g", {{0}}},
                       {"o", {{0, 0, 0, "B"}, {0, 1, 1, "B"}, {1, 0, 0, "B"}, {1, 1, 0, "B"}}}}));
  W.grid = {{2, 2}, {2, 2}};
  state({{"grid", {{0, 0}, {2}}}});
  ASSERT_EQ(brokenAnims.size(), 1u);
  EXPECT_EQ(brokenAnims[0].sheet, "O/Box#x");
  EXPECT_EQ(brokenAnims[0].col, 0);
  EXPECT_EQ(brokenAnims[0].row, 0);
  EXPECT_FALSE(brokenAnims[0].done);
  // A retagged object whose index lies past the names is not looked up.
  omapState.omapObjects[0].type = 9;
  W.grid = {{2}};
  state({{"grid", {{0}}}});
  EXPECT_EQ(brokenAnims.size(), 1u);

  EXPECT_EQ(rowIndexByName(omapAnimDoc["O/Box"], "Broken"), 1);
  EXPECT_EQ(rowIndexByName(omapAnimDoc["O/Box"], "Brok"), -1);
  EXPECT_EQ(rowIndexByName(json::array({7, json::array({3})}), "x"), -1);
  EXPECT_EQ(omapAnim("O/Nope"), nullptr);
}

TEST_F(Objects, ItemsAppearBackDatedAndVanishAfterState2) {
  auto items = [](json list) { state({{"items", std::move(list)}}); };
  json a = {{"c", 1}, {"r", 1}, {"kind", 3}};
  json b = {{"c", 2}, {"r", 1}, {"kind", 3}, {"ex", {2, 100, 200}}};
  items({a, b});
  MapItem ia;
  ia.col = 1;
  ia.row = 1;
  ia.kind = 3;
  const ObjState& first = objStates.at(objKey(ia));
  EXPECT_EQ(first.appearAt, 100000u - 600000u);
  EXPECT_TRUE(first.initial);
  EXPECT_EQ(objKey(W.items[1]), (int64_t{3} << 32) + (2 << 16) + 1);
  EXPECT_EQ(objStates.at(objKey(W.items[1])).state, 2);
  EXPECT_EQ(objStates.at(objKey(W.items[1])).stateT2At, 100200u);

  at(101000);
  json later = {{"c", 5}, {"r", 5}, {"kind", 4}, {"ex", {1, 0}}};
  json flying = {{"c", 6}, {"r", 5}, {"kind", 4}, {"fx", {0, 0, 200}}};
  items({a, later, flying});
  EXPECT_EQ(objStates.at(objKey(W.items[0])).appearAt, 100000u - 600000u);  // kept
  EXPECT_EQ(objStates.at(objKey(W.items[1])).appearAt, 101000u);
  EXPECT_FALSE(objStates.at(objKey(W.items[1])).initial);
  const ObjState& fly = objStates.at(objKey(W.items[2]));
  EXPECT_EQ(fly.appearAt, 101000u - 550u);
  EXPECT_TRUE(fly.flying);
  EXPECT_EQ(fly.hw, 10);
  ASSERT_EQ(vanishList.size(), 1u);  // b left in state 2
  EXPECT_EQ(vanishList[0].key, objKey(W.items[0]) + (1 << 16));
  EXPECT_EQ(vanishList[0].tick, 101000u);

  // One in state 1 leaves quietly.
  items({a});
  EXPECT_EQ(vanishList.size(), 1u);
}

}  // namespace
