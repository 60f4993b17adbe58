// Which emotion art a character plays, how long it plays, and the character
// a player shows in the match, the room or alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "match/match.h"
#include "records/records.h"
#include "records/dispatch_support.h"
#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "common/common.h"

namespace {

class EmotionSheets : public zt::DispatchTest {};

TEST_F(EmotionSheets, SheetLookupOrder) {
  struct Case {
    std::vector<const char*> art;
    const char* cid;
    const char* code;
    const char* want;
  };
  const Case cases[] = {
      {{"Emotion/C05-EmotionH001"}, "C05", "H001", "Emotion/C05-EmotionH001"},
      // Avatar parts after "~" do not change the art.
      {{"Emotion/C05-EmotionH001"}, "C05~AV:12+AV:40", "H001", "Emotion/C05-EmotionH001"},
      // The base character's art is found before the fallback table.
      {{"Emotion/C02-EmotionH001", "Emotion/C9999-EmotionH001"}, "C12", "H001", "Emotion/C02-EmotionH001"},
      {{"Emotion/C06-EmotionH001"}, "C17", "H001", "Emotion/C06-EmotionH001"},
      {{"Emotion/C9999-EmotionH001"}, "C17", "H001", "Emotion/C9999-EmotionH001"},
      // C13 has no base; the fallback table lends C00's art.
      {{"Emotion/C00-EmotionH001"}, "C13", "H001", "Emotion/C00-EmotionH001"},
      // A lettered family falls back to its first member that exists, own art first.
      {{"Emotion/C05-EmotionF003", "Emotion/C05-EmotionF007"}, "C05", "F123", "Emotion/C05-EmotionF003"},
      {{"Emotion/C06-EmotionF002"}, "C17", "F123", "Emotion/C06-EmotionF002"},
      {{"Emotion/C05-EmotionH003"}, "C05", "H123", ""},  // "H" is no family
      {{"Emotion/C05-EmotionF003"}, "C05", "F12", ""},   // not four characters
      // Shared emotions come from the first shared character that has them.
      {{"Emotion/C03-EmotionH009", "Emotion/C04-EmotionH009"}, "C20", "H009", "Emotion/C03-EmotionH009"},
      {{"Emotion/C03-EmotionH001"}, "C20", "H001", ""},  // not a shared code
      {{}, "C05", "H009", ""},
      {{"Emotion/C05-EmotionH001"}, "", "H001", ""},
  };
  for (const Case& c : cases) {
    gfx.spriteManifest = json::object();
    for (const char* s : c.art) gfx.spriteManifest[std::string(s) + "LayerStatic"] = json::object();
    EXPECT_EQ(emotionSheet(c.cid, c.code), c.want) << c.cid << " " << c.code;
  }
  // No manifest at all.
  gfx.spriteManifest = nullptr;
  EXPECT_EQ(emotionSheet("C05", "H009"), "");
}

TEST_F(EmotionSheets, FrameMasksOnlyForTheListedCodes) {
  ASSERT_NE(emoteFrameMask("H052"), nullptr);
  EXPECT_STREQ(emoteFrameMask("H052"), "000000001111111111111111");
  EXPECT_STREQ(emoteFrameMask("B002"), "00000000111111111");
  EXPECT_EQ(emoteFrameMask("H051"), nullptr);
  EXPECT_EQ(emoteFrameMask("h052"), nullptr);
}

TEST_F(EmotionSheets, DurationFromTheSequence) {
  struct Case {
    json seq;
    uint32_t ms;
  };
  const Case cases[] = {
      {json::parse("[[0,2],[1,0],[2,5]]"), 240},  // a delay below 1 counts as 1
      {json::parse("[[0,3],[1,-4]]"), 120},
      {json::parse("[[0,2],[1],[],5,[2,1]]"), 90},   // entries without a delay add nothing
      {json::parse("[[0,2],[1,\"x\"],[2,1.9]]"), 120},  // a delay that is no number counts as 1
  };
  for (const Case& c : cases) {
    gfx.spriteManifest = {{"Emotion/C01-EmotionH009LayerStatic", {{"seq", c.seq}}}};
    ASSERT_NE(layerSeqOf("Emotion/C01-EmotionH009"), nullptr) << c.seq.dump();
    EXPECT_EQ(emotionDurationMs("Emotion/C01-EmotionH009"), c.ms) << c.seq.dump();
  }
  // A delay far beyond any animation stays within 32 bits.
  gfx.spriteManifest = {{"Emotion/C01-EmotionH009LayerStatic", {{"seq", json::parse("[[0,1e300],[1,1e300]]")}}}};
  EXPECT_GT(emotionDurationMs("Emotion/C01-EmotionH009"), 1000000u);
}

TEST_F(EmotionSheets, NoSequenceMeansNoList) {
  for (const json& entry : {json::object(), json{{"seq", json::array()}}, json{{"seq", "0,1"}}, json{{"seq", 3}}}) {
    gfx.spriteManifest = {{"E/xLayerStatic", entry}};
    EXPECT_EQ(layerSeqOf("E/x"), nullptr) << entry.dump();
  }
  EXPECT_EQ(layerSeqOf(""), nullptr);
  gfx.spriteManifest = json::array();
  EXPECT_EQ(layerSeqOf("E/x"), nullptr);
}

TEST_F(EmotionSheets, DurationWithoutArtOrSequence) {
  gfx.spriteManifest = json::object();
  EXPECT_EQ(emotionDurationMs(""), 2200u);
  // A sheet no pack holds counts as one frame.
  EXPECT_EQ(emotionDurationMs("Emotion/C01-EmotionH009"), 600u);
}

TEST_F(EmotionSheets, DurationCountsTheFramesOfTheSheet) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(r, nullptr);
  const std::string name = "Emotion/C01-EmotionH009LayerStatic";
  SDL_Surface* img = mkpack::newSurface(7 * 4, 4);
  json frames = json::array();
  for (int i = 0; i < 7; ++i) frames.push_back({{"l", i * 4}, {"t", 0}, {"r", i * 4 + 4}, {"b", 4}, {"ax", 0}, {"ay", 0}});
  std::vector<mkpack::Entry> entries = {{"sprites/" + name + ".png", mkpack::png(img)},
                                        {"sprites/manifest.json", json{{name, {{"frames", frames}}}}.dump()}};
  SDL_FreeSurface(img);
  std::filesystem::create_directories(dataDir());
  std::string path = dataDir().string() + "/taffo.dat";
  ASSERT_TRUE(mkpack::writePack(path, entries));
  ASSERT_TRUE(gfx.init(r, path));
  EXPECT_EQ(emotionDurationMs("Emotion/C01-EmotionH009"), 7 * 100u + 500u);
  gfx = Gfx();
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  SDL_Quit();
}

TEST_F(EmotionSheets, PlayerCharacterFromTheRoomOrOneself) {
  myPid = "me";
  myCid = "C07";
  scene = Scene::Lobby;
  // Nobody knows the player: the default character.
  EXPECT_EQ(playerCid("p9"), "C00");
  // Outside a room the player's own character.
  EXPECT_EQ(playerCid("me"), "C07");
  room = {{"room", {{"code", "R1"}}},
          {"players",
           {{{"id", "p1"}, {"cid", "char:C17"}},
            {{"id", "p2"}, {"cid", ""}},
            {{"id", "p3"}},
            {{"id", "p4"}, {"cid", 17}},
            {{"id", "p1"}, {"cid", "C02"}},
            {{"id", "me"}, {"cid", "C03"}}}}};
  EXPECT_EQ(playerCid("p1"), "C17");  // the first entry, prefix cut
  EXPECT_EQ(playerCid("p2"), "C00");
  EXPECT_EQ(playerCid("p3"), "C00");
  EXPECT_EQ(playerCid("p4"), "C00");  // not a text: the default, no throw
  EXPECT_EQ(playerCid("me"), "C03");  // the room's record wins over the own choice
  EXPECT_EQ(playerCid("p9"), "C00");
  room["players"] = "none";
  EXPECT_EQ(playerCid("p1"), "C00");
}

}  // namespace
