// The rest of a "state": the match clock, bombs, fire, items and their
// pickups, traps, broken blocks and the grid.
#include <gtest/gtest.h>

#include "gfx/gfx.h"
#include "match/match_support.h"

namespace {

using zt::MatchTest;

class StateWorld : public MatchTest {};

TEST_F(StateWorld, HurryUpStartsOnceWhenTheClockEntersItsLastTenSeconds) {
  omapState.name = "ConfusedFight03";
  gfx.musicName = "ConfusedFight";
  auto tl = [](int v) { state({{"tl", v}}); };
  tl(12);
  tl(11);
  EXPECT_EQ(startFx, -1);
  EXPECT_EQ(gfx.musicName, "ConfusedFight");
  partBanner = stageClearBanner = true;
  at(100500);
  tl(10);
  EXPECT_EQ(startFx, 1);
  EXPECT_EQ(startFxT, 100500u);
  EXPECT_EQ(startFxN, 1);
  EXPECT_FALSE(partBanner);
  EXPECT_FALSE(stageClearBanner);
  EXPECT_EQ(gfx.musicName, "ConfusedFight_Fast");
  EXPECT_EQ(W.timeLeft, 10);

  startFx = -1;
  gfx.musicName = "other";
  tl(9);
  tl(8);
  EXPECT_EQ(startFx, -1);
  EXPECT_EQ(gfx.musicName, "other");

  // The first clock of a match may already be short.
  W = World();
  tl(5);
  EXPECT_EQ(startFx, -1);
  EXPECT_EQ(W.timeLeft, 5);
  // On other maps the banner starts but the music stays.
  omapState.name = "Village01";
  W.timeLeft = 30;
  tl(3);
  EXPECT_EQ(startFx, 1);
  EXPECT_EQ(gfx.musicName, "other");
  // A clock that is no number changes nothing.
  state({{"tl", "7"}});
  EXPECT_EQ(W.timeLeft, 3);
}

TEST_F(StateWorld, BombsWithTheirHistoriesAndRemoteIds) {
  remoteUseTicks = 99000;
  state({{"ts", 50.0},
         {"bombs",
          {{{"c", 3}, {"r", 4}, {"id", 7}, {"x", 130.5}, {"y", 170.0}, {"kc", 5}, {"kr", 4}, {"st", {"x", "me"}}},
           {{"c", 6}, {"r", 2}, {"id", 8}, {"ft", 0.25}, {"fc", 1}, {"fr", 2}, {"kc", 9}},
           {{"c", 1}, {"r", 1}, {"id", 9}, {"rm", 1}, {"st", {"me"}}, {"spt", 0.2}, {"spx", 4}, {"spy", 5}},
           {{"c", 2}, {"r", 2}, {"id", 10}, {"rm", 1}, {"st", {"a"}}},
           17}}});
  ASSERT_EQ(W.bombs.size(), 4u);
  const Bomb& moving = W.bombs[0];
  EXPECT_TRUE(moving.hasPx);
  EXPECT_EQ(moving.px, 130.5f);
  EXPECT_EQ(moving.kc, 5);
  EXPECT_TRUE(moving.mine);
  EXPECT_TRUE(W.bombs[1].flying);
  EXPECT_EQ(W.bombs[1].kc, -1);  // a kick target only with a pixel position
  EXPECT_EQ(W.bombs[2].spAt, 100000u - 200u);
  EXPECT_EQ(W.bombs[2].spx, 4);
  ASSERT_EQ(posHist["b7"].size(), 1u);
  EXPECT_EQ(posHist["b7"][0].t, 50.0);
  EXPECT_EQ(posHist["f8"][0].z, 0.25f);
  EXPECT_EQ(remoteBombIds, std::set<int64_t>{9});

  // Out of the remote's window nothing joins.
  remoteBombIds.clear();
  at(100500);
  state({{"bombs", {{{"id", 11}, {"rm", 1}, {"st", {"me"}}}}}});
  EXPECT_TRUE(remoteBombIds.empty());
}

TEST_F(StateWorld, FireItemsAndTrapsWithTheirDefaultsAndShapes) {
  state({{"blasts", {{{"c", 1}, {"r", 2}}, {{"c", 3}, {"r", 4}, {"k", 0}, {"d", 6}, {"t", 0.1}, {"nt", 1}}, "x"}},
         {"items",
          {{{"c", 1}, {"r", 1}, {"fx", {10, 20}}, {"ex", {1}}, {"hw", 99}},
           {{"c", 2}, {"r", 1}, {"kind", 33}, {"fx", {10, 20, 200}}, {"ex", {2, 5}}, {"hw", -4}}}},
         {"traps", {{1, 2, "net"}, {3, 4, "web", "a"}, {5, 6, 7, nullptr, "h"}, "bad"}}});
  ASSERT_EQ(W.blasts.size(), 2u);
  EXPECT_EQ(W.blasts[0].t, 0.3f);
  EXPECT_EQ(W.blasts[0].k, -1);
  EXPECT_EQ(W.blasts[1].k, 0);
  EXPECT_EQ(W.blasts[1].d, 6);
  EXPECT_TRUE(W.blasts[1].nt);
  ASSERT_EQ(W.items.size(), 2u);
  EXPECT_EQ(W.items[0].kind, 1);
  EXPECT_EQ(W.items[0].delay, -1);  // "fx" needs three values
  EXPECT_EQ(W.items[0].state, 0);   // "ex" needs two
  EXPECT_EQ(W.items[0].hw, 60);
  EXPECT_EQ(W.items[1].delay, 200);
  EXPECT_EQ(W.items[1].state, 2);
  EXPECT_EQ(W.items[1].stateT1, 5);
  EXPECT_EQ(W.items[1].hw, 0);
  ASSERT_EQ(W.traps.size(), 2u);  // three values are too few
  EXPECT_EQ(W.traps[0].kind, "web");
  EXPECT_EQ(W.traps[0].owner, "a");
  EXPECT_EQ(W.traps[1].kind, "");
  EXPECT_EQ(W.traps[1].variant, "h");
}

// A state of 4 MB, its lists filled with entries that differ only in their
// cell: each is read no further than a state frame carries, whatever the
// field's size.
TEST_F(StateWorld, EachListOfA4MbStateHoldsWhatAStateFrameCarries) {
  const json entries[] = {{{"c", 3}, {"r", 4}, {"id", 7}, {"x", 130.5}, {"y", 170.0}},
                          {{"c", 1}, {"r", 2}, {"k", 0}, {"d", 6}, {"t", 0.1}},
                          {{"c", 1}, {"r", 1}, {"kind", 33}, {"fx", {10, 20, 200}}},
                          {1, 2, "web", "a"}};
  json big = json::object();
  const char* lists[] = {"bombs", "blasts", "items", "traps"};
  for (size_t k = 0; k < std::size(lists); ++k) {
    json& list = big[lists[k]] = json::array();
    const size_t copies = (1u << 20) / entries[k].dump().size();
    for (size_t i = 0; i < copies; ++i) {
      json e = entries[k];
      if (e.is_object()) e["c"] = i % 256, e["r"] = i / 256 % 256;
      list.push_back(e);
    }
  }
  ASSERT_GE(big.dump().size(), 3u << 20);
  const auto sizes = [] { return std::vector<size_t>{W.bombs.size(), W.blasts.size(), W.items.size(), W.traps.size()}; };
  const std::vector<size_t> carried{512, 4096, 512, 256};
  state(big);
  EXPECT_EQ(sizes(), carried);
  W.grid.assign(13, std::vector<int32_t>(15, 0));
  state(big);
  EXPECT_EQ(sizes(), carried);
  // A state's own few entries are all read.
  state({{"bombs", {entries[0], entries[0]}}, {"items", {entries[2]}}});
  EXPECT_EQ(W.bombs.size(), 2u);
  EXPECT_EQ(W.items.size(), 1u);
}

// A chain of bombs on a 15 x 13 field: its crossing arms list cells many
// times over, more pieces than the field has cells. Each piece is kept
// once, the piece after them too, and the player standing in it is in fire.
TEST_F(StateWorld, FireListedPastTheFieldsCellsIsKeptAndFelt) {
  W.grid.assign(13, std::vector<int32_t>(15, 0));
  json blasts = json::array();
  for (int i = 0; i < 15 * 13 + 5; ++i) blasts.push_back({{"c", i % 3}, {"r", 0}, {"k", 1}, {"d", i % 4}, {"t", 0.5}});
  blasts.push_back({{"c", 5}, {"r", 5}, {"k", 2}, {"d", 1}, {"t", 0.5}});
  state({{"blasts", blasts}});
  ASSERT_EQ(W.blasts.size(), 3u * 4 + 1);
  EXPECT_EQ(W.blasts.back().col, 5);
  EXPECT_EQ(W.blasts.back().row, 5);
  EXPECT_TRUE(fireHitTest(5 * 40 + 20, 5 * 40 + 10));
  EXPECT_FALSE(fireHitTest(9 * 40 + 20, 9 * 40 + 10));
}

// Pieces listed twice (same cell, kind and direction): each is kept once,
// and the fire hurts where and while the whole list did, tick by tick.
TEST_F(StateWorld, APieceListedTwiceIsKeptOnceAndHurtsAsTheListDid) {
  struct Listing {
    int k, d;
    float t;
    bool nt;
  };
  struct Case {
    const char* name;
    std::vector<Listing> list;
    size_t kept;
  };
  const Case cases[] = {
      {"twice, the later longer", {{1, 0, 0.3f, false}, {1, 0, 1.0f, false}}, 1},
      {"twice, the earlier longer", {{1, 0, 1.0f, false}, {1, 0, 0.4f, false}}, 1},
      {"harmless longer than harmful", {{2, 3, 1.2f, true}, {2, 3, 0.5f, false}}, 1},
      {"harmful longer than harmless", {{2, 3, 0.6f, false}, {2, 3, 1.5f, true}}, 1},
      {"both harmless", {{0, 0, 0.9f, true}, {0, 0, 0.9f, true}}, 1},
      {"a centre's direction tells nothing", {{0, 1, 0.5f, false}, {0, 3, 0.8f, false}}, 1},
      {"directions of an arm differ", {{1, 0, 0.5f, false}, {1, 2, 0.8f, true}}, 2},
      {"directions past four wrap", {{2, 1, 0.5f, false}, {2, 5, 0.8f, false}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // What the fire felt like tick by tick, every listing kept.
    std::vector<Blast> whole;
    json sent = json::array();
    for (const Listing& l : c.list) {
      Blast b;
      b.col = 4, b.row = 3, b.k = l.k, b.d = l.d, b.t = l.t, b.nt = l.nt;
      whole.push_back(b);
      sent.push_back({{"c", 4}, {"r", 3}, {"k", l.k}, {"d", l.d}, {"t", l.t}, {"nt", l.nt ? 1 : 0}});
    }
    const auto felt = [] {
      std::vector<bool> out;
      for (int tick = 0; tick < 20; ++tick) {
        out.push_back(fireHitTest(4 * 40 + 20, 3 * 40 + 10));
        blastsTick(0.1f);
      }
      return out;
    };
    W.blasts = whole;
    const std::vector<bool> expected = felt();
    state({{"blasts", sent}});
    EXPECT_EQ(W.blasts.size(), c.kept);
    EXPECT_EQ(felt(), expected);
  }
  // The later of two listings of a piece is the one drawn; other cells keep theirs.
  state({{"blasts", {{{"c", 1}, {"r", 1}, {"k", 1}, {"t", 0.5}, {"sk", "a"}},
                     {{"c", 2}, {"r", 1}, {"k", 1}, {"t", 0.5}},
                     {{"c", 1}, {"r", 1}, {"k", 1}, {"t", 0.5}, {"sk", "b"}}}}});
  ASSERT_EQ(W.blasts.size(), 2u);
  EXPECT_EQ(W.blasts[0].col, 2);
  EXPECT_EQ(W.blasts[1].skin, "b");
}

// A cell holds one item and one bomb at rest: of two listed on one cell the
// later is kept; a bomb in flight over a cell is a bomb of its own.
TEST_F(StateWorld, ACellKeepsTheLastItemAndBombListedOnIt) {
  state({{"items", {{{"c", 2}, {"r", 2}, {"kind", 3}}, {{"c", 5}, {"r", 2}, {"kind", 4}}, {{"c", 2}, {"r", 2}, {"kind", 7}}}},
         {"bombs",
          {{{"c", 1}, {"r", 1}, {"id", 1}},
           {{"c", 1}, {"r", 1}, {"id", 2}, {"x", 60.0}, {"y", 60.0}},
           {{"c", 1}, {"r", 1}, {"id", 3}},
           {{"c", 6}, {"r", 1}, {"id", 4}}}}});
  ASSERT_EQ(W.items.size(), 2u);
  EXPECT_EQ(W.items[0].col, 5);
  EXPECT_EQ(W.items[1].kind, 7);
  std::vector<int64_t> ids;
  for (const Bomb& b : W.bombs) ids.push_back(b.id);
  EXPECT_EQ(ids, (std::vector<int64_t>{2, 3, 4}));
}

TEST_F(StateWorld, AVanishedCollectableUnderAPlayerIsTaken) {
  struct Case {
    int kind;
    float dx, dy;
    bool taken;
  };
  const Case cases[] = {{35, 31, 0, true},  {35, 32, 0, false}, {35, 0, -31.5f, true}, {90, 0, 0, true},
                        {40, 0, 0, false}, {29, 0, 0, false},  {68, 10, 10, true}};
  for (const Case& c : cases) {
    W = World();
    itemTakenFx.clear();
    json item = {{"c", 3}, {"r", 2}, {"kind", c.kind}};
    state({{"items", {item}}, {"players", {{{"id", "a"}}}}});
    W.players[0].drawX = 3 * 40 + 20 + c.dx;
    W.players[0].drawY = 2 * 40 + 20 + c.dy;
    // The player stays where the scene drew him; the item is gone.
    float dx = W.players[0].drawX, dy = W.players[0].drawY;
    state({{"items", json::array()}, {"players", {{{"id", "a"}, {"x", dx}, {"y", dy}}}}});
    EXPECT_EQ(itemTakenFx.size(), c.taken ? 1u : 0u) << c.kind << " " << c.dx << " " << c.dy;
  }
  // Nobody takes an item from a dead player's cell, nor one still lying there.
  W = World();
  itemTakenFx.clear();
  state({{"items", {{{"c", 0}, {"r", 0}, {"kind", 33}}}}, {"players", {{{"id", "a"}, {"x", 20.0}, {"y", 20.0}}}}});
  state({{"items", {{{"c", 0}, {"r", 0}, {"kind", 33}}}}, {"players", {{{"id", "a"}, {"x", 20.0}, {"y", 20.0}}}}});
  state({{"players", {{{"id", "a"}, {"x", 20.0}, {"y", 20.0}, {"dead", true}}}}});
  EXPECT_TRUE(itemTakenFx.empty());
}

TEST_F(StateWorld, BrokenBlocksAreStampedThenTheGridIsReplaced) {
  W.grid = {{2, 2, 0}, {1, 2, 2}};
  state({{"grid", {{0, 2, 0}, {1, "0", 0}}}});
  EXPECT_EQ(blockBreakAt.size(), 2u);
  EXPECT_EQ(blockBreakAt.at({0, 0}), 100000u);
  EXPECT_EQ(blockBreakAt.at({2, 1}), 100000u);
  EXPECT_EQ(W.grid, (std::vector<std::vector<int32_t>>{{0, 2, 0}, {1, 0, 0}}));
  // A state without "grid" leaves it.
  state(json::object());
  EXPECT_EQ(W.grid.size(), 2u);

  // At 301 entries the ones older than three seconds go.
  blockBreakAt.clear();
  for (int c = 0; c < 299; ++c) blockBreakAt[{c, 50}] = 96000;
  blockBreakAt[{0, 60}] = 97000;
  W.grid = {{2, 2}};
  state({{"grid", {{0, 2}}}});
  EXPECT_EQ(blockBreakAt.size(), 2u);
  EXPECT_TRUE(blockBreakAt.count({0, 60}));
  EXPECT_TRUE(blockBreakAt.count({0, 0}));
  // At 300 nothing is trimmed.
  for (int c = 0; c < 298; ++c) blockBreakAt[{c, 50}] = 90000;
  W.grid = {{2, 2}};
  state({{"grid", {{2, 2}}}});
  EXPECT_EQ(blockBreakAt.size(), 300u);
}

TEST_F(StateWorld, TheClockAndLinkTimersOfEveryState) {
  relinkAt = 5;
  at(100000);
  state({{"ts", 99.5}});
  EXPECT_EQ(lastStateAt, 100000u);
  EXPECT_EQ(relinkAt, 0u);
  EXPECT_EQ(serverTs, 99.5);
  EXPECT_TRUE(interpOn);
  EXPECT_DOUBLE_EQ(clockOffset, 100.0 - 99.5);
  // Without "ts" the receive time stands in: an offset of 0, and serverTs stays.
  state(json::object());
  EXPECT_EQ(serverTs, 99.5);
  EXPECT_DOUBLE_EQ(clockOffset, 0.0);
  at(0);
  state(json::object());
  EXPECT_EQ(lastStateAt, 1u);  // never 0, which means "no state yet"
}

}  // namespace
