// Numbers of a result or a race far outside their gauges (experience and
// laps at the ends of their types) reach the HUD held to the ranges it draws
// in: each panel ends within a frame and does plain arithmetic.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "match/figure_fixture.h"
#include "match/hostile_support.h"
#include "match/hud/result_dialog_internal.h"
#include "match/match.h"
#include "modals/modals.h"

namespace zt {
namespace {

constexpr double kHuge = 1e300;

json hudGrid(int cols, int rows) {
  return json(std::vector<std::vector<int>>(static_cast<size_t>(rows), std::vector<int>(static_cast<size_t>(cols), 0)));
}

struct HostileHudCase {
  const char* name;
  void (*given)();
  void (*frame)();
};

void hudStateOf(json members) {
  members["t"] = "state";
  handle(members);
}

const HostileHudCase kHudCases[] = {
    {"ExperienceGaugeAtTheEndOfInt64",
     [] {
       matchResult = json::array({{{"pid", "me"}, {"name", "me"}, {"res", "win"}, {"pexp", 5}, {"bexp", std::numeric_limits<int64_t>::max()}}});
       openDialog(Dialog::MatchResult);
       resultShowAt = 100000;
       // Into the gauge's counting half of its 2.2 s cycle.
       platform::setTestTicks(101400);
     },
     drawMatchResult},
    {"KartLapsAtTheEndsOfInt",
     [] {
       hudStateOf({{"players", {{{"id", "me"}, {"x", 20}, {"y", 20}, {"ride", "kart"}}}},
                   {"grid", hudGrid(15, 13)},
                   {"boss", {{"kart", 1}, {"laps", kHuge}, {"k", {{"me", {-kHuge, 0, 0, 0, 0, 0}}}}}}});
     },
     matchMissionDialogs},
    {"KartProgressBeforeTheStart",
     [] {
       hudStateOf({{"players", {{{"id", "me"}, {"x", 20}, {"y", 20}, {"ride", "kart"}}}},
                   {"grid", hudGrid(15, 13)},
                   {"boss", {{"kart", 1}, {"laps", 3}, {"k", {{"me", {1, 0, -kHuge, 0, 0, 0}}}}}}});
     },
     matchMissionDialogs},
    {"WriggleWormsBeyondCounting",
     [] { hudStateOf({{"boss", {{"wrig", 1}, {"gm", kHuge}, {"gg", {kHuge, kHuge}}}}}); },
     matchMissionDialogs},
};

class HudHostileNumbers : public FigureTest, public ::testing::WithParamInterface<HostileHudCase> {};

TEST_P(HudHostileNumbers, ThePanelEndsWithinAFrame) {
  const HostileHudCase& c = GetParam();
  loadSheets({FigSheet{"V/Game/ResultImg", 8, 12, ramp(176)}, FigSheet{"V/Game/GaugeImg", 8, 8, ramp(26)}});
  W = World{};
  bossKart = KartState{};
  scene = Scene::Match;
  at(100000);
  c.given();
  const double ms = elapsedMs([&] { c.frame(); });
  EXPECT_LT(ms, kFrameBudgetMs);
}

INSTANTIATE_TEST_SUITE_P(Cases, HudHostileNumbers, ::testing::ValuesIn(kHudCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zt
