// Riding figures: vehicle sheets and frames, the charge spin and the
// dismount after a lost ride.
#include "match/figure_fixture.h"
#include "match/match.h"

namespace zt {
namespace {

// No vehicle sheet here uses this colour, so a search for it finds the rider alone.
const SDL_Color kRiderBody{200, 100, 50, 255};

// Ages are counted back from 100000, the time at which the fixture's clock starts.
class VehiclesTest : public FigureTest {
 protected:
  // Walk sheets for all four directions are added so that the rider's body can be drawn whichever
  // way the figure faces.
  void loadWith(std::vector<FigSheet> extra) {
    for (const char* f : {"Down", "Up", "Left", "Right"})
      extra.push_back({std::string("Character/C00-Walk") + f + "LayerAdjust", 10, 20, {kRiderBody}});
    loadSheets(extra);
  }
  static Pl rider(const char* ride) {
    Pl p;
    p.id = "p1";
    p.cid = "C00";
    p.drawX = 200, p.drawY = 200;  // pivot of the layers: (195, 200)
    p.ride = ride;
    return p;
  }
  // Returns the first row from the top where column x has exactly this colour, or -1. A rider on
  // the ground gives 200, and smaller values mean higher in the air.
  int topOf(int x, SDL_Color c) {
    for (int y = 0; y < 600; ++y)
      if (is(x, y, c)) return y;
    return -1;
  }
};

// The end is exclusive: a shot exactly 720 ms old already shows the plain sheet.
TEST_F(VehiclesTest, TankShootsFor720ms) {
  const auto shot = ramp(6);
  const SDL_Color still{9, 9, 250, 255};
  loadWith({{"V/Ship/Tank_down_shooting", 4, 4, shot}, {"V/Ship/Tank_down", 4, 4, {still}}});
  Pl p = rider("tank");
  p.thrAt = 100000 - 600;
  drawCharacterAnim(p, 0, 0);
  EXPECT_TRUE(is(196, 201, shot[4]));
  clear();
  p.thrAt = 100000 - 720;
  drawCharacterAnim(p, 0, 0);
  EXPECT_TRUE(is(196, 201, still));
}

// The same se of 4 leads to sheet 00 while eating and sheet 02 while swimming. Eating is over at
// 180 ms.
TEST_F(VehiclesTest, SharkLevelDigits) {
  const SDL_Color eat{250, 9, 9, 255}, swim{9, 250, 9, 255};
  loadWith({{"V/Ship/Shark00-EatBombDown", 4, 4, {eat, eat}}, {"V/Ship/Shark02-Down", 4, 4, {swim}}});
  Pl p = rider("shark");
  p.se = 4;
  p.eatAt = 100000 - 100;
  drawCharacterAnim(p, 0, 0);
  EXPECT_TRUE(is(196, 201, eat));
  clear();
  p.eatAt = 100000 - 180;
  drawCharacterAnim(p, 0, 0);
  EXPECT_TRUE(is(196, 201, swim));
}

TEST_F(VehiclesTest, LostOwlBlinksOnTheGroundWhileTheRiderJumps) {
  const SDL_Color wreck{9, 9, 250, 255};
  loadWith({{"Ship/Ship01-Left", 4, 4, {wreck}}});
  Pl p = rider("");
  p.facing = "Left";
  p.lostRide = "owl";
  struct Case {
    uint32_t since;
    int top;        // rider's top row
    bool wreckOn;   // shown at alpha 255 on the ground
  } cases[] = {{0, 174, false}, {990, 138, false}, {1110, 142, true}, {1229, 149, false}};
  // The wreck counts as shown only at full opacity, because a blended pixel no longer matches its
  // colour. The top row of 138 at 990 ms puts the rider 62 px above the ground.
  for (const Case& c : cases) {
    clear();
    at(100000 + c.since);
    p.lostRideAt = 100000;
    drawCharacterAnim(p, 0, 0);
    EXPECT_EQ(topOf(200, kRiderBody), c.top) << c.since;
    EXPECT_EQ(is(196, 201, wreck), c.wreckOn) << c.since;
    EXPECT_EQ(p.lostRide, "owl");
  }
  clear();
  at(101500);
  // The draw itself clears lostRide once the dismount is over; until then each draw must leave it
  // set.
  drawCharacterAnim(p, 0, 0);
  EXPECT_EQ(topOf(200, kRiderBody), 200);  // landed, the dismount over
  EXPECT_EQ(p.lostRide, "");
}

// The wreck sheet is loaded and the age is one at which the owl's wreck shows, so its absence is
// down to the kart. The jump is the same, with its top at 142.
TEST_F(VehiclesTest, LostKartLeavesNoWreck) {
  const SDL_Color wreck{9, 9, 250, 255};
  loadWith({{"Ship/Ship02-Left", 4, 4, {wreck}}});
  Pl p = rider("");
  p.facing = "Left";
  p.lostRide = "kart";
  p.lostRideAt = 100000 - 1110;
  drawCharacterAnim(p, 0, 0);
  EXPECT_FALSE(is(196, 201, wreck));
  EXPECT_EQ(topOf(200, kRiderBody), 142);
}

TEST_F(VehiclesTest, ChargeSpinsEverySixtyMs) {
  const auto c = ramp(4);  // Left, Up, Right, Down
  loadWith({{"Ship/Ship01-Left", 4, 4, {c[0]}},
            {"Ship/Ship01-Up", 4, 4, {c[1]}},
            {"Ship/Ship01-Right", 4, 4, {c[2]}},
            {"Ship/Ship01-Down", 4, 4, {c[3]}}});
  Pl p = rider("owl");
  p.moving = true;
  p.chgAt = 100000;
  // The spin starts at Down, c[3], then runs Left, Up, Right and is back at Down after 240 ms. It
  // changes only the picture: facing and moving must read the same after each draw.
  for (int k = 0; k < 5; ++k) {
    clear();
    at(100000 + 60 * k);
    drawCharacterAnim(p, 0, 0);
    EXPECT_TRUE(is(196, 201, c[size_t((3 + k) % 4)])) << k;
    EXPECT_EQ(p.facing, "Down");
    EXPECT_TRUE(p.moving);
  }
}

}  // namespace
}  // namespace zt
