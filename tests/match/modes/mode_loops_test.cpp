// The looping sounds of the time-bomb and zombie modes on the dummy audio
// driver: one loop at a time, stopped by the block, by the match start and
// when the match scene is left; and the wriggle siren of the scoring side.
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <filesystem>

#include "match/figure_fixture.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "mkpack/mkpack.h"
#include "common/common.h"
#include "support/test_audio.h"

namespace {

class ModeLoops : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    std::filesystem::create_directories(dataDir());
    ASSERT_TRUE(mkpack::writePack(dataDir().string() + "/qel.dat",
                                  {{"qel/sfx/Ntc_TimebombCaution.ogg", zt::silentWav(4410)},
                                   {"qel/sfx/Cha_InfecteeBg.ogg", zt::silentWav(4410)},
                                   {"qel/sfx/Npc_TrashSirenWin.ogg", zt::silentWav(4410)},
                                   {"qel/sfx/Npc_TrashSirenLose.ogg", zt::silentWav(4410)},
                                   {"qel/manifest.json", "{}"}}));
    loadSheets({});
    ASSERT_NO_FATAL_FAILURE(zt::openTestMixer(32));
    scene = Scene::Match;
  }
  void TearDown() override {
    zt::closeTestMixer();
    FigureTest::TearDown();
  }
  static void block(const json& boss) { state({{"boss", boss}}); }
  static json tb(const json& holder) { return {{"tb", 1}, {"ph", "stop"}, {"h", holder}}; }
  static json zomb(int level) { return {{"zomb", 1}, {"left", 60}, {"zs", {{"me", level}}}}; }
};

TEST_F(ModeLoops, OneCautionLoopFollowsTheHolder) {
  block(tb("a"));
  const int first = bossTb.cautionChannel;
  ASSERT_GE(first, 0);
  block(tb("a"));
  EXPECT_EQ(bossTb.cautionChannel, first);
  EXPECT_EQ(Mix_Playing(-1), 1);
  block(tb("b"));
  EXPECT_GE(bossTb.cautionChannel, 0);
  EXPECT_EQ(Mix_Playing(-1), 1);  // the loop of "a" stopped
  block(tb(nullptr));
  EXPECT_EQ(bossTb.cautionChannel, -1);
  EXPECT_EQ(bossTb.holder, "");
  EXPECT_EQ(Mix_Playing(-1), 0);

  block(tb("c"));
  ASSERT_EQ(Mix_Playing(-1), 1);
  handle({{"t", "match_start"}, {"grid", gridOf(15, 13)}, {"boss", nullptr}});
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(bossTb.cautionChannel, -1);

  block(tb("d"));
  ASSERT_EQ(Mix_Playing(-1), 1);
  up.goScene(Scene::Room);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(bossTb.cautionChannel, -1);
}

TEST_F(ModeLoops, TheWriggleSirenCheersForTheLocalSide) {
  struct Case {
    json dm;
    int side;
    const char* siren;
  } cases[] = {
      {{{"other", 0}}, 1, "Win"},  // no side of my own yet: every score cheers
      {{{"me", 0}}, 0, "Win"},
      {{{"me", 0}}, 1, "Lose"},
      {{{"me", 1}}, 1, "Win"},
      {{{"me", 1}}, 0, "Lose"},
  };
  int stamp = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dm.dump() + " scores " + std::to_string(c.side));
    Mix_HaltChannel(-1);
    bossBlockApply({{"wrig", 1}, {"qel", 1}, {"dm", c.dm}, {"wfx", {{stamp++, 0.0, "s", c.side}}}});
    std::string playing;
    for (const char* name : {"Win", "Lose"}) {
      auto chunk = gfx.sfxCache.find(std::string("qel/sfx/Npc_TrashSiren") + name + ".ogg");
      for (int ch = 0; chunk != gfx.sfxCache.end() && ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk->second) playing += name;
    }
    EXPECT_EQ(playing, c.siren);
  }
  bossWrig = WrigState();
}

TEST_F(ModeLoops, TheInfectionLoopPlaysWhileTheLocalPlayerIsInfected) {
  block(zomb(1));
  const int ch = bossZomb.loopChannel;
  ASSERT_GE(ch, 0);
  block(zomb(1));
  EXPECT_EQ(bossZomb.loopChannel, ch);
  EXPECT_EQ(Mix_Playing(-1), 1);
  block(zomb(2));
  EXPECT_EQ(bossZomb.loopChannel, -1);
  EXPECT_EQ(Mix_Playing(-1), 0);

  // Not after the result; a loop already running then goes on.
  W.over = true;
  block(zomb(0));
  block(zomb(1));
  EXPECT_EQ(Mix_Playing(-1), 0);
  W.over = false;
  block(zomb(1));
  ASSERT_EQ(Mix_Playing(-1), 1);
  W.over = true;
  block(zomb(1));
  EXPECT_EQ(Mix_Playing(-1), 1);

  // The next match's fresh record does not forget the loop.
  handle({{"t", "match_start"}, {"grid", gridOf(15, 13)}, {"boss", nullptr}});
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(bossZomb.loopChannel, -1);

  scene = Scene::Match;
  W.over = false;
  block(zomb(1));
  ASSERT_EQ(Mix_Playing(-1), 1);
  up.goScene(Scene::Room);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(bossZomb.loopChannel, -1);
  block(zomb(1));  // in the room: no loop
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
