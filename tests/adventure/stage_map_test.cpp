// The boss and adventure map state taken from the match messages: music,
// hurry-up, lists, damage numbers, exits, areas, stage numbers, and a bad
// key that stops a message where it stands.
#include <gtest/gtest.h>

#include <filesystem>

#include "adventure/adventure.h"
#include "match/match.h"
#include "gfx/gfx.h"
#include "match/figure_fixture.h"
#include "mkpack/mkpack.h"
#include "support/fixture.h"
#include "support/test_audio.h"

namespace zt {
namespace {

// Feeds boss-map messages to onBossMap and checks the state they leave in bossMap and in the
// globals for music, start effects, hit marks and shots. The fixture puts the client in a running
// match and writes a small pack with two silent tunes. Messages in one test build on each other:
// the previous clock, map, stage and known ids decide what the next message does. Their order and
// their ticks are therefore part of each test.
class StageMapTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    std::filesystem::create_directories(dataDir());
    // The pack has the tunes stagewarnig and fight10s, but none for BossWARNIG or Calm. The music
    // test expects StageWarnig to be kept as spelled, BossWARNIG to become BossWarning, and Fight
    // to turn into Fight10s near the end while Calm stays Calm.
    ASSERT_TRUE(mkpack::writePack(dataDir().string() + "/qel.dat",
                                  {{"qel/bgm/stagewarnig.ogg", silentWav(10)},
                                   {"qel/bgm/fight10s.ogg", silentWav(10)},
                                   {"qel/manifest.json", "{}"}}));
    loadSheets({});
    scene = Scene::Match;
    W.over = false;
  }
  // One boss-map message at ticks t.
  static void msg(json boss, uint32_t t = 100000) {
    // The clock is set before the message is handled, because startFxT, startedAt and stageAt are
    // taken from it. A message without t arrives at 100000, even after one with later ticks.
    platform::setTestTicks(t);
    onBossMap(boss);
  }
};

TEST_F(StageMapTest, MusicNameRepairAndTheLastTenSeconds) {
  struct Case {
    json boss;
    const char* music;
  } cases[] = {
      {{{"map", "A"}}, "Keep"},
      {{{"map", "A"}, {"bgm", ""}}, "Keep"},
      {{{"map", "A"}, {"bgm", 5}}, "Keep"},
      {{{"map", "A"}, {"bgm", "BossWARNIG"}, {"left", 60}}, "BossWarning"},
      {{{"map", "A"}, {"bgm", "StageWarnig"}, {"left", 60}}, "StageWarnig"},
      {{{"map", "A"}, {"bgm", "Fight"}, {"left", 10}}, "Fight10s"},
      {{{"map", "A"}, {"bgm", "Fight"}, {"left", 11}}, "Fight"},
      {{{"map", "A"}, {"bgm", "Calm"}, {"left", 3}}, "Calm"},
  };
  for (const Case& c : cases) {
    // Put back for each case, so that "Keep" means this message left the music alone and not that
    // an earlier case had set it.
    gfx.musicName = "Keep";
    msg(c.boss);
    EXPECT_EQ(gfx.musicName, c.music) << c.boss.dump();
  }
  gfx.musicName = "Keep";
  W.over = true;
  msg({{"map", "A"}, {"bgm", "Fight"}});
  EXPECT_EQ(gfx.musicName, "Keep") << "no music change once the match is over";
}

TEST_F(StageMapTest, HurryUpStartsOnceWhenTheClockCrossesThirty) {
  // The effect needs a previous clock above 30 and a new one of 30 or less. 25 comes first and has
  // no previous value, 31 sets one, and 30 crosses. Setting startFx back to -1 afterwards shows
  // that 29, following 30, does not start it again.
  startFx = -1;
  msg({{"left", 25}});
  EXPECT_EQ(startFx, -1) << "a first message never hurries";
  msg({{"left", 31}});
  stageClearBanner = partBanner = true;
  msg({{"left", 30}}, 101000);
  EXPECT_EQ(startFx, 1);
  EXPECT_EQ(startFxT, 101000u);
  EXPECT_EQ(startFxN, 1);
  EXPECT_FALSE(stageClearBanner);
  EXPECT_FALSE(partBanner);
  startFx = -1;
  msg({{"left", 29}});
  EXPECT_EQ(startFx, -1);
  EXPECT_EQ(bossPrevLeft, 29);
}

TEST_F(StageMapTest, DamageNumbersOncePerIdAndMapWithTheirMarks) {
  // Measured from the number at 3.0, 4.0, the first mark is 1.6 away in x and misses, while the
  // second is 1.5 away in x and in y and just matches. The match uses up its mark, so the one at
  // 4.6 is left.
  hitMarks = {{4.6f, 4.0f, 100000}, {4.5f, 2.5f, 100000}};
  const json objs = {{{"x", 9.0}, {"y", 9.0}, {"bs", 1}}, {{"x", 3.0}, {"y", 5.0}, {"ty", "bossgolem"}}};
  // The last two entries, one with three members and one a string, are passed over without
  // stopping the message, so two numbers remain.
  msg({{"map", "M1"}, {"dn", {{3.0, 4.0, 120, 7}, {9.0, 9.0, 5, 8}, {1, 2, 3}, "x"}}, {"objs", objs}});
  ASSERT_EQ(bossMap.dmg.size(), 2u);
  EXPECT_TRUE(bossMap.dmg[0].mine) << "a mark 1.5 away on both axes matches";
  EXPECT_TRUE(bossMap.dmg[0].boss) << "its nearest object is of a boss kind";
  EXPECT_EQ(bossMap.dmg[0].amount, 120);
  EXPECT_FALSE(bossMap.dmg[1].mine) << "a mark 1.6 away does not";
  EXPECT_TRUE(bossMap.dmg[1].boss) << "an untyped object counts by its boss flag";
  ASSERT_EQ(hitMarks.size(), 1u);
  EXPECT_EQ(hitMarks[0].x, 4.6f);
  msg({{"map", "M1"}, {"dn", {{3.0, 4.0, 120, 7}}}});
  EXPECT_EQ(bossMap.dmg.size(), 2u) << "the same id is taken once";
  msg({{"map", "M2"}, {"dn", {{3.0, 4.0, 120, 7}}}});
  ASSERT_EQ(bossMap.dmg.size(), 1u) << "a new map forgets the ids and the numbers";
  json many = json::array();
  // Id 7 and the 400 new ids 100 to 499 make 401, one more than is remembered, so one has to go.
  for (int id = 100; id < 500; ++id) many.push_back({0, 0, 1, id});
  msg({{"map", "M2"}, {"dn", many}});
  EXPECT_EQ(bossMap.dmgSeen.size(), 400u);
  EXPECT_FALSE(bossMap.dmgSeen.count(7)) << "the smallest id goes first";
}

TEST_F(StageMapTest, AdventureKeysExitsAreasAndStageNumbers) {
  // The exit without a fifth member is dropped, leaving four of five. Sides count left 0, right 2,
  // down 3. areaA and areaB take the first and third members of the area, and a player named twice
  // in "stn" keeps the later value.
  msg({{"rpg", 1},
       {"area", {1, 2, 3, 4}},
       {"exit", {{1, 2, 3, 4, "left"}, {5, 6, 1, 1, "down"}, {7, 8, 1, 1, 2}, {1, 2, 3, 4}, {0, 0, 1, 1, "right"}}},
       {"stn", {{"p1", 300}, {7, 100}, {"p2", 5}, {"p1", 400}}},
       {"stage", {2, 3}},
       {"rk", {3, 1, 0, 5}}},
      200000);
  ASSERT_EQ(bossMap.exits.size(), 4u);
  EXPECT_EQ(bossMap.exits[0].dir, 0);
  EXPECT_EQ(bossMap.exits[1].dir, 3) << "\"down\" is the fourth side";
  EXPECT_EQ(bossMap.exits[2].dir, 3) << "no side name is the fourth side";
  EXPECT_EQ(bossMap.exits[3].dir, 2);
  EXPECT_EQ(bossMap.stn, (std::map<std::string, int32_t>{{"p1", 400}, {"p2", 5}})) << "a numeric name is skipped";
  EXPECT_TRUE(bossMap.areaOn);
  EXPECT_EQ(bossMap.areaA, 1);
  EXPECT_EQ(bossMap.areaB, 3);
  EXPECT_EQ(bossMap.rpgRk, json({3, 1, 0, 5}));
  EXPECT_TRUE(bossMap.rk.empty()) << "numbers are no rows";
  EXPECT_EQ(bossMap.startedAt, 200000u);
  EXPECT_EQ(bossMap.stageNo, 2);
  EXPECT_EQ(bossMap.stageAt, 200000u);

  msg({{"rpg", 1}, {"area", {9, 9, 9}}, {"stage", {2, 3}}}, 201000);
  EXPECT_FALSE(bossMap.areaOn) << "three members turn the area off";
  EXPECT_EQ(bossMap.areaA, 1);
  EXPECT_EQ(bossMap.areaB, 3);
  EXPECT_EQ(bossMap.stageAt, 200000u) << "the same stage keeps its caption time";
  EXPECT_EQ(bossMap.startedAt, 200000u);

  // The caption shows for 2.5 s after the stage changes.
  msg({{"rpg", 1}, {"stage", {3, 3}}}, 300000);
  const Color gold{255, 225, 138, 255};
  platform::setTestTicks(302400);
  drawVOverlay(0, 0, 0, 0);
  EXPECT_TRUE(textCached("MÀN 3/3", 26, gold, true));
  // The cache would still hold the caption from the draw at 2400 ms; it must be emptied to prove
  // that the draw at exactly 2500 ms leaves it out.
  gfx.textCache.clear();
  platform::setTestTicks(302500);
  drawVOverlay(0, 0, 0, 0);
  EXPECT_FALSE(textCached("MÀN 3/3", 26, gold, true));
}

// A long list naming one player again and again is read no further than
// the other lists: the entries read are counted, not the names kept.
TEST_F(StageMapTest, ALongListOfOneNameIsReadNoFurtherThanTheOthers) {
  json stn = json::array();
  // The values count up from 0, so the one kept tells how far the list was read: 20 * 15 = 300
  // entries, the last of them holding 299.
  for (int i = 0; i < 100000; ++i) stn.push_back({"p1", i});
  msg({{"rpg", 1}, {"stn", stn}});
  EXPECT_EQ(bossMap.stn, (std::map<std::string, int32_t>{{"p1", 20 * 15 - 1}}));
}

TEST_F(StageMapTest, AWrongTypeStopsTheMessageWhereItStands) {
  msg({{"label", "old"}, {"mons", 4}, {"msg", "old"}});
  // "rpg" is true where a number is expected. "name", "label" and "mons" are read before it and
  // "msg" after it, so moving these reads in the handler changes the result here.
  msg({{"name", "Gai"}, {"label", "new"}, {"mons", 2}, {"rpg", true}, {"msg", "new"}});
  EXPECT_EQ(bossMap.name, "Gai") << "what came before the bad key stays applied";
  EXPECT_EQ(bossMap.label, "new");
  EXPECT_EQ(bossMap.mons, 2);
  EXPECT_EQ(bossMap.msg, "old") << "what comes after it is not applied";
  msg({{"objs", {{{"i", 1}, {"x", 2}}}}});
  ASSERT_EQ(bossMap.objs.size(), 1u);
  // The first object is good, yet id 2 must not appear: the new list replaces the old one when it
  // has been read to its end, not object by object.
  msg({{"objs", {{{"i", 2}}, 5}}});
  ASSERT_EQ(bossMap.objs.size(), 1u) << "a bad object keeps the old list";
  EXPECT_EQ(bossMap.objs[0].id, 1);
}

TEST_F(StageMapTest, SeasonTwoShotsAreAnimatedOnce) {
  // Shots are told apart by their first member. Ids 1 and 2 start two animations; the next message
  // repeats 2 and adds 3, which makes three. The lists themselves follow the latest message:
  // without "ea" that list empties, and without "s2" the season-two state goes off.
  msg({{"map", "MonS2_Sand_01"}, {"rfin", 1}, {"s2", {{"sh", {{1, 10, 20, 0, 0, 0}, {2, 30, 40, 1, 0, 0}}}, {"ea", {{1, 2, 3}}}}}});
  EXPECT_EQ(shotFx.size(), 2u);
  EXPECT_TRUE(s2Intro.final);
  EXPECT_TRUE(s2Intro.sand);
  EXPECT_EQ(s2Intro.map, "MonS2_Sand_01");
  ASSERT_EQ(bossMap.ea.size(), 1u);
  msg({{"map", "MonS2_Sand_01"}, {"s2", {{"sh", {{2, 30, 40, 1, 0, 0}, {3, 5, 5, 0, 0, 0}}}}}});
  EXPECT_EQ(shotFx.size(), 3u) << "only the new shot";
  EXPECT_TRUE(bossMap.ea.empty());
  msg({{"map", "MonS2_Sand_01"}});
  EXPECT_FALSE(bossMap.s2on);
  EXPECT_TRUE(bossMap.sh.empty());
}

}  // namespace
}  // namespace zt
