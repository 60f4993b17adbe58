// The objects of a boss or adventure map: what each keeps of its previous
// self, the angry look of a weak monster, and the one-shot sounds of the
// monsters' motions.
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <filesystem>

#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "match/figure_fixture.h"
#include "mkpack/mkpack.h"
#include "support/test_audio.h"

namespace zt {
namespace {

// Feeds successive object lists to onBossMap at chosen ticks and checks what the second and later
// lists make of the first. What is remembered between messages lives in bossMap.objs, bossMotion
// and monLoops, so a test sends a baseline list first and then the list whose change it looks at.
// Sounds are real mixer playback of silent clips from a pack built in SetUp, counted by the
// channels that play them.
const char* const kSounds[] = {"Npc_PooPoo_Create", "M_G_bossBeforeAttack", "M_T_bossRoll_End",
                               "M_T_bossRoll_Start", "M_G_bossMove"};

class BossObjectsTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    std::filesystem::create_directories(dataDir());
    std::vector<mkpack::Entry> entries{{"qel/manifest.json", "{}"}};
    for (const char* s : kSounds) entries.push_back({std::string("qel/sfx/") + s + ".ogg", silentWav(441000)});
    ASSERT_TRUE(mkpack::writePack(dataDir().string() + "/qel.dat", entries));
    loadSheets({});
    ASSERT_NO_FATAL_FAILURE(openTestMixer(32));
    // Motion sounds need both a match scene and a match that is not over.
    // SilentOutsideTheRunningMatch breaks one of the two at a time.
    scene = Scene::Match;
    W.over = false;
  }
  void TearDown() override {
    closeTestMixer();
    FigureTest::TearDown();
  }
  // Messages sent without a time share one tick, so whatever differs between them comes from the
  // lists and not from the clock.
  static void objs(json list, uint32_t t = 100000) {
    platform::setTestTicks(t);
    onBossMap({{"objs", std::move(list)}});
  }
  static json mon(int id, const char* img, const char* a) { return {{"i", id}, {"img", img}, {"a", a}}; }
  // How many channels play that sound now.
  static int playing(const std::string& name) {
    // Looked up with find, because operator[] would add an empty entry to the cache for a sound
    // that was not loaded.
    auto it = gfx.sfxCache.find("qel/sfx/" + name + ".ogg");
    if (it == gfx.sfxCache.end() || !it->second) return 0;
    int n = 0;
    // Mix_AllocateChannels(-1) returns the channel count without changing it. Mix_GetChunk can
    // still name the last chunk of a channel that has stopped, so Mix_Playing has to be asked as
    // well.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) n += Mix_Playing(ch) && Mix_GetChunk(ch) == it->second;
    return n;
  }
};

TEST_F(BossObjectsTest, NewMonstersSoundOnlyWhenTheyComeIn) {
  objs({mon(1, "Game/LargePooPoo", "walk")});
  EXPECT_EQ(Mix_Playing(-1), 0) << "a first motion of walking is silent";
  EXPECT_TRUE(monLoops.count(1)) << "the match keeps its looping sound in the slot";
  objs({mon(1, "Game/LargePooPoo", "walk"), mon(2, "Game/LargePooPoo", "in")});
  EXPECT_EQ(playing("Npc_PooPoo_Create"), 1);
  // The list is complete each time: leaving monster 1 out is what removes it, there is no separate
  // message for that.
  objs({mon(2, "Game/LargePooPoo", "in")});
  EXPECT_FALSE(bossMotion.count(1)) << "a monster gone from the list loses its entry";
  EXPECT_FALSE(monLoops.count(1));
}

TEST_F(BossObjectsTest, EachSoundOncePerMessageAndTheRollEnd) {
  // The baseline: a change of motion can only be seen against a motion already stored.
  objs({mon(1, "Game/RPG_Golem", "stop"), mon(2, "Game/RPG_Golem", "stop"), mon(3, "Game/MonTurtle", "stop")});
  objs({mon(1, "Game/RPG_Golem", "beforeattack"), mon(2, "Game/RPG_Golem", "beforeattack"),
        mon(3, "Game/MonTurtle", "attack")});
  EXPECT_EQ(playing("M_G_bossBeforeAttack"), 1) << "two golems, one sound";
  EXPECT_EQ(Mix_Playing(-1), 1) << "a turtle starting its attack has no attack sound";
  // Stops the golem sound of the second message, so that the counts below cover the third message
  // alone.
  Mix_HaltChannel(-1);
  objs({mon(1, "Game/RPG_Golem", "beforeattack"), mon(2, "Game/RPG_Golem", "beforeattack"),
        mon(3, "Game/MonTurtle", "stop")});
  EXPECT_EQ(playing("M_T_bossRoll_End"), 1) << "a turtle leaving its attack ends the roll";
  EXPECT_EQ(Mix_Playing(-1), 1) << "unchanged motions stay silent";
}

TEST_F(BossObjectsTest, SilentOutsideTheRunningMatch) {
  struct Case {
    Scene scene;
    bool over;
  } cases[] = {{Scene::Room, false}, {Scene::Match, true}};
  for (const Case& c : cases) {
    // Both cases run in one test, so the map left by the case before is switched off first.
    bossMap.active = false;
    scene = c.scene;
    W.over = c.over;
    objs({mon(1, "Game/RPG_Golem", "stop")});
    objs({mon(1, "Game/RPG_Golem", "beforeattack")});
    EXPECT_EQ(Mix_Playing(-1), 0);
    // No motion is stored while silent, although both messages carried the monster.
    EXPECT_TRUE(bossMotion.empty());
    ASSERT_EQ(bossMap.objs.size(), 1u) << "the list is still rebuilt";
    EXPECT_EQ(bossMap.objs[0].a, "beforeattack");
  }
}

TEST_F(BossObjectsTest, WeakMonstersTurnAngry) {
  setTemplates({{"Game/MonX_Angry", json::object()}});
  // With hp at 100, a threshold an of 100 counts as weak, so equality is enough; a threshold of 0
  // lies below the hp.
  auto weak = [](int id, const char* a, int an) {
    json m = mon(id, "Game/MonX", a);
    m["an"] = an;
    m["hp"] = 100;
    return m;
  };
  // Monster 1 is weak from tick 10000. At 12999 it has been so for 2999 ms and keeps its look, at
  // 13000 the full 3000 ms have passed.
  objs({weak(1, "walk", 100), weak(2, "walk", 0)}, 10000);
  EXPECT_EQ(bossMap.objs[0].img, "Game/MonX");
  objs({weak(1, "walk", 100), weak(2, "walk", 0)}, 12999);
  EXPECT_EQ(bossMap.objs[0].img, "Game/MonX");
  objs({weak(1, "walk", 100), weak(2, "walk", 0), weak(3, "angry", 100)}, 13000);
  EXPECT_EQ(bossMap.objs[0].img, "Game/MonX_Angry") << "three seconds weak";
  EXPECT_EQ(bossMap.objs[1].img, "Game/MonX") << "a threshold of 0 never angers";
  EXPECT_EQ(bossMap.objs[2].img, "Game/MonX_Angry") << "a raging motion angers at once";
  json healed = weak(1, "walk", 100);
  // Now well above its threshold of 100, so only the remembered anger can keep the look.
  healed["hp"] = 500;
  objs({healed, mon(4, "Game/MonX_Angry", "walk")}, 14000);
  EXPECT_EQ(bossMap.objs[0].img, "Game/MonX_Angry") << "once angry, it stays";
  EXPECT_EQ(bossMap.objs[1].img, "Game/MonX_Angry") << "an angry name is left alone";
}

TEST_F(BossObjectsTest, MotionStartAndPlaceCarryOver) {
  // The second list repeats both motions with another place and timer; start, ox and t must come
  // from this first one.
  objs({{{"i", 1}, {"a", "walk"}, {"x", 2}, {"y", 3}}, {{"i", 2}, {"a", "die"}, {"d", true}, {"t", 4}}}, 1000);
  objs({{{"i", 1}, {"a", "walk"}, {"x", 5}, {"y", 6}}, {{"i", 2}, {"a", "die"}, {"d", true}, {"t", 9}}}, 2000);
  EXPECT_EQ(bossMap.objs[0].start, 1000u);
  EXPECT_EQ(bossMap.objs[0].ox, 2.f) << "shown where first seen";
  EXPECT_EQ(bossMap.objs[1].start, 1000u);
  EXPECT_EQ(bossMap.objs[1].t, 4) << "a defeated object keeps its timer while its motion stays";
  // Both motions change here, so both starts move to 3000, for the defeated object too.
  objs({{{"i", 1}, {"a", "stop"}}, {{"i", 2}, {"a", "gone"}, {"d", true}}}, 3000);
  EXPECT_EQ(bossMap.objs[0].start, 3000u);
  EXPECT_EQ(bossMap.objs[1].start, 3000u);
  // The motion is still "stop"; only d differs from the message before.
  objs({{{"i", 1}, {"a", "stop"}, {"d", true}}}, 4000);
  EXPECT_EQ(bossMap.objs[0].start, 4000u) << "a flip of the defeat flag restarts";
}

}  // namespace
}  // namespace zt
