// The match event codes: what each prefix stores, the order in which the
// prefixes are tried, and the bounds of the lists the server feeds.
#include <gtest/gtest.h>

#include "match/match.h"
#include "records/dispatch_support.h"
#include "support/canvas.h"
#include "gfx/gfx.h"
#include "common/common.h"
#include "app/app.h"

namespace {

using zt::DispatchTest;

// Sends match event codes through handle(), as a message of type "event", and reads the globals
// they change, so parsing and routing are covered together. The expected times are absolute: the
// clock reads 100000 until a test moves it with setTestTicks, and a deadline is that reading plus
// the code's milliseconds. Codes within one test build on each other's state and on the clock as
// it was last set, so moving a block can change the numbers expected after it.
class EventCodes : public DispatchTest {
 protected:
  void TearDown() override {
    sheets.clear();
    DispatchTest::TearDown();
  }
  void haveSheet(const std::string& name) { sheets.have(name); }
  static void code(const std::string& name) { handle({{"t", "event"}, {"name", name}}); }
  zt::CachedSheets sheets;
};

TEST_F(EventCodes, ReviveCodes) {
  code("RVH:2");
  EXPECT_TRUE(reviveOffered);
  EXPECT_EQ(reviveKind, 2);
  reviveUntil = 9;
  code("RVH:0");
  EXPECT_FALSE(reviveOffered);
  EXPECT_EQ(reviveKind, 1) << "any number but 2 is the plain revive";
  EXPECT_EQ(reviveUntil, 0u);
  for (const char* c : {"RVH:2", "RVH:-4"}) code(c);
  EXPECT_EQ(reviveKind, 1);
  code("RVH:1");
  EXPECT_EQ(reviveKind, 1);

  EXPECT_EQ(revivePick3, 3500);
  code("RVP:4,5,2000");
  EXPECT_EQ(revivePick, 4);
  EXPECT_EQ(revivePick2, 5);
  EXPECT_EQ(revivePick3, 2000);
  EXPECT_EQ(revivePickAt, 100000u);
  // Two values of the three drop the pick already held: it goes to -1 and its time to 0.
  code("RVP:4,5");
  EXPECT_EQ(revivePick, -1);
  EXPECT_EQ(revivePickAt, 0u);
  code("RVP:1,99999999999999999999,99999999999999999999");  // saturates, no overflow
  EXPECT_EQ(revivePick3, 2147483647);

  // Time left, not a point in time: 100000 + 1500 = 101500. A 0 stores 0 instead of the present
  // time.
  code("RVT:1500");
  EXPECT_EQ(reviveUntil, 101500u);
  code("RVT:0");
  EXPECT_EQ(reviveUntil, 0u);
}

TEST_F(EventCodes, StageFightLinesAndSounds) {
  sfgReset("");
  code("SFL:1,2");
  code("SFR:3,1,4,5,6,7");
  EXPECT_EQ(SFG.round, 3);
  code("SFR:9,1,4,5,6");  // five values: consumed, nothing changes
  EXPECT_EQ(SFG.round, 3);
  // "SFX:" is no stage-fight line and goes on to the other kinds: a sound.
  code("SFX:3");
  code("SFZ");
  code("CMB:p1,12");
  ASSERT_EQ(comboList.size(), 1u);
  EXPECT_EQ(comboList[0].code, 12);
  code("CMB:p1");
  EXPECT_EQ(comboList[0].code, 12);
  code("SFD:1,1,2,1,0");
  ASSERT_EQ(darts.size(), 1u);
  EXPECT_EQ(darts[0].ms, 40);
}

TEST_F(EventCodes, Ghosts) {
  // The second value is the state: 18 and -1 are refused, as is a code with three values, while 17
  // further down is taken.
  code("GHS:7,18,1,1");
  code("GHS:7,-1,1,1");
  code("GHS:7,3,1");
  EXPECT_TRUE(ghosts.empty());
  code("GHS:7,17,4,5");
  ASSERT_EQ(ghosts.size(), 1u);
  EXPECT_EQ(ghosts[0].changedAt, 100000u);
  platform::setTestTicks(100200);
  // The same state again moves the ghost and its updatedAt, but changedAt keeps the time state 17
  // began.
  code("GHS:7,17,6,5");
  EXPECT_EQ(ghosts[0].c, 6);
  EXPECT_EQ(ghosts[0].changedAt, 100000u);
  EXPECT_EQ(ghosts[0].updatedAt, 100200u);
  // Leaving state 17 starts a fresh entry.
  platform::setTestTicks(100400);
  code("GHS:7,3,0,0");
  ASSERT_EQ(ghosts.size(), 1u);
  EXPECT_EQ(ghosts[0].state, 3);
  EXPECT_EQ(ghosts[0].changedAt, 100400u);
  for (int n = 0; n < 200; ++n) code("GHS:" + std::to_string(100 + n) + ",1,0,0");
  EXPECT_EQ(ghosts.size(), kGhostsMax);
  EXPECT_EQ(ghosts.back().id, 299);
}

TEST_F(EventCodes, StageClear) {
  code("StageClear:3");
  EXPECT_EQ(startFx, 6);
  EXPECT_EQ(startFxN, 3);
  EXPECT_TRUE(stageClearBanner);
  EXPECT_EQ(countdownEnd, 130000u);
  // In an adventure room only the 30-second countdown starts again.
  room = {{"room", {{"mode", "BOSS"}, {"vmap", "R@1"}}}};
  startFx = -1;
  stageClearBanner = false;
  countdownOn = true;
  platform::setTestTicks(101000);
  code("StageClear:0");
  EXPECT_EQ(startFx, -1);
  EXPECT_FALSE(stageClearBanner);
  EXPECT_EQ(countdownEnd, 131000u);
  EXPECT_FALSE(countdownOn);
}

TEST_F(EventCodes, GroundAirTornadoAndDash) {
  // The key loses the folder's part from the underscore on, so Tile07_3 becomes Tile07; the
  // underscore in A_b, after the slash, stays.
  code("GND:Tile07_3/Tile00,2");
  code("GND:Plain/A_b,1");
  code("GND:NoComma");
  EXPECT_EQ(omapState.tileAnim.size(), 2u);
  EXPECT_EQ(omapState.tileAnim.at("O/Tile07/Tile00").row, 2);
  EXPECT_EQ(omapState.tileAnim.at("O/Plain/A_b").row, 1);

  code("AIR:3,120");
  code("AIR:4");
  ASSERT_EQ(airStrikes.size(), 1u);
  EXPECT_EQ(airStrikes[0].row, 3);
  EXPECT_EQ(airStrikes[0].startX, 120);
  for (int n = 0; n < 100; ++n) code("AIR:1,1");
  EXPECT_EQ(airStrikes.size(), kAirStrikesMax);

  // The clock moves by one per name, which makes T0 the oldest and so among those dropped at the
  // cap. It stays at 100099 for the dash checks: 100099 + 500 = 100599, and -4 counts as 0.
  for (int n = 0; n < 100; ++n) {
    platform::setTestTicks(100000 + static_cast<uint32_t>(n));
    code("SPIN:T" + std::to_string(n));
  }
  EXPECT_EQ(spinAt.size(), kSpinMax);
  EXPECT_EQ(spinAt.count("T0"), 0u);
  EXPECT_EQ(spinAt.at("T99"), 100099u);

  myPid = "me";
  code("DASH:other,500");
  EXPECT_EQ(dashUntil, 0u);
  code("DASH:me,500");
  EXPECT_EQ(dashUntil, 100599u);
  code("DASH:me,-4");
  EXPECT_EQ(dashUntil, 100099u);
}

TEST_F(EventCodes, PlayerAndPetEffects) {
  haveSheet("V/Pet/MiniShieldA");
  haveSheet("V/Pet/Glow");
  haveSheet("V/Game/Spark");
  petByPid["p"].placed = true;
  // MiniShieldA goes to the placed pet alone, with its delay of 0 raised to 1; Glow goes to the
  // pet and to fxList.
  code("PFX:p,V/Pet/MiniShieldA|0");
  ASSERT_EQ(petByPid["p"].effects.size(), 1u);
  EXPECT_EQ(petByPid["p"].effects[0].delay, 1u);
  EXPECT_TRUE(fxList.empty());
  code("PFX:p,V/Pet/Glow");
  EXPECT_EQ(petByPid["p"].effects.size(), 2u);
  ASSERT_EQ(fxList.size(), 1u);
  EXPECT_EQ(fxList[0].frameTicks, 2);
  code("PFX:q,V/Game/Spark|4");
  ASSERT_EQ(fxList.size(), 2u);
  EXPECT_EQ(fxList[1].anchor, "q");
  EXPECT_EQ(fxList[1].frameTicks, 4);
}

TEST_F(EventCodes, ObjectAnimation) {
  omapAnimDoc = {{"O/Door", json::array({{{"name", "Idle"}}, {{"name", "Open"}}})}};
  omapAnimLoaded = true;
  omapState.tileNames = {"O/Plain", "O/Door"};
  MapObject plain, door;
  plain.col = door.col = 2;
  plain.row = door.row = 3;
  door.type = 1;
  door.kind = 'P';
  door.animRow = 0;
  omapState.omapObjects = {plain, door};
  // Both objects share the cell, so the lookup has to pass the plain one. Row 1 plays once and row
  // 0 is next; without a fourth value the row loops and nextRow is -1.
  code("OBJ:2,3,1,0");
  EXPECT_EQ(omapState.omapObjects[0].animRow, -1);  // no animation: passed over
  EXPECT_EQ(omapState.omapObjects[1].animRow, 1);
  EXPECT_EQ(omapState.omapObjects[1].nextRow, 0);
  EXPECT_FALSE(omapState.omapObjects[1].animLoop);
  code("OBJ:2,3,0");
  EXPECT_EQ(omapState.omapObjects[1].nextRow, -1);
  EXPECT_TRUE(omapState.omapObjects[1].animLoop);
}

}  // namespace
