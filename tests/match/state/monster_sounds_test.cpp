// Monster kinds from a stage object's type and sprite, the looping sound of
// a motion, and the release of a loop that must not cut a reused channel.
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "match/match_support.h"

namespace zt {
namespace {

// Checks how a stage object's type and sprite lead to a kind number, how kind and motion lead to a
// looping sound's name, and how a slot holding such a loop is released. The first two are plain
// lookups on text; the release tests need a mixer and real chunks, so they have their own fixture.
// This helper fills just the two fields the kind lookup is tested with.
BossObj obj(const std::string& ty, const std::string& img) {
  BossObj o;
  o.ty = ty;
  o.img = img;
  return o;
}

TEST(MonsterSoundsTest, KindsFromTypeAndSprite) {
  // A known type can settle the kind alone: "bossmon2" gives 3 for any sprite name tried here. An
  // empty type leaves it to the sprite, while the unknown type "other" gives 0 even with a turtle
  // sprite that alone gives 6. Similar names must stay apart, as Monseal 3 and MonSealSmall 16.
  struct Case {
    const char* ty;
    const char* img;
    int kind;
  } cases[] = {
      {"bossmon1", "Game/PenguinMon", 2},     {"bossmon1", "Game/BigMonster_Angry", 1},
      {"", "Game/Monseal", 3},                {"bossmon2", "Game/Anything", 3},
      {"bossrobot", "Game/MonRobotSmall1", 5}, {"", "Game/MonRobot", 4},
      {"other", "Game/MonTurtle", 0},         {"", "Game/MonTurtle", 6},
      {"", "Game/Zzolman", 0},                {"", "Game/ZzolmanMon", 15},
      {"", "Game/MonGolem", 8},               {"", "Game/RPG_Golem", 7},
      {"", "Game/MonSnowBear_Angry", 9},      {"", "Monster2nd/BossMon_Fire", 10},
      {"", "Game/MonSealSmall", 16},          {"", "Game/MonsterEgg", 17},
      {"", "_Angry", 0},                      {"", "", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(monKindOf(obj(c.ty, c.img)), c.kind) << c.ty << " " << c.img;
  // Filled beforehand, so the checks show that kind 19 overwrites both.
  std::string in = "x", attack = "y";
  EXPECT_EQ(monKindOf(obj("", "Monster2nd/Mon_MKuo_02"), &in, &attack), 19);
  EXPECT_EQ(in, "MonSeason2_MableKuoGen");
  EXPECT_EQ(attack, "MonSeason2_MableKuoAttack");
  EXPECT_EQ(monKindOf(obj("", "Monster2nd/Mon_Kuo_01"), &in, &attack), 19);
  EXPECT_EQ(in, "MonSeason2_KuoGen");
  in = "kept";
  // The attack pointer is left out here: the sound outputs are optional.
  EXPECT_EQ(monKindOf(obj("", "Game/MonGolem"), &in), 8);
  EXPECT_EQ(in, "kept") << "only kind 19 fills the sounds";
}

TEST(MonsterSoundsTest, LoopingSoundOfAMotion) {
  EXPECT_EQ(monMotionName(9, "walk"), "M_SB_Move");
  EXPECT_EQ(monMotionName(9, "rollattack"), "M_SB_Move");
  EXPECT_EQ(monMotionName(14, "walk"), "");
  EXPECT_EQ(monMotionName(6, "attack2"), "M_T_bossRoll");
  EXPECT_EQ(monMotionName(12, "attack"), "M_G_NpcRoll");
  EXPECT_EQ(monMotionName(3, "roll"), "Npc_M_SealRoll");
  EXPECT_EQ(monMotionName(13, "grownwalk"), "");
  EXPECT_EQ(monMotionName(0, "walk"), "");
  EXPECT_EQ(monMotionName(19, "walk"), "");
  EXPECT_EQ(monMotionName(2, "stop"), "");
  EXPECT_TRUE(textContains("abc", ""));
  EXPECT_TRUE(textContains("abc", "bc"));
  EXPECT_FALSE(textContains("abc", "cb"));
}

class MonsterLoopReleaseTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    // SDL reads the driver name when audio starts, so it has to be set before SDL_Init. The dummy
    // driver needs no sound hardware.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // A failed open is only remembered, so the part of the test that needs no mixer still runs.
    opened = Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 512) == 0;
    if (opened) Mix_AllocateChannels(4);
  }
  void TearDown() override {
    // The cache holds pointers to the test's own chunks, so it is emptied before they are freed.
    // The channels are halted first for the same reason.
    gfx.sfxCache.clear();
    if (opened) {
      Mix_HaltChannel(-1);
      for (Mix_Chunk* c : chunks) Mix_FreeChunk(c);
      Mix_CloseAudio();
    }
    gfx = Gfx();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    MatchTest::TearDown();
  }
  Mix_Chunk* silence() {
    // Static because Mix_QuickLoad_RAW does not copy the samples: the chunk points into this
    // buffer for as long as it lives.
    static Uint8 pcm[44100 * 2] = {};
    Mix_Chunk* c = Mix_QuickLoad_RAW(pcm, sizeof pcm);
    chunks.push_back(c);
    return c;
  }
  bool opened = false;
  std::vector<Mix_Chunk*> chunks;
};

TEST_F(MonsterLoopReleaseTest, SparesAReusedChannel) {
  // A slot without a channel must still lose its name.
  MonLoopSlot none{-1, "M_SB_Move"};
  monLoopRelease(none);
  EXPECT_EQ(none.channel, -1);
  EXPECT_TRUE(none.name.empty());
  if (!opened) GTEST_SKIP() << "no audio device";
  Mix_Chunk* mine = silence();
  Mix_Chunk* other = silence();
  // Files the chunk under the slot's sound name, so the release can tell whether the channel still
  // plays that sound.
  gfx.sfxCache["qel/sfx/M_SB_Move.ogg"] = mine;
  // Loops without end, so the channel cannot fall silent by itself before the check.
  const int ch = Mix_PlayChannel(-1, other, -1);
  ASSERT_GE(ch, 0);
  MonLoopSlot reused{ch, "M_SB_Move"};
  monLoopRelease(reused);
  EXPECT_TRUE(Mix_Playing(ch)) << "another sound now plays on the channel";
  EXPECT_EQ(reused.channel, -1);
  Mix_HaltChannel(ch);
  // Now the channel plays the slot's own sound, so the release has to stop it.
  const int own = Mix_PlayChannel(-1, mine, -1);
  ASSERT_GE(own, 0);
  MonLoopSlot slot{own, "M_SB_Move"};
  monLoopRelease(slot);
  EXPECT_FALSE(Mix_Playing(own));
  gfx.sfxCache.clear();
}

}  // namespace
}  // namespace zt
