// Numbers of a result or a race far outside their gauges (experience and
// laps at the ends of their types) reach the HUD held to the ranges it draws
// in: each panel ends within a frame and does plain arithmetic.
#include <gtest/gtest.h>

#include "match/figure_fixture.h"
#include "match/hostile_support.h"
#include "match/hud/result_dialog_internal.h"
#include "match/match.h"
#include "modals/modals.h"

namespace zt {
namespace {

constexpr double kHuge = 1e300;

struct HostileHudCase {
  const char* name;
  void (*given)();
  void (*frame)();
};

void hudStateOf(json members) {
  members["t"] = "state";
  handle(members);
}

class HudHostileNumbers : public FigureTest {};

TEST_F(HudHostileNumbers, EveryPanelEndsWithinAFrame) {
  const HostileHudCase cases[] = {
      {"experience gauge at the end of int64",
       [] {
         matchResult = json::array({{{"pid", "me"}, {"name", "me"}, {"res", "win"}, {"pexp", 5}, {"bexp", kHuge}}});
         openDialog(Dialog::MatchResult);
         resultShowAt = 100000;
         // Into the gauge's counting half of its 2.2 s cycle.
         platform::setTestTicks(101400);
       },
       drawMatchResult},
      {"kart laps and progress at the ends of int",
       [] {
         hudStateOf({{"players", {{{"id", "me"}, {"x", 20}, {"y", 20}, {"ride", "kart"}}}},
                     {"grid", MatchTest::gridOf(15, 13)},
                     {"boss", {{"kart", 1}, {"laps", kHuge}, {"k", {{"me", {-kHuge, 0, -kHuge, 0, 0, 0}}}}}}});
       },
       matchMissionDialogs},
  };
  for (const HostileHudCase& c : cases) {
    SCOPED_TRACE(c.name);
    loadSheets({FigSheet{"V/Game/ResultImg", 8, 12, ramp(176)}, FigSheet{"V/Game/GaugeImg", 8, 8, ramp(26)}});
    W = World{};
    bossKart = KartState{};
    scene = Scene::Match;
    at(100000);
    c.given();
    const double ms = elapsedMs([&] { c.frame(); });
    EXPECT_LT(ms, kFrameBudgetMs);
  }
}

}  // namespace
}  // namespace zt
