// Another player's adventure gear over the waiting room: the experience bar
// and its percent, the hit points in sprite digits, and when it closes.
#include <gtest/gtest.h>

#include "app/app.h"

#include <limits>

#include "adventure/adventure.h"
#include "records/records.h"
#include "match/figure_fixture.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace zt {
namespace {

// Draws the gear viewer over a waiting room and checks it by pixels and by cached texts. The digit
// and bar sheet gets a different colour per frame, so the colour at a point tells which frame was
// drawn there. show() replaces the viewer's data, resets the input and draws once; a test that
// needs a key or a click sets it and calls ruvDraw itself.
class ViewerTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    // The frames are one pixel in size, so a check hits when the sprite's position is exact; one
    // column off fails.
    loadSheets({{"V/RPGMyInfo/RPG_MP_Img", 1, 1, ramp(53)}});
    scene = Scene::Room;
    // The player's id equals rqView.id, which lets the viewer take the level 4 from the room when
    // its own data has none.
    room = {{"players", {{{"id", "p7"}, {"name", "Lữ khách"}, {"rlv", 4}}}}};
    rqView = RqView{};
    rqView.open = true;
    rqView.id = "p7";
    rqView.name = "Lữ khách";
  }
  void show(json data) {
    rqView.data = std::move(data);
    clear();
    in = InputSnapshot{};
    ruvDraw();
  }
  bool frameAt(int x, int y, int frame) { return is(x, y, colours[frame]); }
  std::vector<SDL_Color> colours = ramp(53);
};

// The value is (exp - lo) * 1000 / (hi - lo), kept within 0 and 1000: 50 * 1000 / 200 = 250. An
// empty range counts as full. In the last two cases the product, and then even hi - lo, exceed 64
// signed bits, so plain int64_t arithmetic would overflow. big / 2 rounds down, which puts the
// last one just under 750.
TEST_F(ViewerTest, ExperiencePerMille) {
  const int64_t big = std::numeric_limits<int64_t>::max();
  struct Case {
    json view;
    int64_t p;
  } cases[] = {
      {{{"exp", 150}, {"exp_lo", 100}, {"exp_hi", 300}}, 250},
      {{{"exp", 7}, {"exp_lo", 100}, {"exp_hi", 100}}, 1000},
      {{{"exp", 50}, {"exp_lo", 100}, {"exp_hi", 300}}, 0},
      {{{"exp", 900}, {"exp_lo", 100}, {"exp_hi", 300}}, 1000},
      {json::object(), 1000},
      {{{"exp", big}, {"exp_lo", 0}, {"exp_hi", big}}, 1000},
      {{{"exp", big / 2}, {"exp_lo", -big}, {"exp_hi", big}}, 749},
  };
  for (const Case& c : cases) EXPECT_EQ(rqExpPerMille(c.view), c.p) << c.view.dump();
}

TEST_F(ViewerTest, ExperienceBarAndPercentDigits) {
  show({{"exp", 150}, {"exp_lo", 100}, {"exp_hi", 300}});
  // The bar is 92 columns wide, and 250 per mille of it is 23: x from 601 to 623 is filled and 624
  // is not.
  EXPECT_TRUE(frameAt(601 + 22, 215, 38)) << "23 columns";
  EXPECT_FALSE(frameAt(601 + 23, 215, 38));
  // Digits start at frame 41, so 41 + 2 is a 2. Read from left to right these are 2, 5, the point
  // (52), 0 and the percent sign (51): "25.0%". For 100.0 below, the extra digit goes to the left
  // at 634 and the other places stay put.
  EXPECT_TRUE(frameAt(643, 217, 41 + 2));
  EXPECT_TRUE(frameAt(652, 217, 41 + 5));
  EXPECT_TRUE(frameAt(661, 217, 52));
  EXPECT_TRUE(frameAt(667, 217, 41 + 0));
  EXPECT_TRUE(frameAt(676, 217, 51));

  show({{"exp", 100}, {"exp_lo", 100}, {"exp_hi", 100}});
  EXPECT_TRUE(frameAt(601 + 45, 215, 38));
  EXPECT_TRUE(frameAt(601 + 46, 215, 39));
  EXPECT_TRUE(frameAt(601 + 91, 215, 40)) << "a full bar";
  EXPECT_TRUE(frameAt(634, 217, 41 + 1));
  EXPECT_TRUE(frameAt(643, 217, 41));
  EXPECT_TRUE(frameAt(652, 217, 41));
  EXPECT_TRUE(frameAt(667, 217, 41));
}

TEST_F(ViewerTest, HitPointsWithSeparators) {
  show({{"hp", 12345}});
  const struct {
    int x, frame;
  } parts[] = {{678, 26 + 5}, {668, 26 + 4}, {658, 26 + 3}, {646, 36}, {642, 26 + 2}, {632, 26 + 1}};
  for (const auto& p : parts) EXPECT_TRUE(frameAt(p.x, 248, p.frame)) << p.x;
  // Hit points below zero are drawn as a single 0.
  show({{"hp", -5}});
  EXPECT_TRUE(frameAt(678, 248, 26));
  EXPECT_FALSE(frameAt(668, 248, 26)) << "one digit only";
}

TEST_F(ViewerTest, StatisticsNamesAndLevels) {
  // Statistics have at most two decimals and lose trailing zeros: 12.5 stays, 3.0 becomes 3 and
  // 7.126 rounds to 7.13. There is no "hero_lv" here, so the level comes from the room; the next
  // data has one, and 9 wins over the room's 4.
  show({{"hero", 6}, {"stat", {{"atk", 12.5}, {"def", 3.0}, {"crit", 7.126}}}, {"exp", 1234567}, {"exp_hi", 2000000}});
  const Color label{115, 239, 255, 255};
  EXPECT_TRUE(textCached("Ra Vivi", 11, kWhite, true));
  EXPECT_TRUE(textCached("+12.5%", 11, kWhite, true));
  EXPECT_TRUE(textCached("+3", 11, kWhite, true));
  EXPECT_TRUE(textCached("7.13%", 11, kWhite, true));
  EXPECT_TRUE(textCached("1.234.567 / 2.000.000", 11, kWhite, true));
  EXPECT_TRUE(textCached("Lv.4", 11, Color{148, 255, 0, 255}, true)) << "the room's level";
  EXPECT_TRUE(textCached("Cấp 4", 11, label, true));
  EXPECT_TRUE(textCached("Phòng chờ Phiêu lưu", 11, kWhite, true));
  show({{"hero_lv", 9}, {"room", "108"}, {"title", "Thợ săn"}, {"eq", {{{"sn", 0}}}}});
  EXPECT_TRUE(textCached("Lv.9", 11, Color{148, 255, 0, 255}, true));
  EXPECT_TRUE(textCached("Phòng chờ Phiêu lưu số 108  ·  Thợ săn", 11, kWhite, true));
  EXPECT_TRUE(textCached("Mũ", 10, Color{150, 190, 240, 255}, false)) << "an empty slot shows its name";
  EXPECT_TRUE(textCached("Mũ", 10, Color{0, 0, 0, 150}, false)) << "with its shadow";
  room = {{"players", json::array()}};
  // "Lv.4" is still cached from the first draw and would be found without this. With the player
  // gone from the room and no level in the data, the level falls back to 1.
  gfx.textCache.clear();
  show({{"name", "Người khác"}});
  EXPECT_FALSE(textCached("Lv.4", 11, Color{148, 255, 0, 255}, true)) << "a player who left has no room level";
  EXPECT_TRUE(textCached("Cấp 1", 11, label, true));
  EXPECT_TRUE(textCached("Người khác", 11, kWhite, true));
}

TEST_F(ViewerTest, ClosesOnLeavingTheRoomTheButtonOrEscape) {
  show({});
  EXPECT_TRUE(rqView.open);
  scene = Scene::Match;
  show({});
  EXPECT_FALSE(rqView.open) << "leaving the waiting room closes it";
  scene = Scene::Room;
  rqView.open = true;
  in = InputSnapshot{};
  in.escape = true;
  // show() would reset the input and lose the Escape just set, so the viewer is drawn directly
  // here and for the click below.
  ruvDraw();
  EXPECT_FALSE(rqView.open);
  EXPECT_FALSE(in.escape) << "the key is used up";
  rqView.open = true;
  in = InputSnapshot{};
  // This point is on neither the close button nor outside the viewer's reach: the window stays
  // open and claims the buttons for its layer.
  in.x = 300, in.y = 300, in.click = true;
  ruvDraw();
  EXPECT_TRUE(rqView.open);
  EXPECT_EQ(inputOwner(InputAspect::Buttons), LayerId::GearViewer) << "the waiting room beneath gets no click";
}

}  // namespace
}  // namespace zt
