// The pack set: which packs open, the search order and the manifest merge.
#include <unistd.h>

#include <filesystem>

#include "gfx_fixture.h"
#include "support/test_audio.h"

namespace {

using zt::GfxTest;

std::string str(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// The frame count works as a mark: after a merge it tells which pack's description won.
json sheetOf(int frames) { return zt::stripSheet(frames, 8, 8); }

TEST_F(GfxTest, MissingMainPackFailsAndChangesNothingElse) {
  // Values left from before, to show what a failed init touches: the failure list is emptied and
  // the renderer set, but the sprite manifest stays.
  gfx.packFails = {"old"};
  gfx.spriteManifest = json{{"kept", 1}};
  EXPECT_FALSE(gfx.init(renderer, dir() + "taffo.dat"));
  EXPECT_EQ(gfx.renderer, renderer);
  EXPECT_TRUE(gfx.packFails.empty());
  EXPECT_EQ(gfx.spriteManifest, (json{{"kept", 1}}));
}

TEST_F(GfxTest, SecondaryPackFailuresAreNamed) {
  // avatar.dat absent, extra.dat not a pack, omap.dat without its manifest,
  // qel.dat whole.
  zt::writeText(dataDir() / "extra.dat", "not a pack at all");
  pack("omap.dat", {{"omap/tiles.png", "raw"}});
  pack("qel.dat", {{"qel/manifest.json", json{{"Q", sheetOf(1)}}.dump()}});
  ASSERT_TRUE(initWith(json::object()));
  // A file that is no pack and a pack lacking its manifest get the same suffix; only an absent
  // file gets the other. The names follow the order in which the packs are tried, not the order of
  // writing.
  EXPECT_EQ(gfx.packFails, (std::vector<std::string>{"avatar.dat (thiếu)", "extra.dat (hỏng)", "omap.dat (hỏng)"}));
  EXPECT_EQ(gfx.avatarPack.file, nullptr);
  EXPECT_EQ(gfx.extraPack.file, nullptr);
  // A pack whose manifest does not serve still serves its raw entries.
  EXPECT_EQ(gfx.findPack("omap/tiles.png"), &gfx.omapPack);
  // The failures before it do not stop a later pack from being merged.
  EXPECT_TRUE(gfx.spriteManifest.contains("Q"));
}

TEST_F(GfxTest, MainManifestMissingEmptiesEverySecondarySlot) {
  pack("avatar.dat", {{"avatar/parts.json", "{}"}});
  pack("sfxkr.dat", {{"sfxkr/manifest.json", "{}"}});
  // Both secondary packs are whole, yet neither is kept or reported once the main manifest is
  // missing. The main pack itself stays open although init returns false.
  EXPECT_FALSE(gfx.init(renderer, pack("taffo.dat", {{"x", "y"}})));
  EXPECT_TRUE(gfx.packFails.empty());
  EXPECT_EQ(gfx.avatarPack.file, nullptr);
  EXPECT_TRUE(gfx.extPacks.empty());
  EXPECT_NE(gfx.mainPack.file, nullptr);
}

TEST_F(GfxTest, ManifestMergeRules) {
  // Secondary packs replace members (later packs win); extension packs only add.
  pack("avatar.dat", {{"avatar/parts.json", json{{"Both", sheetOf(2)}, {"AvOnly", sheetOf(1)}}.dump()},
                      {"avatar/lay.json", R"({"Walk":[0]})"}});
  pack("qel.dat", {{"qel/manifest.json", json{{"AvOnly", sheetOf(3)}}.dump()}});
  pack("sfxkr.dat", {{"sfxkr/manifest.json", json{{"Main", sheetOf(4)}, {"ExtOnly", sheetOf(1)}}.dump()}});
  ASSERT_TRUE(initWith(json{{"Both", sheetOf(1)}, {"Main", sheetOf(1)}}));
  const json& m = gfx.spriteManifest;
  // Both goes from 1 frame to the avatar pack's 2, and AvOnly from the avatar pack's 1 to 3 from
  // qel.dat. Main keeps its 1, since sfxkr.dat, an extension pack, may not replace it with 4.
  EXPECT_EQ(m["Both"]["frames"].size(), 2u);
  EXPECT_EQ(m["AvOnly"]["frames"].size(), 3u);
  EXPECT_EQ(m["Main"]["frames"].size(), 1u);
  EXPECT_TRUE(m.contains("ExtOnly"));
  EXPECT_EQ(gfx.avatarLayers, json::parse(R"({"Walk":[0]})"));
  // Extension packs are known by their full path, the same string that dropExt takes.
  EXPECT_EQ(gfx.extNames, (std::vector<std::string>{dir() + "sfxkr.dat"}));
}

TEST_F(GfxTest, SearchOrder) {
  pack("viendich.dat", {{"shared", "override"}});
  pack("avatar.dat", {{"avatar/parts.json", "{}"}, {"shared", "avatar"}, {"inAvatar", "a"}});
  pack("hd_taffo.dat", {{"sprites2x/x.png", "hd"}, {"inAvatar", "hd"}});
  pack("rpgeq.dat", {{"rpgeq/manifest.json", "{}"}, {"sprites2x/x.png", "ext"}, {"extOnly", "e"}});
  ASSERT_TRUE(initWith(json::object(), {{"shared", "main"}}));
  // Together these lookups fix the order: the override pack comes before main and avatar, avatar
  // before HD, and HD before the extension packs. Each contested name is stored with different
  // bytes, so the text read back shows which pack answered.
  EXPECT_EQ(str(gfx.findPack("shared")->get("shared")), "override");
  EXPECT_EQ(gfx.findPack("inAvatar"), &gfx.avatarPack);
  EXPECT_EQ(str(gfx.findPack("sprites2x/x.png")->get("sprites2x/x.png")), "hd");
  // findPack returns a pointer to the pack held in gfx, not to a copy, so addresses can be
  // compared.
  EXPECT_EQ(gfx.findPack("extOnly"), &gfx.extPacks[0]);
  EXPECT_EQ(gfx.findPack("nowhere"), nullptr);
  EXPECT_EQ(gfx.hdPacks.size(), 1u);
}

TEST_F(GfxTest, MainPackPathWithoutFolderLooksInTheCurrentFolder) {
  pack("avatar.dat", {{"avatar/parts.json", json{{"Av", sheetOf(1)}}.dump()}});
  pack("taffo.dat", {{"sprites/manifest.json", "{}"}});
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dataDir());
  bool ok = gfx.init(renderer, "taffo.dat");
  // The folder is restored before the assertion, because a failing ASSERT returns at once and
  // would leave the whole process in the test's folder.
  std::filesystem::current_path(before);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(gfx.spriteManifest.contains("Av"));
}

TEST_F(GfxTest, ExtensionPacksOpenOnceAndDropCleanly) {
  ASSERT_TRUE(initWith(json::object()));
  std::string path = pack("hc.dat", {{"hc/manifest.json", json{{"V/SpotDiff/__hcpack", sheetOf(1)}}.dump()}});
  EXPECT_TRUE(gfx.loadExt(path, "hc/manifest.json"));
  // Loading an open pack again succeeds without adding a second slot.
  EXPECT_TRUE(gfx.loadExt(path, "hc/manifest.json"));
  EXPECT_EQ(gfx.extPacks.size(), 1u);
  EXPECT_FALSE(gfx.loadExt(path, "hc/other.json"));  // opened already, but no such manifest
  EXPECT_FALSE(gfx.loadExt(dir() + "nothere.dat", "x"));

  // Dropping a path that was never loaded changes nothing. The count of 1 below also shows that
  // the two failed loads above left no slot behind.
  gfx.dropExt(dir() + "never.dat");
  EXPECT_EQ(gfx.extPacks.size(), 1u);
  gfx.dropExt(path);
  EXPECT_TRUE(gfx.extPacks.empty());
  EXPECT_TRUE(gfx.extNames.empty());
  EXPECT_TRUE(gfx.spriteManifest.contains("V/SpotDiff/__hcpack"));  // members stay
}

TEST_F(GfxTest, SecondInitReadsChangedPacksAgain) {
  pack("gname.dat", {{"gname/manifest.json", json{{"One", sheetOf(1)}}.dump()}});
  ASSERT_TRUE(initWith(json::object()));
  pack("gname.dat", {{"gname/manifest.json", json{{"Two", sheetOf(1)}}.dump()}});
  ASSERT_TRUE(initWith(json::object()));
  // The pack was rewritten under the same path, so finding Two shows that init read the file again
  // instead of keeping the open one. The single slot checked below shows that the old extension
  // pack was replaced, not joined by a second.
  EXPECT_FALSE(gfx.spriteManifest.contains("One"));  // rebuilt from scratch
  EXPECT_TRUE(gfx.spriteManifest.contains("Two"));
  EXPECT_EQ(gfx.extPacks.size(), 1u);
}

TEST_F(GfxTest, TemplatesLoadOnceAndFallBackToAnEmptyObject) {
  ASSERT_TRUE(initWith(json::object()));
  // templates is shared by the whole process and the first call decides it, even when it finds
  // nothing. This test therefore needs that call to be the first of the run, or to follow one that
  // also found nothing.
  templatesLoad();
  EXPECT_EQ(templates, json::object());
  ASSERT_TRUE(initWith(json::object(), {{"qel/templates.json", R"({"t":1})"}}));
  templatesLoad();  // the first call's answer stays for the run
  EXPECT_EQ(templates, json::object());
}

TEST_F(GfxTest, StartUpSoundsArePreloadedAtVolume70) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  // The mixer has to be open before init, since SDL_mixer converts sounds to the device's format
  // as it loads them.
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024), 0) << Mix_GetError();
  // The length of 16 is given because the header holds zero bytes, at which a plain C string would
  // end.
  ASSERT_TRUE(initWith(json::object(), {{"audio/sfx/Die.wav", zt::silentWav(100)}, {"audio/sfx/Win.wav", std::string("RIFF\x10\0\0\0WAVEjunk", 16)}}));
  ASSERT_TRUE(gfx.sfxCache.count("Die"));
  // A volume of -1 only asks for the current value and sets nothing.
  EXPECT_EQ(Mix_VolumeChunk(gfx.sfxCache["Die"], -1), 70);
  EXPECT_FALSE(gfx.sfxCache.count("Win"));   // does not decode
  EXPECT_FALSE(gfx.sfxCache.count("Lose"));  // missing
  // Chunks are freed while the mixer is still open, and the cache is then cleared so that no freed
  // pointer stays in it.
  for (auto& [name, chunk] : gfx.sfxCache) Mix_FreeChunk(chunk);
  gfx.sfxCache.clear();
  Mix_CloseAudio();
}

}  // namespace
