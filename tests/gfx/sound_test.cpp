// Sound effects and music on the dummy audio driver, from packs made here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "gfx_fixture.h"
#include "platform/platform.h"
#include "support/test_audio.h"

namespace {

// The WAV re-encoded as Ogg Vorbis by the system's encoder, or "" when
// there is none.
std::string oggOf(const std::string& wavBytes, const std::filesystem::path& dir) {
  // The shell's own lookup tells whether oggenc is installed; its output is discarded and only the
  // exit status counts.
  if (std::system("command -v oggenc >/dev/null 2>&1") != 0) return "";
  const std::filesystem::path in = dir / "fixture.wav", out = dir / "fixture.ogg";
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before oggenc opens it.
  std::ofstream(in, std::ios::binary) << wavBytes;
  const std::string cmd = "oggenc -Q -o '" + out.string() + "' '" + in.string() + "'";
  if (std::system(cmd.c_str()) != 0) return "";
  std::ifstream f(out, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class SoundTest : public zt::GfxTest {
 protected:
  // The clock is fixed at 5000 so that tests can compare last-use stamps with an exact number.
  void SetUp() override {
    GfxTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(zt::openTestMixer(32));
    platform::setTestTicks(5000);
  }
  // Music is halted and freed while the mixer is still open, and the pointer is cleared so that
  // nothing later frees the stream again. The base fixture goes last, undoing SetUp in reverse.
  void TearDown() override {
    Mix_HaltMusic();
    if (gfx.music) Mix_FreeMusic(gfx.music);
    gfx.music = nullptr;
    zt::closeTestMixer();
    platform::clearTestClock();
    GfxTest::TearDown();
  }
  // The main pack plus an edition pack "qel.dat" holding `qel`.
  void packs(const std::vector<mkpack::Entry>& qel, std::vector<mkpack::Entry> main = {}) {
    pack("qel.dat", qel);
    ASSERT_TRUE(initWith(json::object(), std::move(main)));
  }
};

TEST_F(SoundTest, EveryLogicalNameReachesItsAsset) {
  // Pairs of logical name and asset name. The mapping is not one to one: BombExplode and
  // MonSeason2_ShootExplosion both lead to Cha_BombExplode.
  const std::pair<const char*, const char*> table[] = {
      {"BombExplode", "Cha_BombExplode"},   {"Coin", "Itm_TakeCoin"},
      {"BombIgnite", "Cha_BombIgnite"},     {"HurryUp", "Ntc_HurryUp"},
      {"ItemEaten", "Itm_ItemEaten"},       {"Click", "Bt_c_Success"},
      {"Die", "Cha_Die"},                   {"Check", "Bt_c_CheckBox"},
      {"Win", "Ntc_Win"},                   {"Cancel", "Bt_c_Cancle"},
      {"Lose", "Ntc_Lose"},                 {"Hover", "Bt_r_Default"},
      {"Draw", "Ntc_Draw"},                 {"HoverList", "Bt_r_List"},
      {"LockedIn", "Cha_LockedIn"},         {"Pop", "Bt_p_Default"},
      {"ItemPop", "Itm_ItemPop"},           {"GameEnd", "Ntc_GameEnd"},
      {"GameStart_0", "Ntc_GameStart"},     {"BonusStart", "Ntc_BonusStageVocal"},
      {"Rescue", "Cha_Release"},            {"SealTransform", "IamBossSpring"},
      {"Revive", "Cha_Revive"},             {"SealDamage", "IamBossDamage"},
      {"ShieldBlock", "Itm_ShieldProtect"}, {"SealNuke", "IamBossNuclearBomb"},
      {"Drill", "Itm_Drill"},               {"SealRoll", "IamBossRollAttack"},
      {"SuperStart", "Itm_SuperMan_Start"}, {"MonSeason2_Shoot", "MonSeason2_ShootBomb"},
      {"SuperEnd", "Itm_SuperMan_End"},     {"RecoverHp", "MonSeason2_RecoverHp"},
      {"GreenDevil", "Itm_GreenDevil"},     {"MonSeason2_ThrowNuclear", "MonSeason2_FatalBomb"},
      {"UseItem", "Itm_ThrowDart"},         {"MonSeason2_ShootExplosion", "Cha_BombExplode"},
      {"Kick", "Cha_KickBomb"},             {"Throw", "Cha_ThrowBomb"},
  };
  std::vector<mkpack::Entry> entries;
  // The entries hold WAV bytes under .ogg names. SDL_mixer recognises the format from the content,
  // so no encoder is needed here.
  for (auto& [name, asset] : table) entries.push_back({std::string("qel/sfx/") + asset + ".ogg", zt::silentWav(10)});
  entries.push_back({"qel/sfx/Unlisted.ogg", zt::silentWav(10)});
  packs(entries);
  for (auto& [name, asset] : table) {
    gfx.warmSfx(name);
    std::string path = std::string("qel/sfx/") + asset + ".ogg";
    // The key is looked up with count first, because operator[] on the next line would itself
    // insert a null entry for a missing path.
    ASSERT_TRUE(gfx.sfxCache.count(path)) << name;
    EXPECT_TRUE(gfx.sfxCache[path]) << name;
  }
  gfx.warmSfx("click");  // names are case-sensitive: no alias, no asset
  EXPECT_FALSE(gfx.sfxCache.count("qel/sfx/click.ogg"));
  gfx.warmSfx("Unlisted");  // its own asset name
  EXPECT_TRUE(gfx.sfxCache.count("qel/sfx/Unlisted.ogg"));
}

TEST_F(SoundTest, PlayFindsLowerCaseEntriesAndStampsUse) {
  // Click maps to Bt_c_Success, but the pack has the name in lower case only. The cache key is the
  // path that was found, not the one first asked for. The clip is a long one so that it is still
  // playing when Mix_Playing is read.
  packs({{"qel/sfx/bt_c_success.ogg", zt::silentWav(44100)}});
  gfx.play("Click");
  ASSERT_TRUE(gfx.sfxCache.count("qel/sfx/bt_c_success.ogg"));
  Mix_Chunk* c = gfx.sfxCache["qel/sfx/bt_c_success.ogg"];
  ASSERT_TRUE(c);
  // A volume of -1 only reads the chunk's current volume and leaves it unchanged.
  EXPECT_EQ(Mix_VolumeChunk(c, -1), 80);
  EXPECT_EQ(gfx.sfxLastUse["qel/sfx/bt_c_success.ogg"], 5000u);
  EXPECT_GE(Mix_Playing(-1), 1);
  // The asset named by the logical name itself does not exist.
  EXPECT_EQ(gfx.playLoop("Click"), -1);
}

TEST_F(SoundTest, VolumeZeroSilencesButWarmingStillLoads) {
  packs({{"qel/sfx/Cha_KickBomb.ogg", zt::silentWav(10)}});
  gfx.setSfxVol(0);
  EXPECT_FALSE(gfx.sfxOn);
  gfx.play("Kick");
  // With effects off, play returns without loading anything. This has to be checked before warmSfx
  // below, which fills the cache whatever the volume.
  EXPECT_TRUE(gfx.sfxCache.empty());
  EXPECT_EQ(gfx.playOnce("Cha_KickBomb"), -1);
  gfx.warmSfx("Kick");
  EXPECT_TRUE(gfx.sfxCache["qel/sfx/Cha_KickBomb.ogg"]);
}

// A chunk first loaded by play gets volume 80, one first loaded by playOnce gets 100. Bt_c_Success
// goes through both, play first, and must stay at 80.
TEST_F(SoundTest, ChunkVolumeIsSetOnFirstLoadOnly) {
  packs({{"qel/sfx/Bt_c_Success.ogg", zt::silentWav(10)}, {"qel/sfx/Ding.ogg", zt::silentWav(10)}});
  gfx.play("Click");
  int ch = gfx.playOnce("Bt_c_Success");
  EXPECT_GE(ch, 0);
  EXPECT_EQ(Mix_VolumeChunk(gfx.sfxCache["qel/sfx/Bt_c_Success.ogg"], -1), 80);
  ch = gfx.playOnce("Ding");
  EXPECT_EQ(Mix_VolumeChunk(gfx.sfxCache["qel/sfx/Ding.ogg"], -1), 100);
}

TEST_F(SoundTest, LoopPlaysUntilStopped) {
  packs({{"qel/sfx/Siren.ogg", zt::silentWav(10)}});
  int ch = gfx.playLoop("Siren");
  ASSERT_GE(ch, 0);
  EXPECT_EQ(Mix_Playing(ch), 1);
  // SDL_mixer takes channel -1 to mean all channels, and playLoop returns -1 when it starts
  // nothing. Passing that value on would silence every sound, so the loop must still be playing
  // afterwards.
  gfx.stopChannel(-1);  // ignored
  EXPECT_EQ(Mix_Playing(ch), 1);
  gfx.stopChannel(ch);
  EXPECT_EQ(Mix_Playing(ch), 0);
}

TEST_F(SoundTest, StoppingAChannelWithTheMixerClosedIsIgnored) {
  packs({{"qel/sfx/Siren.ogg", zt::silentWav(10)}});
  const int ch = gfx.playLoop("Siren");
  ASSERT_GE(ch, 0);
  Mix_CloseAudio();
  gfx.stopChannel(ch);  // the mixer keeps no channels now
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024), 0) << Mix_GetError();
  // Mix_AllocateChannels(-1) reports the count without changing it. With 8 channels, numbered 0 to
  // 7, this asks for channel 11.
  gfx.stopChannel(Mix_AllocateChannels(-1) + 3);  // past the allocated ones
}

TEST_F(SoundTest, StartUpEffectStandsInWhenNoPackHasTheAsset) {
  packs({});
  std::string bytes = zt::silentWav(44100);
  Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  ASSERT_TRUE(c);
  // Stored under the logical name, not a pack path. play falls back to this key when Cha_Die is in
  // no pack.
  gfx.sfxCache["Die"] = c;
  gfx.play("Die");
  EXPECT_EQ(Mix_Playing(-1), 1);
  gfx.play("Broken");  // in nothing: silently not played, and a failed decode is cached as null
  gfx.playFile("qel/sfx/None.ogg");
  EXPECT_FALSE(gfx.sfxCache["qel/sfx/None.ogg"]);
}

// The volume is clamped to 0..100, then scaled to the mixer's 0..128 and rounded down: 50 gives
// 64, 1 gives 1.28 and so 1, and 150 counts as 100 and gives 128.
TEST_F(SoundTest, EffectVolumeIsClampedAndScaled) {
  const std::pair<int, int> cases[] = {{150, 128}, {100, 128}, {50, 64}, {1, 1}, {-3, 0}};
  for (auto [v, mixer] : cases) {
    gfx.setSfxVol(v);
    EXPECT_EQ(gfx.sfxVol, std::clamp(v, 0, 100));
    EXPECT_EQ(Mix_Volume(0, -1), mixer) << v;
    EXPECT_EQ(gfx.sfxOn, v > 0);
  }
}

TEST_F(SoundTest, MusicIsChosenByNameFromThePacks) {
  packs({{"qel/bgm/stagechannel.ogg", zt::silentWav(44100)}, {"qel/bgm/menu.ogg", zt::silentWav(44100)}},
        {{"audio/bgm/Lobby.mp3", zt::silentWav(44100)}});
  // The pack entry is menu.ogg, so the capitalised name has to be found in lower case.
  gfx.bgm("Menu");
  ASSERT_TRUE(gfx.music);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(gfx.musicName, "Menu");
  gfx.bgm("menu");
  EXPECT_TRUE(gfx.music);
  gfx.bgm("Lobby");  // only the main pack's mp3
  EXPECT_TRUE(gfx.music);
  Mix_Music* m = gfx.music;
  gfx.bgm("Lobby");  // the same name keeps the stream
  EXPECT_EQ(gfx.music, m);
  // An unknown name still replaces the current music: the old stream is dropped and the new name
  // is remembered.
  gfx.bgm("Nowhere");
  EXPECT_FALSE(gfx.music);
  EXPECT_EQ(gfx.musicName, "Nowhere");
}

TEST_F(SoundTest, ChristmasMusicIsOneOfFourCarols) {
  std::vector<mkpack::Entry> carols;
  for (int i = 0; i < 4; ++i) carols.push_back({"qel/bgm/carol0" + std::to_string(i) + ".ogg", zt::silentWav(44100)});
  packs(carols);
  for (int i = 0; i < 8; ++i) {
    // Other has no file, so even passes leave no music. They also change the current name; asking
    // for StageXmas twice running would keep the stream instead of choosing a carol again.
    gfx.bgm(i % 2 ? "StageXmas" : "Other");
    EXPECT_EQ(bool(gfx.music), i % 2 == 1);
  }
}

TEST_F(SoundTest, MusicVolumeSwitchesMusicOffAndOn) {
  packs({{"qel/bgm/square.ogg", zt::silentWav(44100 * 4)}});
  gfx.bgm("Square");
  ASSERT_TRUE(gfx.music);
  // Full music volume is 48 on the mixer's scale, so 50 gives 24, and 150 is clamped to 100.
  const std::pair<int, int> cases[] = {{100, 48}, {50, 24}, {150, 48}};
  for (auto [v, mixer] : cases) {
    gfx.setMusicVol(v);
    EXPECT_EQ(Mix_VolumeMusic(-1), mixer) << v;
  }
  gfx.setMusicVol(0);
  EXPECT_FALSE(gfx.musicOn);
  EXPECT_FALSE(Mix_PlayingMusic());
  // Leaving zero restarts the current music without another call to bgm.
  gfx.setMusicVol(10);
  EXPECT_TRUE(gfx.musicOn);
  EXPECT_TRUE(Mix_PlayingMusic());
  gfx.setMusic(false);
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_TRUE(gfx.music);  // halting keeps the stream
  gfx.setMusic(true);
  EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(SoundTest, OggVorbisEffectsAndMusicDecode) {
  const std::string ogg = oggOf(zt::silentWav(4410), dataDir());
  if (ogg.empty()) GTEST_SKIP() << "no Ogg Vorbis encoder (oggenc, from vorbis-tools) to make the fixture";
  // Ogg data begins with these four bytes, which shows that the fixture really was encoded and is
  // not WAV data under another name.
  ASSERT_EQ(ogg.compare(0, 4, "OggS"), 0);
  packs({{"qel/sfx/Cha_KickBomb.ogg", ogg}, {"qel/bgm/square.ogg", ogg}});
  gfx.play("Kick");
  Mix_Chunk* c = gfx.sfxCache["qel/sfx/Cha_KickBomb.ogg"];
  ASSERT_TRUE(c) << Mix_GetError();
  // alen is the length of the decoded samples in bytes, so zero would mean that the file opened
  // but gave no sound.
  EXPECT_GT(c->alen, 0u);
  EXPECT_GE(Mix_Playing(-1), 1);
  gfx.bgm("Square");
  ASSERT_TRUE(gfx.music) << Mix_GetError();
  // The type comes from the loaded stream, not the file name, so it proves that the Ogg decoder
  // was used.
  EXPECT_EQ(Mix_GetMusicType(gfx.music), MUS_OGG);
}

}  // namespace
