// A walking speed from the server far beyond any ride's ("mpx" of 1e9 or
// 1e300, a speed level of 1e300) is held to what a frame can walk: one
// frame of prediction with an arrow held stays within a frame's time.
#include <gtest/gtest.h>

#include <string>

#include "match/hostile_support.h"
#include "match/match.h"
#include "match/match_support.h"

namespace zt {
namespace {

struct HostileSpeed {
  const char* name;
  const char* key;
  double value;
};
const HostileSpeed kSpeeds[] = {{"PixelSpeedOfABillion", "mpx", 1e9},
                                {"PixelSpeedBeyondFloat", "mpx", 1e300},
                                {"LevelBeyondFloat", "speed", 1e300}};

class SceneHostileSpeed : public MatchTest, public ::testing::WithParamInterface<HostileSpeed> {};

TEST_P(SceneHostileSpeed, OneFrameWalksWithinAFrame) {
  const json s = {{GetParam().key, GetParam().value}};
  json me = {{"id", "me"}, {"x", 20}, {"y", 20}};
  me.update(s);
  state({{"players", {me}}, {"grid", gridOf(255, 3)}});
  ASSERT_EQ(W.players.size(), 1u);
  pred = Prediction{};
  pred.active = true;
  pred.x = 20, pred.y = 20;
  inDx = 1, inDy = 0;
  const double ms = elapsedMs([] { predictStep(W.players.front(), 0.1f); });
  inDx = 0;
  EXPECT_LT(ms, kFrameBudgetMs);
  EXPECT_LE(pred.x, 20 + jsonnum::range::kSpeedPx * 0.1f + 1) << "no further than a frame can walk";
  EXPECT_GT(pred.x, 20) << "still walking";
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneHostileSpeed, ::testing::ValuesIn(kSpeeds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zt
