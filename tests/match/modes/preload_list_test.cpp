// The preload queue of the match start: each asset once, sheets only when
// the sprite manifest has them, and no death layers of composed characters.
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/gfx.h"
#include "match/match.h"
#include "match/match_support.h"

namespace {

using zt::MatchTest;

class Preload : public MatchTest {
 protected:
  void TearDown() override {
    gfx.spriteManifest = json();
    MatchTest::TearDown();
  }
  static size_t count(const std::string& name) {
    return static_cast<size_t>(
        std::count_if(preloadQueue.begin(), preloadQueue.end(), [&](const PreloadItem& p) { return p.name == name; }));
  }
};

TEST_F(Preload, EachAssetOnceAndOnlyKnownSheets) {
  gfx.spriteManifest = {{"V/Game/Timer", json::object()},
                        {"Blur/FloorEffect3_Left", json::object()},
                        {"Blur/FloorEffect3_Up", json::object()},
                        {"Blur/RainbowBlur", json::object()},
                        {"Blur/RainbowBlurAdjust", json::object()},
                        {"Character/C01-DieLayerAdjust", json::object()},
                        {"Character/C01-HurrahLayerStatic", json::object()},
                        {"Character/C02~x-DieLayerAdjust", json::object()},
                        {"Boom/Fx", json::object()},
                        {"_blastfx", {{"B1", "Boom/Fx"}}},
                        {"_blastfx2", {{"B2", "Boom/Fx"}}}};
  W.mode = "FFA";  // a core mode: only team 1 goes without a colour tag
  W.looks["a"] = {"BLUR:f FloorEffect3"};
  W.looks["b"] = {"BLUR:r x"};
  W.bombSkins["a"] = "B1";
  W.bombSkins["b"] = "B2";
  json players = {{{"id", "a"}, {"cid", "C01"}, {"team", 1}},
                  {{"id", "b"}, {"cid", "C01"}, {"team", 9}},  // 9 & 7 is 1
                  {{"id", "c"}, {"cid", "C02~x"}, {"team", 1}},
                  {{"id", "d"}, {"cid", "C01"}, {"team", 2}}};
  onMatchStart(players);
  EXPECT_EQ(preloadDelay, 2);
  EXPECT_EQ(count("V/Game/Timer"), 1u);
  EXPECT_EQ(count("V/Shadow/Shadow"), 0u);  // not in the manifest
  EXPECT_EQ(count("GameStart_0"), 1u);      // sounds are not looked for
  EXPECT_EQ(count("Boom/Fx"), 1u);          // two skins, one sheet
  EXPECT_EQ(count("Fx"), 0u);               // no pack holds its sound
  // "FloorEffect3" names the same sheets under both patterns: queued once.
  EXPECT_EQ(count("Blur/FloorEffect3_Left"), 1u);
  EXPECT_EQ(count("Blur/FloorEffect3_Up"), 1u);
  EXPECT_EQ(count("Blur/RainbowBlur"), 1u);
  EXPECT_EQ(count("Blur/RainbowBlurAdjust#w"), 1u);  // the manifest name is before '#'
  EXPECT_EQ(count("Character/C01-DieLayerAdjust"), 1u);
  EXPECT_EQ(count("Character/C01-HurrahLayerStatic"), 1u);
  EXPECT_EQ(count("Character/C02~x-DieLayerAdjust"), 0u);
  for (const PreloadItem& p : preloadQueue) EXPECT_FALSE(p.image);

  // The queue is refilled, not added to; a team with a colour tag has no layers.
  onMatchStart(json::array({{{"id", "d"}, {"cid", "C01"}, {"team", 2}}}));
  EXPECT_EQ(count("V/Game/Timer"), 1u);
  EXPECT_EQ(count("Character/C01-DieLayerAdjust"), 0u);
  // In AI battles nobody has a colour tag.
  W.mode = "AIB";
  onMatchStart(json::array({{{"id", "d"}, {"cid", "C01"}, {"team", 2}}}));
  EXPECT_EQ(count("Character/C01-DieLayerAdjust"), 1u);
}

TEST_F(Preload, NamingHelpers) {
  W.mode = "TEAM";
  const std::pair<int, const char*> tags[] = {{0, "#c5"}, {1, ""}, {2, "#c1"}, {5, "#c4"}, {6, "#c6"}, {15, "#c7"}};
  for (auto [team, tag] : tags) EXPECT_EQ(teamColorTag(team), tag) << team;
  W.mode = "SF1";
  EXPECT_EQ(teamColorTag(0), "");
  W.looks["a"] = {"PET:x", "BLUR:s1", "BLUR:r2"};
  EXPECT_EQ(playerBlur("a"), "s1");
  EXPECT_EQ(playerBlur("z"), "");
  gfx.spriteManifest = {{"_blastfx", {{"A", 3}}}, {"_blastfx2", {{"A", "Fx/A"}}}};
  EXPECT_EQ(blastFxName("A"), "Fx/A");
  EXPECT_EQ(blastFxName("B"), "");
}

}  // namespace
