// Sprite sheets: frames, the name dispatch, HD twins, failures and repacking.
#include "support/pixel_colours.h"
#include "gfx_fixture.h"
#include "common/common.h"

namespace {

using zt::GfxTest;


class Sheets : public GfxTest {};

TEST_F(Sheets, FramesFromArraysOrObjectsInKeyOrder) {
  json byKey = {{"frames", {{"b", zt::frameJson(10, 0, 20, 5)}, {"a", zt::frameJson(0, 0, 10, 5)}}}};
  json mixed = {{"frames", json::array({{{"l", 1.9}, {"t", true}, {"r", 4}, {"b", 5}, {"ax", -2}, {"ay", 0},
                                          {"ob", {1, 2, 3, 4}}}})}};
  ASSERT_TRUE(initWith({{"ByKey", byKey}, {"Mixed", mixed}}, {{"sprites/ByKey.png", zt::solidPng(20, 5, kRed)},
                                                              {"sprites/Mixed.png", zt::solidPng(8, 8, kRed)}}));
  Sheet* s = gfx.sheet("ByKey");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->frames.size(), 2u);
  EXPECT_EQ(s->frames[0].l, 0);  // "a" before "b"
  EXPECT_EQ(s->frames[1].l, 10);
  EXPECT_EQ(s->scale, 1);
  EXPECT_EQ(s->bytes, 20 * 5 * 4);
  const Frame& f = gfx.sheet("Mixed")->frames[0];
  EXPECT_EQ(f.l, 1);
  EXPECT_EQ(f.t, 1);
  EXPECT_EQ(f.ax, -2);
  EXPECT_TRUE(f.hasOb);
  EXPECT_EQ(f.ob[3], 4);
  EXPECT_FALSE(gfx.sheet("ByKey")->frames[0].hasOb);
}

TEST_F(Sheets, MissingNamesAndArtAreCachedFailures) {
  ASSERT_TRUE(initWith({{"NoArt", zt::stripSheet(1, 4, 4)}}));
  for (const char* name : {"NotInManifest", "NoArt"}) {
    EXPECT_EQ(gfx.sheet(name), nullptr);
    ASSERT_TRUE(gfx.sheetCache.count(name)) << name;
    EXPECT_EQ(gfx.sheetCache[name].tex, nullptr);
  }
}

TEST_F(Sheets, FailedLoadIsRetriedAfter300Frames) {
  ASSERT_TRUE(initWith({{"Late", zt::stripSheet(1, 4, 4)}}));
  gfx.frameNo = 1;
  EXPECT_EQ(gfx.sheet("Late"), nullptr);
  // The art arrives (a data update); the cached failure holds for now.
  ASSERT_TRUE(initWith({{"Late", zt::stripSheet(1, 4, 4)}}, {{"sprites/Late.png", zt::solidPng(4, 4, kRed)}}));
  int firstSeen = 0;
  while (gfx.sheet("Late") == nullptr && gfx.frameNo < 1000) {
    gfx.frameTick();
    if (!firstSeen && gfx.failStamps.count("s:Late")) firstSeen = gfx.frameNo;
  }
  EXPECT_EQ(firstSeen, 30);  // the first trim pass notes the failure
  EXPECT_EQ(gfx.frameNo, 360);  // the first pass at least 301 frames later releases it
  EXPECT_EQ(gfx.trimRetries, 1);
}

TEST_F(Sheets, AtMost40FailuresAreReleasedPerPass) {
  ASSERT_TRUE(initWith(json::object()));
  for (int i = 0; i < 50; ++i) gfx.image("missing" + std::to_string(i), false);
  gfx.frameNo = 30;
  gfx.trimCache(false);
  gfx.frameNo = 360;
  gfx.trimCache(false);
  EXPECT_EQ(gfx.imageCache.size(), 10u);
  gfx.frameNo = 390;
  gfx.trimCache(false);
  EXPECT_TRUE(gfx.imageCache.empty());
}

TEST_F(Sheets, MalformedFrameFailsOnlyItsOwnSheetAndIsLoggedOnce) {
  json bad = {{"frames", json::array({zt::frameJson(0, 0, 4, 4), {{"l", 0}, {"t", 0}, {"r", "4"}, {"b", 4}, {"ax", 0}, {"ay", 0}}})}};
  json noAy = {{"frames", json::array({{{"l", 0}, {"t", 0}, {"r", 4}, {"b", 4}, {"ax", 0}}})}};
  json shortOb = {{"frames", json::array({{{"l", 0}, {"t", 0}, {"r", 4}, {"b", 4}, {"ax", 0}, {"ay", 0}, {"ob", {1, 2, 3}}}})}};
  json notObject = {{"frames", json::array({7})}};
  ASSERT_TRUE(initWith({{"Bad", bad}, {"NoAy", noAy}, {"ShortOb", shortOb}, {"NotObject", notObject},
                        {"Good", zt::stripSheet(1, 4, 4)}},
                       {{"sprites/Bad.png", zt::solidPng(4, 4, kRed)}, {"sprites/Good.png", zt::solidPng(4, 4, kRed)}}));
  setupLogs();
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* name : {"Bad", "NoAy", "ShortOb", "NotObject"}) {
      EXPECT_NO_THROW(EXPECT_EQ(gfx.sheet(name), nullptr)) << name;
      EXPECT_TRUE(gfx.sheetCache.count(name)) << name;
    }
  }
  EXPECT_NE(gfx.sheet("Good"), nullptr);
  std::string log = zt::readText(settingsDir() / "crash.txt");
  size_t first = log.find("sheet: Bad:");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("sheet: Bad:", first + 1), std::string::npos);
  EXPECT_NE(log.find("sheet: NoAy:"), std::string::npos);
}

TEST_F(Sheets, HdTwinHasScaleTwoAndFramesInOneXUnits) {
  pack("hd_taffo.dat", {{"sprites2x/Bt.png", zt::stripPng(20, 20, {kRed, kGreen})}});
  ASSERT_TRUE(initWith({{"Bt", zt::stripSheet(2, 10, 10)}, {"Plain", zt::stripSheet(1, 10, 10)}},
                       {{"sprites/Bt.png", zt::stripPng(10, 10, {kBlue, kBlue})},
                        {"sprites/Plain.png", zt::solidPng(10, 10, kBlue)}}));
  gfx.setK(2.0f);
  Sheet* s = gfx.sheet("Bt");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->scale, 2);
  EXPECT_EQ(s->frames[1].l, 10);
  EXPECT_EQ(s->bytes, 40 * 20 * 4);
  EXPECT_EQ(gfx.sheet("Plain")->scale, 1);  // no twin: the 1x art
  // At scale 1 the twin is not used.
  gfx.setK(1.0f);
  EXPECT_EQ(gfx.sheet("Bt")->scale, 1);
}

TEST_F(Sheets, NameSuffixes) {
  json m = {{"S", zt::stripSheet(1, 4, 4)}, {"S#cA", zt::stripSheet(1, 4, 4)}, {"S#c", zt::stripSheet(1, 4, 4)},
            {"#w", zt::stripSheet(1, 4, 4)}};
  std::vector<mkpack::Entry> art;
  for (const char* n : {"S", "S#cA", "S#c", "#w"}) art.push_back({std::string("sprites/") + n + ".png", zt::solidPng(4, 4, kRed)});
  ASSERT_TRUE(initWith(m, art));
  // "#c" needs a digit after it; otherwise the whole name is plain. Names
  // ending "#w"/"#g" are silhouettes cached beside their source, but the
  // two-character "#w" is a plain name.
  for (const char* name : {"S#cA", "S#c", "#w", "S#w", "S#g"}) {
    Sheet* s = gfx.sheet(name);
    ASSERT_TRUE(gfx.sheetCache.count(name)) << name;
    EXPECT_EQ(s, &gfx.sheetCache.at(name)) << name;
  }
  EXPECT_EQ(gfx.sheet("Missing#w"), nullptr);
  EXPECT_FALSE(gfx.sheetCache.count("Missing#w"));
}

TEST_F(Sheets, TildeNamesNeverReachThePlainLoader) {
  ASSERT_TRUE(initWith({{"Character/C01~A-WalkLayerStatic", zt::stripSheet(1, 4, 4)},
                        {"Character/C01-WalkLayerStatic", zt::stripSheet(1, 4, 4)}},
                       {{"sprites/Character/C01~A-WalkLayerStatic.png", zt::solidPng(4, 4, kRed)},
                        {"sprites/Character/C01-WalkLayerStatic.png", zt::solidPng(4, 4, kRed)}}));
  gfx.sheet("Character/C01~A-WalkLayerStatic");
  EXPECT_FALSE(gfx.sheetCache.count("Character/C01~A-WalkLayerStatic"));
  // An alias leads to its plain sheet, cached under the plain name.
  gfx.sheetAlias["Character/C01~B-WalkLayerStatic"] = "Character/C01-WalkLayerStatic";
  Sheet* s = gfx.sheet("Character/C01~B-WalkLayerStatic");
  EXPECT_EQ(s, &gfx.sheetCache.at("Character/C01-WalkLayerStatic"));
  gfx.frameNo = 50;
  gfx.sheet("Character/C01~B-WalkLayerStatic");
  EXPECT_EQ(s->lastUse, 50);
  // Aliases that lead back to each other end in null.
  gfx.sheetAlias["X~1"] = "X~2";
  gfx.sheetAlias["X~2"] = "X~1";
  EXPECT_EQ(gfx.sheet("X~1"), nullptr);
}

// A 9,000-pixel-wide strip on a device whose largest texture is 8,192.
TEST_F(Sheets, OversizedSheetIsRepackedIntoRows) {
  const int n = 30, w = 300, h = 20;  // 30 frames of 300 x 20
  std::vector<SDL_Color> colours;
  for (int i = 0; i < n; ++i) colours.push_back({Uint8(i * 8), Uint8(255 - i * 8), Uint8(i), 255});
  json sheet = zt::stripSheet(n, w, h, 150, 10);
  sheet["frames"][29] = zt::frameJson(0, 0, 300, 20, 7, 8);      // repeats frame 0's box
  sheet["frames"][28] = zt::frameJson(9500, 0, 9600, 20, 0, 0);  // wholly outside the image
  sheet["frames"][27]["ob"] = {8100, -5, 8400, 20};                // widened by its box
  ASSERT_TRUE(initWith({{"Big", sheet}}, {{"sprites/Big.png", zt::stripPng(w, h, colours)}}));
  gfxSetMaxTexture(8192, 8192);
  Sheet* s = gfx.sheet("Big");
  ASSERT_NE(s, nullptr);
  int tw = 0, th = 0;
  SDL_QueryTexture(s->tex, nullptr, nullptr, &tw, &th);
  EXPECT_LE(tw, 8192);
  // 27 cells of 302 units fit a row of 8192 (the 28th would end at 8454).
  EXPECT_EQ(s->frames[26].l, 26 * 302);
  EXPECT_EQ(s->frames[26].t, 0);
  // Frame 27's box (8100..8400 wide, -5 clamped to 0) starts the second row.
  EXPECT_EQ(s->frames[27].l, 0);
  EXPECT_EQ(s->frames[27].t, 22);
  EXPECT_EQ(s->frames[27].ob[0], 0);
  EXPECT_EQ(s->frames[27].ob[1], 22 - 5);
  EXPECT_EQ(s->frames[28].l, 9500);  // no cell: unchanged
  EXPECT_EQ(s->frames[29].l, s->frames[0].l);  // shares frame 0's cell
  EXPECT_EQ(s->frames[29].ax, 7);              // the pivot is relative, it moves along
  EXPECT_EQ(th, 22 + 20);
  // The pixels moved with their frames.
  gfx.drawCell("Big", 26, 0, 0);
  uint32_t p = pixel(5, 5);
  EXPECT_EQ(zt::redOf(p), 26 * 8);
  EXPECT_EQ(zt::greenOf(p), 255 - 26 * 8);
}

TEST_F(Sheets, RepackGivesUpWhenACellOrTheHeightCannotFit) {
  json sheet = zt::stripSheet(2, 300, 20);
  ASSERT_TRUE(initWith({{"Wide", sheet}, {"Tall", sheet}},
                       {{"sprites/Wide.png", zt::stripPng(300, 20, {kRed, kGreen})},
                        {"sprites/Tall.png", zt::stripPng(300, 20, {kRed, kGreen})}}));
  gfxSetMaxTexture(250, 4096);  // a single cell is wider than a row
  Sheet* wide = gfx.sheet("Wide");
  ASSERT_NE(wide, nullptr);  // the plain loader (software renderer) still copes
  EXPECT_EQ(wide->frames[1].l, 300);
  gfxSetMaxTexture(400, 30);  // two rows of 20 do not fit 30
  EXPECT_EQ(gfx.sheet("Tall")->frames[1].l, 300);
}

}  // namespace
