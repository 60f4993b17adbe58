// Layered figures, emotions, emote icons, pets, ladder badges and flags.
#include "match/match.h"

#include "records/records.h"
#include "match/figure_fixture.h"

namespace zt {
namespace {

const SDL_Color kRed{220, 30, 30, 255}, kBlue{30, 60, 220, 255}, kWhitePx{255, 255, 255, 255};

class CharLayersTest : public FigureTest {};

TEST_F(CharLayersTest, EmoteIconPopsBouncesAndFades) {
  EXPECT_EQ(emoteIconPose(50, 100, 200).box.w, 17);
  EXPECT_EQ(emoteIconPose(140, 100, 200).box.w, 44);
  EXPECT_EQ(emoteIconPose(279, 100, 200).box.h, 34);
  EXPECT_EQ(emoteIconPose(1950, 100, 200).alpha, 255);
  EXPECT_EQ(emoteIconPose(2100, 100, 200).alpha, 102);
  EXPECT_EQ(emoteIconPose(2200, 100, 200).alpha, 0);
  EXPECT_EQ(emoteIconPose(5000, 100, 200).alpha, 0);
  // Squashed as it lands (p = 0 at 420 ms), 34 x 34 and 6 px up mid-bounce (p = 0.5 at 700 ms).
  EXPECT_EQ(emoteIconPose(420, 100, 200).box.w, 38);
  EXPECT_EQ(emoteIconPose(420, 100, 200).box.h, 29);
  const SDL_Rect up = emoteIconPose(700, 100, 200).box;
  EXPECT_EQ(up.w, 34);
  EXPECT_EQ(up.y, 200 - 34 - 6);
  EXPECT_EQ(emoteIconPose(700, 100, 10).box.y, 79 - 34 - 6);  // the base is at least 79
  EXPECT_EQ(emoteIconPose(0, 100, 200).box.w, 0);             // nothing at 0 ms
}

TEST_F(CharLayersTest, FiguresFitTheBoxNeverEnlarged) {
  loadSheets({{"Character/C00-WalkDownLayerAdjust", 40, 60, {kRed}, json::object(), 20, 60},
              {"Character/C00-WalkDownLayerStatic", 40, 60, {kBlue}, json::object(), 20, 60}});
  drawCharLayers("C00", {}, 100, 100, 42, 64, "WalkDown", "", 0);
  EXPECT_TRUE(is(101, 100, kBlue));
  EXPECT_TRUE(is(140, 159, kBlue));
  EXPECT_FALSE(is(141, 130, kBlue));
  EXPECT_FALSE(is(100, 130, kBlue));
  clear();
  // Half the height: a little under half size (28 / 60), centred in the box.
  drawCharLayers("C00", {}, 300, 100, 42, 32, "WalkDown", "", 0);
  EXPECT_TRUE(is(321, 114, kBlue));
  EXPECT_FALSE(is(321, 130, kBlue));
  EXPECT_FALSE(is(309, 114, kBlue));
  EXPECT_FALSE(is(333, 114, kBlue));
  EXPECT_NEAR(charFitScale(42, 32, 40, 60), 28.f / 60, 1e-6);
  EXPECT_EQ(charFitScale(100, 100, 40, 60), 1.f);
}

// Drawn at its fitted scale inside a caller's own scale (a thumbnail's, a
// zoomed panel's), a figure gives back the caller's scale, not the UI's.
TEST_F(CharLayersTest, AFittedFigureGivesBackTheCallersScale) {
  loadSheets({{"Character/C00-WalkDownLayerAdjust", 40, 60, {kRed}, json::object(), 20, 60},
              {"Character/C00-WalkDownLayerStatic", 40, 60, {kBlue}, json::object(), 20, 60}});
  SDL_RenderSetScale(gfx.renderer, 2, 2);
  drawCharLayers("C00", {}, 10, 10, 42, 32, "WalkDown", "", 0);
  float sx = 0, sy = 0;
  SDL_RenderGetScale(gfx.renderer, &sx, &sy);
  SDL_RenderSetScale(gfx.renderer, 1, 1);
  EXPECT_FLOAT_EQ(sx, 2);
  EXPECT_FLOAT_EQ(sy, 2);
}

TEST_F(CharLayersTest, EmotionFrameMaskHidesBorrowedArt) {
  loadSheets({{"Emotion/C00-EmotionH016LayerStatic", 4, 4, ramp(8)},
              {"Emotion/C01-EmotionH001LayerStatic", 4, 4, ramp(3), {{"seq", {{0, 0}, {1, 0}, {2, 0}}}}}});
  at(100000);
  emoteShow["p"] = {"H016", 100000 - 50};
  std::string base, code;
  int frame = -1;
  EXPECT_FALSE(emotionOf("p", "C05", base, frame, code));  // frame 0 of C00's art is masked
  EXPECT_TRUE(emotionOf("p", "C00", base, frame, code));   // its own art is not
  EXPECT_EQ(base, "Emotion/C00-EmotionH016");
  EXPECT_EQ(code, "H016");
  at(100100);
  EXPECT_TRUE(emotionOf("p", "C05", base, frame, code));
  EXPECT_EQ(frame, 1);
  // Zero delays still step 30 ms each.
  emoteShow["q"] = {"H001", 100100 - 40};
  EXPECT_TRUE(emotionOf("q", "C01", base, frame, code));
  EXPECT_EQ(frame, 1);
  // Past its play length the entry goes.
  at(100100 + 5000);
  EXPECT_FALSE(emotionOf("q", "C01", base, frame, code));
  EXPECT_EQ(emoteShow.count("q"), 0u);
}

TEST_F(CharLayersTest, PetAndRealPetBadge) {
  loadSheets({{"Pet/Dog_Blink", 10, 10, {kRed, kBlue}, json::object(), 0, 0},
              {"Pet/Cat_Blink", 10, 10, {kWhitePx}, json::object(), 0, 0}});
  at(100050);
  drawPetSprite({"AV:x", "PET:Dog@1", "PETREAL:Cat"}, 200, 100);
  EXPECT_TRUE(is(193, 196, kRed));  // frame (tick / 100) mod 2 = 0 at (x - 8, y + 95)
  EXPECT_TRUE(is(211, 138, kWhitePx));
  clear();
  at(100150);
  drawPetSprite({"PET:Dog"}, 200, 100);
  EXPECT_TRUE(is(193, 196, kBlue));
  clear();
  drawPetSprite({"PETREAL:Cat"}, 200, 100);  // no pet: no badge either
  EXPECT_FALSE(is(211, 138, kWhitePx));
}

TEST_F(CharLayersTest, APetLevelPastTheIntRangeHasNoUpgradeGlow) {
  const SDL_Color glow{0, 200, 0, 255};
  loadSheets({{"Pet/Dog_Blink", 10, 10, {kRed, kBlue}, json::object(), 0, 0},
              {"V/Pet/Pet_Upgrade01", 10, 10, {glow}, json::object(), 0, 0}});
  at(100050);
  drawPetSprite({"PET:Dog@1"}, 200, 100);
  EXPECT_TRUE(is(193, 196, glow)) << "level 1 glows";
  for (const char* pet : {"PET:Dog@4294967297", "PET:Dog@-4294967295"}) {
    clear();
    drawPetSprite({pet}, 200, 100);
    EXPECT_TRUE(is(193, 196, kRed)) << pet;
  }
}

TEST_F(CharLayersTest, FlagTintFollowsTeamModEight) {
  EXPECT_EQ(flagTeamColor(9).r, flagTeamColor(1).r);
  EXPECT_EQ(flagTeamColor(9).g, 83);
  loadSheets({{"V/Character/C12-FlagLayerAdjust", 6, 6, std::vector<SDL_Color>(6, kWhitePx)}});
  Pl p;
  p.team = 9;
  drawFlagLayer(p, 255, 103, 184, 0);
  EXPECT_TRUE(is(102, 102, {255, 83, 104, 255}));  // white modulated to team 1's colour
  clear();
  drawFlagLayer(json::object(), 255, 103, 184, "Down", 0);
  EXPECT_TRUE(is(102, 102, {74, 163, 255, 255}));
}

TEST_F(CharLayersTest, LadderDecorationOnlyForGradesOneToTen) {
  loadSheets({{"Slot/LadderDeco_A000", 6, 6, {kRed}}, {"Slot/LadderDeco_B001", 6, 6, {kBlue}}});
  drawSlotLadderDeco(50, 50, 0, json::object());
  drawSlotLadderDeco(50, 50, 11, json::object());
  EXPECT_FALSE(is(52, 52, kRed));
  drawSlotLadderDeco(50, 50, 3, {{"sbadge", "V/Other"}});
  EXPECT_TRUE(is(52, 52, kRed));
  drawSlotLadderDeco(50, 50, 3, {{"sbadge", "Slot/LadderDeco_B001"}});
  EXPECT_TRUE(is(52, 52, kBlue));
}

TEST_F(CharLayersTest, LabelRectFollowsTheFigure) {
  loadSheets({{"Character/C00-WalkDownLayerAdjust", 40, 60, {kRed}, json::object(), 20, 60}});
  const SDL_Rect r = charLabelRect("C00", {}, 100, 0, 30, 20, 10);
  EXPECT_EQ(r.x, 100 - 20 + 12 + 20 - 10);
  EXPECT_EQ(r.y, 30);
  EXPECT_EQ(charLabelRect("C09", {}, 100, 0, 30, 20, 10).x, 0);
}

}  // namespace
}  // namespace zt
