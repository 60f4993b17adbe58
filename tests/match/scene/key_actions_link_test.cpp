// The match keys against the scripted match over real TLS on loopback: the
// loadout names the player's item, Space lays a bomb where the client
// predicts the player stands, and Ctrl uses the item facing the player's way.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>

#include "match/match.h"
#include "match/link_support.h"
#include "input/input.h"

namespace {

class KeyActionsLink : public zt::DemoMatchLinkTest {
 protected:
  // One match frame with these keys pressed.
  void press(int32_t key) {
    at(nowTicks() + 20);
    in.keys = {key};
    sceneMatch(0.02f);
    in.keys.clear();
  }
};

TEST_F(KeyActionsLink, SpaceLaysABombWherePredictedAndCtrlUsesTheAnnouncedItem) {
  logIn();
  ASSERT_NO_FATAL_FAILURE(startWithBot());
  // The loadout announces the shield; the controls go live with the states.
  ASSERT_TRUE(play([] { return pred.active && serverTs > 0 && itemPick2 == itemKindOf("shield"); }));
  for (int i = 0; i < 150 && (countdownEnd != 0 && static_cast<int32_t>(nowTicks() - countdownEnd) < 0); ++i)
    play([] { return true; });

  press(' ');
  const double x = roundTenth(pred.x), y = roundTenth(pred.y);
  ASSERT_TRUE(play([&] { return !inputsOf(0x2012).empty(); }));
  const ts::MatchInput bomb = inputsOf(0x2012).front();
  EXPECT_TRUE(bomb.hasQ);
  EXPECT_DOUBLE_EQ(bomb.x, x);
  EXPECT_DOUBLE_EQ(bomb.y, y);
  const int col = static_cast<int>(std::floor(x / 40)), row = static_cast<int>(std::floor((y + 4) / 40));
  ASSERT_TRUE(play([&] {
    for (const Bomb& b : W.bombs)
      if (b.col == col && b.row == row) return true;
    return false;
  }));

  const std::string facing = matchPlayer(myPid)->facing;
  press(SDLK_LCTRL);
  ASSERT_TRUE(play([&] { return !inputsOf(0x2013).empty(); }));
  const ts::MatchInput use = inputsOf(0x2013).front();
  EXPECT_EQ(use.cid, "shield");
  const char* dirs[] = {"Left", "Up", "Right", "Down"};
  ASSERT_LT(use.n, 4);
  EXPECT_EQ(dirs[use.n], facing);
  // The server's next loadout brings the lowered count.
  ASSERT_TRUE(play([] { return loadout.value("shield", 0) == 1; }));
}

}  // namespace
