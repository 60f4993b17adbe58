// One row of a user list (plate, guest mark, guild box, level icon, grade
// badge) and which sheet a grade badge is drawn from.
#include <gtest/gtest.h>

#include "support/lobby_fixture.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"

namespace {

// Draws user rows and grade badges, then reads single pixels to learn which sheet and frame was
// painted where. The loaded sheets are flat blocks of distinct colours, so one pixel identifies
// its source. row() clears the picture and draws a row at a fixed place for the layer test, while
// the badge test calls drawGradeBadge directly at (200, 200). Pictures are cleared between cases,
// as a leftover pixel would pass for a new one.
constexpr SDL_Color kRowIcon{200, 10, 10, 255}, kRowBadge{10, 200, 10, 255}, kRowDeco{10, 10, 200, 255},
    kRowBigDeco{200, 200, 10, 255}, kRowFamily{10, 200, 200, 255};
constexpr uint32_t kRowGuildBox = 0x3A76D0u;

class UserRowTest : public zt::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    std::vector<SDL_Color> badges;
    // The red value carries the frame number: frame 4 is red 44 and frame 12 is red 52, so a wrong
    // frame shows as a wrong colour.
    for (int i = 0; i < 15; ++i) badges.push_back({static_cast<uint8_t>(40 + i), 200, 10, 255});
    // All 92 level icons look alike, because the tests ask whether an icon is drawn and not which
    // one.
    loadSheets({{"V/Etc/LevelIcons", 8, 8, std::vector<SDL_Color>(92, kRowIcon)},
                {"V/Ladder/Small_LD", 8, 8, badges},
                {"Ladder/Deco001_03", 8, 8, {kRowDeco}},
                {"Ladder/Deco001_03G", 8, 8, {kRowBigDeco}},
                {"Ladder/XKJJangGradeDeco_S2_04", 8, 8, {kRowFamily}}});
  }
  // Drops the alpha byte, so colours compare by red, green and blue alone.
  uint32_t rgbAt(int x, int y) { return pixel(x, y) & 0xFFFFFF; }
  static uint32_t rgb(SDL_Color c) { return zt::argb(c) & 0xFFFFFF; }
  // Frame i of the plain small badge.
  static uint32_t badge(int i) { return rgb({static_cast<uint8_t>(40 + i), 200, 10, 255}); }
  void row(const json& user) {
    clear();
    // The row starts at (100, 100), so the probes in the test below lie inside it: the badge at
    // offset (6, 4), the guild box at (14, 10) and the level icon at (33, 12).
    drawUserRow(user, {100, 100, 122, 21}, {255, 255, 255, 255}, 80, 255, 14, 9);
  }
};

TEST_F(UserRowTest, GuestGradeAndGuildBoxLayers) {
  struct Case {
    const char* what;
    json user;
    bool deco;
    bool icon, guildBox;
    int badgeFrame;  // -1: none
  } cases[] = {
      {"guest: only the mark and the name", {{"guest", true}, {"lgrade", 5}, {"name", "Khách"}}, true, false, false, -1},
      {"ranked: badge, no guild box", {{"lgrade", 5}, {"name", "Kesa"}}, true, true, false, 4},
      {"lower grade 103", {{"lgrade", 103}, {"name", "Kesa"}}, true, true, false, 12},
      {"unranked with decorations on", {{"lgrade", 0}, {"name", "Kesa"}}, true, true, true, -1},
      {"unranked with decorations off", {{"lgrade", 0}, {"name", "Kesa"}}, false, true, false, -1},
      {"a grade of another type is no grade", {{"lgrade", "5"}, {"name", "Kesa"}}, true, true, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    showDeco = c.deco;
    row(c.user);
    // Comparing the result with the flag checks both directions: the icon must be there when
    // wanted and absent when not.
    EXPECT_EQ(rgbAt(133, 112) == rgb(kRowIcon), c.icon);
    EXPECT_EQ(rgbAt(114, 110) == kRowGuildBox, c.guildBox);
    // All badge frames share green 200, which is 0xC8, so in the branch without a badge the green
    // byte alone rules out all fifteen.
    if (c.badgeFrame >= 0) EXPECT_EQ(rgbAt(106, 104), badge(c.badgeFrame));
    else EXPECT_NE(rgbAt(106, 104) & 0x00FF00, 0x00C800u);
  }
  // These texts come from different rows, so they are looked up once after the loop instead of per
  // case.
  EXPECT_TRUE(drawn("K", 10, {255, 225, 138, 255}, true));
  EXPECT_TRUE(drawn("Khách", 9, {255, 255, 255, 255}, true));
}

TEST_F(UserRowTest, GradeBadgeSheetChoice) {
  // A decorated name is the prefix, an underscore and the two-digit grade, with "G" added for the
  // large one: grade 3 gives "Ladder/Deco001_03". There is no "_04" sheet for that prefix, so
  // grade 4 falls back to plain frame 3. The family sheet is 8 wide and starts at 201, so column
  // 208 shows it alone, while the plain badge covers 200 to 207. The large lower grade starts at
  // 213, so 215 is two pixels in.
  struct Case {
    const char* what;
    int grade;
    const char* prefix;
    bool big;
    int x;             // where to look
    uint32_t colour;   // what must be there
  } cases[] = {
      {"decorated small", 3, "Ladder/Deco001", false, 202, rgb(kRowDeco)},
      {"decorated large takes the G sheet", 3, "Ladder/Deco001", true, 202, rgb(kRowBigDeco)},
      {"no decorated sheet: the plain badge", 4, "Ladder/Deco001", false, 202, badge(3)},
      {"short prefix: the plain badge", 3, "Lad", false, 202, badge(2)},
      {"family: its sheet one pixel right", 4, "Ladder/XKJJangGradeDeco_S2", false, 208, rgb(kRowFamily)},
      {"family: the plain badge on top", 4, "Ladder/XKJJangGradeDeco_S2", false, 202, badge(3)},
      {"lower grade, empty prefix", 103, "", false, 202, badge(12)},
      {"lower grade, large: 13 px right", 103, "", true, 215, badge(12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    drawGradeBadge(c.grade, c.prefix, c.big, 200, 200);
    EXPECT_EQ(rgbAt(c.x, 202), c.colour);
  }
  // Grade 0 and the gap from 11 to 100 have no badge, so the cleared pixel must stay 0.
  for (int grade : {0, 11, 100}) {
    clear();
    drawGradeBadge(grade, "", false, 200, 200);
    EXPECT_EQ(rgbAt(202, 202), 0u) << grade;
  }
}

}  // namespace
