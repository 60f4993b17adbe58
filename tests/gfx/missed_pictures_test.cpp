// The record of pictures a draw asked for and did not find.
#include "gfx_fixture.h"

namespace {

using zt::GfxTest;

class MissedPictures : public GfxTest {};

TEST_F(MissedPictures, DrawsNameWhatThePacksLack) {
  gfx.missed.findBlank = true;
  // Frame 1 of "Strip" has nothing on it; "Listed" has no picture.
  ASSERT_TRUE(initWith({{"Strip", zt::stripSheet(3, 4, 4)}, {"Listed", zt::stripSheet(1, 4, 4)}},
                       {{"sprites/Strip.png", zt::stripPng(4, 4, {kRed, {0, 0, 0, 0}, kRed})}}));
  for (int round = 0; round < 3; ++round) {  // a miss drawn every frame is one line
    gfx.drawPivot("Strip", 0, 10, 10);
    gfx.drawPivot("Strip", 1, 10, 10);
    gfx.drawPivot("Strip", -2, 10, 10);  // counted from the end: frame 1 again
    gfx.drawPivot("Strip", 7, 10, 10);
    gfx.drawPivot("Strip", 5, 10, 10);   // the lowest frame past the end is kept
    gfx.drawSprite("Listed", 0, 10, 10);
    gfx.drawCell("Nowhere", 0, 10, 10);
    gfx.imageAt("game/none.png", 0, 0, 0, 0, 255);
  }
  // Asking whether a sheet exists is no miss: a screen may fall back.
  EXPECT_EQ(gfx.frames("Probed"), 0);
  EXPECT_EQ(gfx.sheet("Probed"), nullptr);
  const std::vector<std::string> want = {"blank Strip 1", "frame Strip 5 of 3", "image game/none.png",
                                         "sheet Listed", "sheet Nowhere"};
  EXPECT_EQ(gfx.missed.lines(), want);
}

TEST_F(MissedPictures, BlankFramesAreLookedForOnlyWhenAsked) {
  ASSERT_TRUE(initWith({{"Strip", zt::stripSheet(2, 4, 4)}},
                       {{"sprites/Strip.png", zt::stripPng(4, 4, {{0, 0, 0, 0}, kRed})}}));
  gfx.drawPivot("Strip", 0, 10, 10);
  EXPECT_TRUE(gfx.missed.lines().empty());
  EXPECT_TRUE(gfx.missed.blankFrames.empty());
}

TEST_F(MissedPictures, TheRecordIsBounded) {
  ASSERT_TRUE(initWith(json::object()));
  for (int i = 0; i < 1000; ++i) gfx.drawPivot("Gone" + std::to_string(i), 0, 0, 0);
  const std::vector<std::string> lines = gfx.missed.lines();
  EXPECT_EQ(lines.size(), MissLog::kMaxLines);
  // A line kept goes on being kept.
  gfx.drawPivot("Gone0", 0, 0, 0);
  EXPECT_EQ(gfx.missed.lines(), lines);
}

}  // namespace
