// The item mark over a living player: a rooted player shows the trap, or
// the bond while the trap that holds it still lies on its cell; the zombie
// countdown over a player, however far the server sends it.
#include <gtest/gtest.h>

#include <cmath>

#include "match/figure_fixture.h"
#include "match/match.h"

namespace zt {
namespace {

class PlayerMarkTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loadSheets({{"V/Item/Trap", 8, 8, {{255, 0, 0, 255}}}, {"V/Item/Bond", 8, 8, {{0, 0, 255, 255}}}});
    W = World{};
    Pl p;
    p.id = "kesa";
    p.x = p.drawX = 140, p.y = p.drawY = 220;  // cell (3, 5)
    W.players = {p};
  }
  void TearDown() override {
    W = World{};
    FigureTest::TearDown();
  }
  // "trap", "bond" or "" for the mark drawn at the player's mark spot.
  std::string markShown() {
    clear();
    drawPlayerEntry(0, 0, 0, 1000);
    const uint32_t c = pixel(140 - 20 + 2, 220 - 22 + 2);
    if (((c >> 16) & 0xFF) > 100) return "trap";
    if ((c & 0xFF) > 100) return "bond";
    return "";
  }
};

TEST_F(PlayerMarkTest, RootShowsTheTrapUntilItsTrapStillRuns) {
  Pl& p = W.players[0];
  p.root = true;
  EXPECT_EQ(markShown(), "trap");
  Trap held;
  held.col = 3, held.row = 5, held.kind = "net";
  Trap elsewhere = held;
  elsewhere.col = 4;
  W.traps = {elsewhere};
  EXPECT_FALSE(trapActive(p));
  EXPECT_EQ(markShown(), "trap") << "a trap on another cell holds someone else";
  W.traps = {elsewhere, held};
  EXPECT_TRUE(trapActive(p));
  EXPECT_EQ(markShown(), "bond");
  p.root = false;
  EXPECT_EQ(markShown(), "") << "no root, no slow: no mark";
  p.slw = true;
  EXPECT_EQ(markShown(), "bond");
  p.trapped = true;
  EXPECT_EQ(markShown(), "") << "inside a bubble no mark is drawn";
}

TEST_F(PlayerMarkTest, AZombieCountdownPastTheIntRangeShowsTheRangeEnd) {
  bossZomb.active = true;
  const Color ink{255, 138, 138, 255};
  struct Case {
    float left;  // seconds, as the mode handler keeps a number too large for a float
    const char* shown;
  } cases[] = {{INFINITY, "2147483647"}, {3e9f, "2147483647"}, {-INFINITY, "-2147483648"}, {2.2f, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    bossZomb.zi["kesa"] = c.left;
    markShown();
    EXPECT_TRUE(textCached(c.shown, 16, ink, true));
  }
  bossZomb = ZombState();
}

}  // namespace
}  // namespace zt
