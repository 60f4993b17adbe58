// Visibility rules, map items, bombs and fire.
#include "match/match.h"

#include "match/figure_fixture.h"

namespace zt {
namespace {

const SDL_Color kItemRed{220, 30, 30, 255};

class ItemsDrawTest : public FigureTest {
 protected:
  static Pl player(const std::string& id, int team, float x = 100, float y = 100) {
    Pl p;
    p.id = id;
    p.team = team;
    p.drawX = x;
    p.drawY = y;
    return p;
  }
};

TEST_F(ItemsDrawTest, HiddenPlayersByModeAndSide) {
  W.players = {player("me", 1), player("mate", 1), player("foe", 2)};
  W.players[1].hid = W.players[2].hid = true;
  W.mode = "TEAM";
  EXPECT_FALSE(isHiddenFromMe(W.players[1]));
  EXPECT_TRUE(isHiddenFromMe(W.players[2]));
  W.mode = "RABB";  // a free mode that is not a core mode: hidden from all but itself
  EXPECT_TRUE(isHiddenFromMe(W.players[1]));
  W.players[0].hid = true;
  EXPECT_FALSE(isHiddenFromMe(W.players[0]));
  W.players[2].hid = false;
  W.players[2].tg = true;
  EXPECT_TRUE(isHiddenFromMe(W.players[2]));
}

TEST_F(ItemsDrawTest, FogAndCoverConceal) {
  W.players = {player("me", 1), player("z0", 2, 100, 100), player("z1", 2, 100, 100)};
  sightFog.active = true;
  sightFog.fogW = sightFog.fogH = 40;
  sightFog.fogLit.assign(1600, 0);
  bossZomb.zs = {{"me", 2}, {"z1", 1}};
  EXPECT_TRUE(isObscured(W.players[1]));   // stage 0 in the dark, seen by a zombie
  EXPECT_FALSE(isObscured(W.players[2]));  // stage 1: never fog-concealed from a zombie
  bossZomb.zs["me"] = 0;
  EXPECT_FALSE(isObscured(W.players[1]));  // one stage-0 player to another
  sightFog.active = false;
  omapState.edgeMap[{2, 2}] = {0, 0, 0, 4, 0};
  EXPECT_TRUE(isObscured(W.players[1]));
  W.players[1].ride = "owl";
  EXPECT_FALSE(isObscured(W.players[1]));
  W.players[1].ride.clear();
  W.players[1].jump = 0.2f;
  EXPECT_FALSE(isObscured(W.players[1]));
  omapState.edgeMap[{2, 2}] = {0, 0, 0, 3, 0};
  W.players[1].jump = 0;
  EXPECT_FALSE(isObscured(W.players[1]));
  EXPECT_EQ(coverFlagsAt(2, 2), 3);
  EXPECT_EQ(coverFlagsAt(7, 7), 0);
}

TEST_F(ItemsDrawTest, SpinFrameEndsAfter1230Ms) {
  Pl p = player("s", 0);
  EXPECT_EQ(jumpFrameOf(p), -1);
  at(200000);
  spinAt["s"] = 200000 - 1229;
  EXPECT_EQ(jumpFrameOf(p), 40);
  spinAt["s"] = 200000 - 1230;
  EXPECT_EQ(jumpFrameOf(p), -1);
  EXPECT_EQ(spinAt.count("s"), 0u);
}

TEST_F(ItemsDrawTest, ItemsWaitPopAndBlink) {
  loadSheets({{"Item/ItemBomb", 30, 30, {kItemRed}}});
  MapItem it;
  it.col = 2;
  it.row = 3;
  it.kind = 1;
  ObjState& s = objStates[objKey(it)];
  s.appearAt = 200000;
  s.hw = 10;
  at(200290);
  drawMapItem(it, 0, 0, false);
  EXPECT_FALSE(is(100, 140, kItemRed));  // still in its 300 ms delay
  EXPECT_FALSE(s.popped);
  at(200300);
  drawMapItem(it, 0, 0, true);
  EXPECT_FALSE(s.popped);  // the shadow pass plays nothing
  drawMapItem(it, 0, 0, false);
  EXPECT_TRUE(s.popped);
  EXPECT_TRUE(is(100, 153, kItemRed));    // a sixth of its size at the tile's bottom centre
  EXPECT_FALSE(is(100, 140, kItemRed));
  at(200450);
  clear();
  drawMapItem(it, 0, 0, false);
  EXPECT_TRUE(is(100, 140, kItemRed));    // full size
  // Blinking out: 170 with 3 s left, then 50 and 170 in turn every 60 ms.
  s.state = 1;
  s.stateT1At = 200450 + 3000;
  clear();
  drawMapItem(it, 0, 0, false);
  EXPECT_NEAR(int((pixel(100, 140) >> 16) & 255), 220 * 170 / 255, 2);
  s.stateT1At = 200450 + 1000;  // 33 steps left: bit 2 clear
  clear();
  drawMapItem(it, 0, 0, false);
  EXPECT_NEAR(int((pixel(100, 140) >> 16) & 255), 220 * 170 / 255, 2);
  s.stateT1At = 200450 + 1050;  // 35 steps left: bit 2 set
  clear();
  drawMapItem(it, 0, 0, false);
  EXPECT_NEAR(int((pixel(100, 140) >> 16) & 255), 220 * 50 / 255, 2);
  EXPECT_EQ(gfx.globalAlpha, 255);
}

TEST_F(ItemsDrawTest, TheFogHidesOnlyUnlitMedicine) {
  loadSheets({{"Item/ItemBomb", 30, 30, {kItemRed}}, {"V/Item/LiquidMedicine", 30, 30, {kItemRed}}});
  sightFog.active = true;
  sightFog.fogW = sightFog.fogH = 100;
  sightFog.fogLit.assign(100 * 100, 0);
  MapItem bombItem;
  bombItem.col = 2, bombItem.row = 3, bombItem.kind = 1;
  MapItem medicine;
  medicine.col = 6, medicine.row = 3, medicine.kind = 58;
  auto redIn = [&](int x0) {  // red pixels in the item's column of tiles, rows 2-4
    int n = 0;
    for (int y = 80; y < 200; y += 2)
      for (int x = x0; x < x0 + 40; x += 2) n += is(x, y, kItemRed);
    return n;
  };
  drawMapItem(bombItem, 0, 0, false);
  drawMapItem(medicine, 0, 0, false);
  EXPECT_GT(redIn(80), 0) << "an item in the dark draws as ever";
  EXPECT_EQ(redIn(240), 0) << "unlit medicine stays hidden";
  sightFog.fogLit[static_cast<size_t>(5 * 3 + 2) * 100 + 5 * 6 + 2] = 1;
  clear();
  drawMapItem(medicine, 0, 0, false);
  EXPECT_GT(redIn(240), 0);
}

TEST_F(ItemsDrawTest, FlyingItemArcsIntoItsTile) {
  loadSheets({{"V/Item/Shield", 40, 40, {kItemRed}}});
  MapItem it;
  it.col = 5;
  it.row = 5;
  it.kind = 45;
  ObjState& s = objStates[objKey(it)];
  s.appearAt = 200000;
  s.flying = true;
  s.fromX = 220;
  s.fromY = 20;
  // 17 steps in (v = 7/15): near half way, lifted on its arc. The straight
  // line would put its foot at y 181; the arc puts it at 111.
  at(200000 + 510);
  drawMapItem(it, 0, 0, false);
  EXPECT_TRUE(is(220, 100, kItemRed));
  EXPECT_FALSE(is(220, 175, kItemRed));
  EXPECT_FALSE(is(220, 114, kItemRed));
  clear();
  drawMapItem(it, 0, 0, true);
  EXPECT_FALSE(is(220, 100, kItemRed));  // no shadow pass in flight
  // 450 ms after its delay it has landed: full size on its tile.
  at(200000 + 750);
  clear();
  drawMapItem(it, 0, 0, false);
  EXPECT_FALSE(is(220, 100, kItemRed));
}

TEST_F(ItemsDrawTest, ThrownBombHopsOverABlockAndWraps) {
  W.grid = std::vector<std::vector<int32_t>>(13, std::vector<int32_t>(15, 0));
  Bomb b;
  b.flying = true;
  b.fc = 1;
  b.fr = 6;
  b.fdx = 1;
  b.col = 10;
  b.row = 6;
  W.grid[6][3] = 1;  // two cells ahead
  // The path, from distance 0: 16, 32, 48, 64 and the block at 80 (5
  // points), 12 hop points from 90 (the fifth, 85 px high, at 130), 12
  // bounces to 320, 4 more to land at 360. 33 points, 32 shares; the top
  // of the hop is point 9.
  b.ft = 9.f / 32;
  EXPECT_NEAR(bombScreenPos(b).lift, 85, 0.01);
  EXPECT_NEAR(bombScreenPos(b).x, 40 * (1 + 130.f / 40) + 20, 0.01);
  b.ft = 0;  // the first point is already 16 px out, 33 px up
  EXPECT_NEAR(bombScreenPos(b).lift, 33, 0.01);
  EXPECT_NEAR(bombScreenPos(b).x, 40 + 16 + 20, 0.01);
  b.ft = 1;
  BombPos end = bombScreenPos(b);
  EXPECT_NEAR(end.x, 420, 0.01);
  EXPECT_NEAR(end.y, 280, 0.01);
  EXPECT_NEAR(end.lift, 0, 0.01);
  // Landing behind the start: round the map.
  W.grid[6][3] = 0;
  b.fc = 12;
  b.col = 2;
  end = bombScreenPos(b);
  EXPECT_NEAR(end.x, 100, 0.01);
  b.ft = 0.5f;
  EXPECT_GT(bombScreenPos(b).lift, 0);
  // A thrown bomb without a direction arcs 34 px high.
  b.fdx = 0;
  b.fc = 2;
  b.fr = 4;
  EXPECT_NEAR(bombScreenPos(b).lift, 34, 0.01);
}

TEST_F(ItemsDrawTest, BombAnimationRestartsWhenTheFirstSeenMapOverflows) {
  loadSheets({{"Bomb/Bomb00", 4, 4, ramp(4)}});
  Bomb b;
  b.id = 7;
  at(200000);
  EXPECT_EQ(bombFrameOf(b, "Bomb/Bomb00"), 0);
  at(200000 + 360);  // 12 ticks: frame 2
  EXPECT_EQ(bombFrameOf(b, "Bomb/Bomb00"), 2);
  for (int64_t k = 100; bombFirstSeen.size() <= 400; ++k) bombFirstSeen[k] = 200000;
  EXPECT_EQ(bombFrameOf(b, "Bomb/Bomb00"), 0);
  EXPECT_EQ(bombFirstSeen.size(), 1u);
  b.skin = "Bomb/Bomb99";
  EXPECT_EQ(bombSpriteOf(b), "Bomb/Bomb00");
}

TEST_F(ItemsDrawTest, BlastsDrawYoungestLastAndStoneFades) {
  loadSheets({{"Bomb/Fire00", 40, 40, ramp(8)}, {"V/Monster/Stone_Effect", 6, 6, ramp(6)}});
  Blast older, younger;
  older.col = younger.col = 2;
  older.row = younger.row = 1;
  older.t = 0.2f;    // frame 7
  younger.t = 0.5f;  // frame 1
  W.blasts = {younger, older};
  drawBlastRow(0, 0, 1);
  EXPECT_TRUE(is(100, 60, ramp(8)[1]));  // 0.2 first, 0.5 over it
  W.blasts = {older};
  clear();
  drawBlastRow(0, 0, 2);
  EXPECT_EQ(pixel(100, 60) & 0xFFFFFF, 0u);  // another row
  Blast stone;
  stone.skin = "stone";
  stone.col = 5;
  stone.row = 5;
  stone.t = 0.3f;  // 350 ms in
  W.blasts = {stone};
  clear();
  drawBlastRow(0, 0, 5);
  EXPECT_TRUE(is(201, 240, ramp(6)[5]));
  W.blasts[0].t = 0.29f;  // 360 ms in: nothing
  clear();
  drawBlastRow(0, 0, 5);
  EXPECT_EQ(pixel(201, 240) & 0xFFFFFF, 0u);
  // A blast on a cell whose cover hides fire.
  omapState.edgeMap[{2, 1}] = {0, 0, 0, 1, 0};
  W.blasts = {older};
  clear();
  drawBlastRow(0, 0, 1);
  EXPECT_EQ(pixel(100, 60) & 0xFFFFFF, 0u);
}

TEST_F(ItemsDrawTest, SkinEffectOncePerCellAndSoundsApart) {
  loadSheets({{"Bomb/Fire00", 2, 2, ramp(100)}}, {{"_blastfx", {{"Skin/A", "Fx/Boom"}}}},
             {{"qel/sfx/Boom.ogg", "not a sound"}});
  Blast b;
  b.k = 0;
  b.skin = "Skin/A";
  b.t = 0.4f;
  b.col = 1;
  b.row = 1;
  at(200000);
  W.blasts = {b};
  drawBlastRow(0, 0, 1);
  ASSERT_EQ(tileFx.size(), 1u);
  EXPECT_EQ(tileFx[0].sheet, "Fx/Boom");
  EXPECT_EQ(lastBlastSound, 200000u);
  at(200599);
  drawBlastRow(0, 0, 1);
  EXPECT_EQ(tileFx.size(), 1u);
  at(200600);
  drawBlastRow(0, 0, 1);
  EXPECT_EQ(tileFx.size(), 2u);
  EXPECT_EQ(lastBlastSound, 200600u);
  // Another cell 20 ms later starts its effect but no second sound; 40 ms later one.
  Blast c = b;
  c.col = 3;
  W.blasts = {c};
  at(200620);
  drawBlastRow(0, 0, 1);
  EXPECT_EQ(tileFx.size(), 3u);
  EXPECT_EQ(lastBlastSound, 200600u);
  c.col = 5;
  W.blasts = {c};
  at(200640);
  drawBlastRow(0, 0, 1);
  EXPECT_EQ(lastBlastSound, 200640u);
  b.t = 0.1f;  // half a second into its life: no more effects
  W.blasts = {b};
  at(201300);
  drawBlastRow(0, 0, 1);
  EXPECT_EQ(tileFx.size(), 4u);
}

TEST_F(ItemsDrawTest, DarkRewardBurstsOnceUntilAGap) {
  const SDL_Color reward{90, 20, 120, 255};
  loadSheets({{"V/Item/DarkEventReward", 10, 10, {reward, reward}}, {"V/Item/DarkEventRewardEffect", 4, 4, ramp(3)}});
  auto drawnAt = [&](uint32_t t) {
    at(t);
    clear();
    drawEventRewardFx(96, 100, 100);
  };
  drawnAt(300000);
  EXPECT_TRUE(is(101, 101, ramp(3)[0]));
  drawnAt(300130);
  EXPECT_TRUE(is(101, 101, ramp(3)[2]));
  for (uint32_t t = 300200; t <= 301000; t += 100) {
    drawnAt(t);
    EXPECT_TRUE(is(101, 101, reward)) << t;
  }
  drawnAt(301000 + 2500);  // undrawn for more than two seconds: it bursts again
  EXPECT_TRUE(is(101, 101, ramp(3)[0]));
}

TEST_F(ItemsDrawTest, CoinRewardsOnNeighbouringCellsRunOutOfPhase) {
  json steps = json::array();
  for (int i = 0; i < 20; ++i) steps.push_back({i, 1});
  setTemplates({{"Item/Lucci", {{"gold", "Item/LucciGold", steps}, {"bronze", "Item/LucciBronze", steps}}}});
  loadSheets({{"V/Item/LucciBronze", 4, 4, ramp(20)}});
  at(300000);  // 10,000 units: a multiple of 20
  drawEventRewardFx(30, 100, 100);
  drawEventRewardFx(30, 140, 100);
  drawEventRewardFx(30, 100, 140);
  EXPECT_TRUE(is(101, 101, ramp(20)[0]));   // 2 x 13 + 2 x 7 = 40
  EXPECT_TRUE(is(141, 101, ramp(20)[7]));   // one cell right: 7 units on
  EXPECT_TRUE(is(101, 141, ramp(20)[13]));  // one cell down: 13 units on
  EXPECT_TRUE(rewardRows[0].lookedUp);
  EXPECT_EQ(rewardRows[0].sheet, "V/Item/LucciBronze");
  drawEventRewardFx(33, 200, 200);  // no "Item/Bonus" template: nothing, and not asked again
  EXPECT_TRUE(rewardRows[3].lookedUp);
  EXPECT_TRUE(rewardRows[3].entry.is_null());
}

}  // namespace
}  // namespace zt
