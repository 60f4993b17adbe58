// Frames of level icons and their effects, grade badges and guild emblems.
#include <gtest/gtest.h>

#include "screens/lobby/lobby.h"

namespace {

// The rows fit one formula, with L = level - 1 and 23 frames for each block of 225 levels: a = 3 +
// (L/3)%5, b = L%3, c = 8 + (L%225)/15, plus 23 per whole block. Level 720 gives L 719: three
// blocks (69) and 44 left over. Levels below 1 count as 1, and the top level depends on the sheet:
// 720 with 92 frames, 585 with 91.
TEST(LevelIcons, LayersByLevelAndSheetSize) {
  struct Case {
    int level, frames;
    LevelLayers want;
  } cases[] = {
      {1, 92, {3, 0, 8}},      {16, 92, {3, 0, 9}},     {226, 92, {26, 23, 31}},
      {0, 92, {3, 0, 8}},      {-5, 92, {3, 0, 8}},     {2, 92, {3, 1, 8}},
      {4, 92, {4, 0, 8}},      {225, 92, {7, 2, 22}},   {720, 92, {3 + 69 + 4, 69 + 2, 69 + 8 + 2}},
      {800, 92, {76, 71, 79}}, {800, 91, {53, 48, 62}},  // level 585 on a small sheet
      {585, 91, {53, 48, 62}},
  };
  for (const Case& c : cases) {
    LevelLayers got = levelLayers(c.level, c.frames);
    EXPECT_EQ(got.a, c.want.a) << c.level << "/" << c.frames;
    EXPECT_EQ(got.b, c.want.b) << c.level << "/" << c.frames;
    EXPECT_EQ(got.c, c.want.c) << c.level << "/" << c.frames;
  }
}

// The list splits at bars, empty entries are passed over and the first fitting entry wins. R012
// stands for Level/Rotate012 but answers only to the whole prefix Level/Rotate, so Level/R finds
// nothing.
TEST(LevelIcons, EffectNames) {
  struct Case {
    const char* list;
    const char* prefix;
    const char* want;
  } cases[] = {
      {"R012|Level/Twinkle003", "Level/Rotate", "Level/Rotate012"},
      {"R012|Level/Twinkle003", "Level/Twinkle", "Level/Twinkle003"},
      {"R012", "Level/Twinkle", ""},
      {"R01|R0123", "Level/Rotate", ""},  // three and five characters are plain names
      {"Level/Rotate007|R012", "Level/Rotate", "Level/Rotate007"},
      {"", "Level/Rotate", ""},
      {"|Level/Twinkle001|", "Level/Twinkle", "Level/Twinkle001"},
      {"R012", "Level/R", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(levelEffectName(c.list, c.prefix), c.want) << c.list << " " << c.prefix;
}

// With L = level - 1 and tier = L/225, the full sheets use twinkle variant tier*5 + (L/45)%5 and
// rotate variant tier*15 + ((L/15)%3)*5 + (L/45)%5. Level 720 has to be clamped first: its tier 3
// would point past the 15 twinkle variants.
TEST(LevelIcons, EffectFrameGroups) {
  struct Case {
    int level, twinkle, rotate;
    LevelEffectFrames want;
  } cases[] = {
      // 15 twinkle variants of 6 frames; 45 rotate variants of 9 frames.
      {1, 90, 405, {0, 6, 0, 9}},
      {46, 90, 405, {6, 6, 9, 9}},  // L 45: (L/45)%5 = 1, (L/15)%3 = 0
      {226, 90, 405, {5 * 6, 6, 15 * 9, 9}},
      {720, 90, 405, {12 * 6, 6, (30 + 5 * 2 + 2) * 9, 9}},  // clamped to 585
      // 3 variants by tier.
      {300, 12, 9, {4, 4, 3, 3}},
      {1, 0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    LevelEffectFrames f = levelEffectFrames(c.level, c.twinkle, c.rotate);
    EXPECT_EQ(f.twinkleBase, c.want.twinkleBase) << c.level;
    EXPECT_EQ(f.twinkleCount, c.want.twinkleCount) << c.level;
    EXPECT_EQ(f.rotateBase, c.want.rotateBase) << c.level;
    EXPECT_EQ(f.rotateCount, c.want.rotateCount) << c.level;
  }
}

// Tick 83 is 23 ticks into the runs, and 23/4 gives frame 5; tick 84 opens the second run. Tick
// 132 = 60 + 3*6*4 begins the next pause.
TEST(LevelIcons, EffectClockPausesThenRunsThreeTimes) {
  // seed 0: idle 60 ticks of 30 ms, then 6 frames at 4 ticks each, three runs.
  struct Case {
    uint32_t ms;
    int want;
  } cases[] = {{0, 0}, {59 * 30, 0}, {60 * 30, 0}, {64 * 30, 1}, {83 * 30, 5}, {84 * 30, 0}, {131 * 30, 5},
               {132 * 30, 0}};
  for (const Case& c : cases) EXPECT_EQ(levelEffectOffset(6, 0, c.ms), c.want) << c.ms;
  // The seed moves both the pause length and the phase.
  EXPECT_EQ(levelEffectOffset(6, 30, 0), 0);
  EXPECT_NE(levelEffectOffset(6, 0, 70 * 30), levelEffectOffset(6, 9, 70 * 30));
  EXPECT_EQ(levelEffectOffset(6, 9, 70 * 30), levelEffectOffset(6, 9, 70 * 30));
}

// The delay row depends on size and grade together: at tick 62 decoration 4 shows frame 10 only
// for the big badge of grade 3, while the small one and the big one of grade 2 show 11.
// Decorations 0 and 7 stay on frame 0.
TEST(GradeBadges, DecoratedFrameFollowsItsDelayRow) {
  struct Case {
    int deco, grade;
    bool big;
    int frames;
    uint32_t ms;
    int want;
  } cases[] = {
      {1, 5, false, 8, 0, 0},        {1, 5, false, 8, 5 * 30, 1},      {1, 5, false, 8, 34 * 30, 6},
      {1, 5, false, 8, 35 * 30, 7},  {1, 5, false, 8, 45 * 30, 0},     // row 0 sums to 45
      {2, 1, false, 12, 14 * 30, 2}, {4, 3, false, 16, 14 * 30, 2},   {4, 3, true, 16, 14 * 30, 2},
      {4, 3, false, 16, 62 * 30, 11}, {4, 3, true, 16, 62 * 30, 10},   // rows 3 and 4 part late
      {4, 2, true, 16, 62 * 30, 11}, {6, 9, true, 16, 63 * 30, 15},   {3, 1, false, 4, 50 * 30, 3},
      {7, 1, false, 16, 50 * 30, 0}, {0, 1, false, 16, 50 * 30, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gradeBadgeFrame(c.deco, c.grade, c.big, c.frames, c.ms), c.want)
        << c.deco << " " << c.grade << " " << c.big << " " << c.ms;
}

TEST(GuildEmblems, FrameSymbolAndTints) {
  // Out-of-range numbers wrap instead of clamping: -1 of 12 frames is 11, and 37 of 36 symbols is
  // 1, while 35 below stays 35.
  GuildMarkLook l = guildMarkLook(json{{"f", -1}, {"fc", 18}, {"s", 37}, {"sc", -1}});
  EXPECT_EQ(l.frame, 11);
  EXPECT_EQ(l.symbol, 1);
  EXPECT_EQ(l.frameColour.r, 255);
  EXPECT_EQ(l.frameColour.g, 12);
  EXPECT_EQ(l.symbolColour.r, 42);
  EXPECT_EQ(l.symbolColour.b, 42);
  l = guildMarkLook(json::object());
  EXPECT_EQ(l.frame, 0);
  EXPECT_EQ(l.symbol, 0);
  EXPECT_EQ(l.symbolColour.g, 12);
  l = guildMarkLook(json{{"f", 5}, {"fc", 9}, {"s", 35}, {"sc", 12}});
  EXPECT_EQ(l.frame, 5);
  EXPECT_EQ(l.symbol, 35);
  EXPECT_EQ(l.frameColour.g, 188);
  EXPECT_EQ(l.symbolColour.b, 217);
  EXPECT_THROW(guildMarkLook(json{{"f", "x"}}), json::type_error) << "the scene guard catches it";
}

}  // namespace
