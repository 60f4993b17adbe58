// The mode overlays and labels as drawn over the field: the seal clock's
// warning colour, the capped combo, kill and clover counts, the clover
// leaders' marks, the lava flames' upper pass, hidden names, titles with
// names off, the start arrow's delay and the spider's speech; the chat
// input's visible tail.
#include <gtest/gtest.h>

#include <cmath>

#include "adventure/adventure.h"
#include "match/figure_fixture.h"
#include "match/match.h"
#include "common/common.h"

namespace zt {
namespace {

// n frames of distinct colours, also past the dozen that ramp() keeps apart.
std::vector<SDL_Color> modeOvlColours(int n) {
  std::vector<SDL_Color> out;
  for (int i = 0; i < n; ++i) out.push_back({Uint8(1 + i), Uint8(250 - i), 90, 255});
  return out;
}

Pl modeOvlPlayer(const std::string& id, float x, float y, int team) {
  Pl p;
  p.id = id;
  p.name = "Người " + id;
  p.x = p.drawX = x;
  p.y = p.drawY = y;
  p.team = team;
  return p;
}

// The field's origin and top-left corner with the default camera.
constexpr int kOvlOx = 20, kOvlOy = 41;

class ModeOverlayTest : public FigureTest {
 protected:
  void TearDown() override {
    bossSeal = SealState();
    bossSurv = SurvState();
    bossWrig = WrigState();
    bossClov = ClovState();
    bossMagn = MagnState();
    W = World();
    room = json();
    matchStartAt = 0;
    showNames = showMyName = showDeco = true;
    FigureTest::TearDown();
  }
  // Pixels of exactly colour c inside r.
  int count(SDL_Rect r, SDL_Color c) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) n += is(x, y, c);
    return n;
  }
  int count(SDL_Rect r, Color c) { return count(r, SDL_Color{c.r, c.g, c.b, c.a}); }
  // The first row in r holding colour c, or -1.
  int topRow(SDL_Rect r, SDL_Color c) {
    for (int y = r.y; y < r.y + r.h; ++y)
      if (count({r.x, y, r.w, 1}, c) > 0) return y;
    return -1;
  }
};

TEST_F(ModeOverlayTest, SealClockTurnsLightRedAtTenSecondsLeft) {
  const SDL_Color warn{255, 138, 138, 255}, white{255, 255, 255, 255};
  const SDL_Rect clock{kOvlOx + 300, kOvlOy + 2, 220, 24};
  bossSeal.active = true;
  bossSeal.sid = "s";
  bossSeal.left = 11;
  matchModeOverlays(0);
  EXPECT_EQ(count(clock, warn), 0);
  EXPECT_GT(count(clock, white), 0);
  clear();
  bossSeal.left = 10;
  bossSeal.scores = {{"me", 1e15}};  // a wild score is held to the int range
  matchModeOverlays(0);
  EXPECT_GT(count(clock, warn), 0);
}

TEST_F(ModeOverlayTest, SealCooldownsPastTheFloatRangeGiveAnEmptyBar) {
  const SDL_Color fill{80, 200, 255, 255};
  struct Case {
    float cd, cdm, ratio;
  } ratios[] = {{INFINITY, INFINITY, 0}, {0, 0, 1}, {1, 2, 0.5f}, {3, 2, 0}, {-INFINITY, INFINITY, 0}, {-1, 2, 1}};
  for (const Case& c : ratios) EXPECT_EQ(sealSkillRatio(c.cd, c.cdm), c.ratio) << c.cd << " / " << c.cdm;
  myPid = "me";
  bossSeal.active = true;
  bossSeal.sid = "me";
  // "cd" and "cdm" of 1e300 become infinities in the seal's record.
  const SDL_Rect first{kOvlOx + 9, kOvlOy + 500, 36, 6}, second{kOvlOx + 55, kOvlOy + 500, 36, 6};
  bossSeal.cd1 = bossSeal.cdMax1 = 5;  // a cooldown just begun: the bar's empty look
  bossSeal.cd2 = bossSeal.cdMax2 = 0;
  matchModeOverlays(0);
  const int empty = count(first, fill);
  EXPECT_LE(empty, 6);
  EXPECT_EQ(count(second, fill), 35 * 6);
  clear();
  bossSeal.cd1 = bossSeal.cdMax1 = INFINITY;
  matchModeOverlays(0);
  EXPECT_EQ(count(first, fill), empty);
}

TEST_F(ModeOverlayTest, WriggleComboOf120ShowsNinetyNine) {
  const auto c = modeOvlColours(33);
  loadSheets({{"V/Game/Wriggle_ImageCombo2", 8, 8, c}});
  bossWrig.active = true;
  bossWrig.fx = {{'k', 200, 200, 0, 0, 120, 0, 100000 - 400}};
  matchModeOverlays(0);
  // Two digits start 45 + 32 px left of x0, 50 + 20 px above y0; 30 px apart.
  const int x = 200 + kOvlOx - 45 - 32, y = 200 + kOvlOy - 50 - 20;
  EXPECT_TRUE(is(x + 1, y + 1, c[27]));
  EXPECT_TRUE(is(x + 31, y + 1, c[27]));
  EXPECT_TRUE(is(x + 63, y + 1, c[30]));  // the mark after the last digit
  EXPECT_EQ(count({0, 0, 800, 600}, c[3]), 0);  // no "1"
}

TEST_F(ModeOverlayTest, SurvivalKillsCapAtNinetyNineAndAStreakOver99IsHidden) {
  const auto c = modeOvlColours(63);
  loadSheets({{"V/Game/Kill_ImageNo", 8, 8, c}});
  bossSurv.active = true;
  W.players = {modeOvlPlayer("a", 200, 200, 0)};
  const int X = 200 + kOvlOx - 14, Y = 200 + kOvlOy - 20;
  bossSurv.feed = {{"a", 150, 100, 100000}};
  matchModeOverlays(0);
  EXPECT_TRUE(is(X - 8 + 1, Y - 52 + 1, c[27]));
  EXPECT_TRUE(is(X + 8 + 1, Y - 52 + 1, c[27]));
  for (int f = 30; f < 63; ++f) EXPECT_EQ(count({X - 40, Y - 120, 120, 120}, c[f]), 0) << f;
  clear();
  bossSurv.feed = {{"a", 0, 5, 100000}};
  matchModeOverlays(0);
  EXPECT_TRUE(is(X + 3 + 1, Y - 52 + 1, c[0]));
  EXPECT_TRUE(is(X - 16 + 1, Y - 30 + 1, c[60]));
  EXPECT_TRUE(is(X + 40 + 1, Y - 28 + 1, c[45]));
}

TEST_F(ModeOverlayTest, CloverDropCapsAt999AndATiedLeadHasItsOwnMarks) {
  const auto c = modeOvlColours(130);
  loadSheets({{"V/Game/Clover_Image", 8, 8, c}});
  bossClov.active = true;
  ClovFx drop;
  drop.kind = 'D';
  drop.amount = 1234;
  drop.x = drop.y = 300;
  drop.tick = 100000;
  bossClov.fx = {drop};
  matchModeOverlays(0);
  // Minus sign and three nines centred over the drop point.
  const float ax = 300 + kOvlOx - 20, ay = 300 + kOvlOy + 20;
  const float x0 = ax + 20 - (22 * 3 + 15) / 2.f;
  const int y = static_cast<int>(ay) - 70 + 1;
  EXPECT_TRUE(is(static_cast<int>(x0) + 2, y, c[95]));
  for (int d = 0; d < 3; ++d) EXPECT_TRUE(is(static_cast<int>(x0 + 15 + 22 * d) + 2, y, c[92])) << d;
  EXPECT_EQ(count({0, 0, 800, 600}, c[68]), 0);  // no "1"
  clear();
  at(100000 + 900);
  matchModeOverlays(0);
  EXPECT_EQ(count({0, 0, 800, 600}, c[95]), 0);  // the count is gone at 900 ms
  bossClov.fx.clear();

  // Teams 0 and 1 tied: the tie marks, not the leader's.
  at(100000);
  W.players = {modeOvlPlayer("me", 100, 300, 0), modeOvlPlayer("m", 300, 300, 0), modeOvlPlayer("o", 500, 300, 1)};
  bossClov.sc = {{0, 5}, {1, 5}};
  clear();
  matchModeOverlays(0);
  const int meX = 100 + kOvlOx - 20 - 8, meY = 300 + kOvlOy + 20 - 110;
  const int mX = 300 + kOvlOx - 20 - 3, oX = 500 + kOvlOx - 20 - 3, otherY = 300 + kOvlOy + 20 - 106;
  EXPECT_TRUE(is(meX + 1, meY + 1, c[21]));
  EXPECT_TRUE(is(mX + 1, otherY + 1, c[23]));
  EXPECT_TRUE(is(oX + 1, otherY + 1, c[24]));
  bossClov.sc = {{0, 6}, {1, 5}};
  clear();
  matchModeOverlays(0);
  EXPECT_TRUE(is(meX + 1, meY + 1, c[98]));
  EXPECT_TRUE(is(mX + 1, otherY + 1, c[100]));
}

// Server numbers beyond every int range: a clover's flight time and the
// time bomb's held time saturate instead of wrapping.
TEST_F(ModeOverlayTest, OutOfRangeFlightAndHeldTimesSaturate) {
  const SDL_Color leaf{10, 200, 30, 255}, sign{200, 10, 30, 255}, wheel{30, 10, 200, 255};
  loadSheets({{"V/Item/ItemClover", 8, 8, {leaf}},
              {"V/Game/TimebombIndicator", 8, 8, {sign}},
              {"V/Game/TimebombRoulette", 8, 8, {wheel}}});
  W.players = {modeOvlPlayer("me", 300, 300, 0)};
  struct Case {
    json value;
    bool flying;    // the clover is still on its way
    bool longHeld;  // the bomb shows the roulette, not the fresh indicator
  } cases[] = {
      {1e300, true, true},
      {-1e300, false, false},
      {json(uint64_t{1} << 63), true, true},
      {json(INT32_MIN), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    at(100000);
    bossClov = ClovState();
    bossClov.active = true;
    bossClov.updTick = 100000;
    bossClov.cl = json::array({json::array({1, 2, 3, c.value, 100, 200})});
    bossTb = TbState();
    bossBlockApply({{"tb", 1}, {"h", "me"}, {"e", c.value}});
    at(100000 + 10);  // 100010 / 120 is odd: the blinking roulette shows
    clear();
    matchModeOverlays(0);
    // Not yet moved: the clover stands at its start point.
    EXPECT_EQ(is(100 + 2, 200 + kOvlOy + 19 + 2, leaf), c.flying);
    const int mx = 300 + kOvlOx - 36 + 2, my = 300 + kOvlOy + 2;
    EXPECT_EQ(is(mx, my - 119, sign), !c.longHeld);
    EXPECT_EQ(is(mx, my - 92, wheel), c.longHeld);
  }
  bossTb = TbState();
}

TEST_F(ModeOverlayTest, LavaFlamesBurnOverTheWorldTheirSignsStayOnTheFloor) {
  const auto c = modeOvlColours(6);
  loadSheets({{"V/Game/MonsterAttackA_FlameAreaBurn", 8, 8, c}, {"V/Game/MonsterAttackA_FlameAreaSign", 8, 8, c}});
  bossMagn.active = true;
  bossMagn.updTick = 100000;
  bossMagn.fl = json::array({json::array({0, 8, 5, 5, 1, 0, 0, 0}), json::array({0, 8, 9, 5, 3, 0, 0, 0}),
                             json::array({0, 8, 2, 2, 1, 0, 0}),  // too short
                             json::array({0, 8, 1e300, -1e300, 1, 1e300, 0, 0})});  // wild numbers: held
  matchModeOverlays(0);
  EXPECT_TRUE(is(kOvlOx + 40 * 5 + 3 + 1, kOvlOy + 40 * 5 + 38 + 1, c[0]));
  EXPECT_EQ(count({kOvlOx + 40 * 9, kOvlOy + 40 * 5, 40, 80}, c[0]), 0);  // a sign: floor layer only
  EXPECT_EQ(count({kOvlOx + 40 * 2, kOvlOy + 40 * 2, 40, 80}, c[0]), 0);
}

TEST_F(ModeOverlayTest, HiddenNamesShowToAlliesOnly) {
  W.mode = "TEAM";
  W.players = {modeOvlPlayer("me", 100, 200, 0), modeOvlPlayer("a", 300, 200, 0), modeOvlPlayer("b", 500, 200, 1)};
  W.players[1].hid = W.players[2].hid = true;
  drawNameLabels();
  const int labelY = 200 + 20 - 75 + kOvlOy;
  EXPECT_GT(count({300 + kOvlOx - 60, labelY, 120, 14}, labelTeamColour("TEAM", 0)), 0);
  EXPECT_EQ(count({500 + kOvlOx - 60, labelY, 120, 14}, labelTeamColour("TEAM", 1)), 0);
}

TEST_F(ModeOverlayTest, TheLabelHpFillStaysInsideItsBar) {
  const SDL_Color fill{90, 180, 255, 255};  // another player's fill
  bossMap.active = bossMap.rpg = true;
  W.mode = "BOSS";
  W.players = {modeOvlPlayer("me", 100, 300, 0), modeOvlPlayer("c", 300, 300, 0)};
  const SDL_Rect bar{300 + kOvlOx - 23, 300 + kOvlOy - 51, 60, 4};
  struct Case {
    double hp, max;
    int width;
  };
  const Case cases[] = {{30, 60, 23}, {1e12, 1, 46}, {-1e12, 1, 0}, {1e308, 1e-300, 46}};
  for (const Case& c : cases) {
    bossMap.hp = {{"c", {c.hp, c.max}}};
    clear();
    drawNameLabels();
    EXPECT_EQ(count(bar, fill), c.width * 4) << c.hp << " of " << c.max;
  }
  bossMap = BossMap{};
}

TEST_F(ModeOverlayTest, TitlesMoveToTheNameLineWithNamesOff) {
  const SDL_Color green{0, 255, 0, 255};
  W.mode = "XYZ";
  W.players = {modeOvlPlayer("me", 100, 200, 0), modeOvlPlayer("c", 300, 200, 1)};
  room = json{{"players", json::array({{{"id", "c"}, {"slot", {{"rtl", "Vua"}}}}})}};
  W.ladderGrade["c"] = 5;
  const SDL_Rect band{300 + kOvlOx - 60, 200 + kOvlOy - 90, 130, 60};
  drawNameLabels();
  const int withNames = topRow(band, green);
  ASSERT_GE(withNames, 0);
  EXPECT_GT(count(band, labelTeamColour("XYZ", 1)), 0);
  clear();
  showNames = false;
  drawNameLabels();
  EXPECT_EQ(topRow(band, green), withNames + 14);
  EXPECT_EQ(count(band, labelTeamColour("XYZ", 1)), 0);  // no name
}

TEST_F(ModeOverlayTest, ValidGradesShiftTheNameSevenPixels) {
  W.mode = "XYZ";
  W.players = {modeOvlPlayer("me", 100, 200, 0), modeOvlPlayer("c", 300, 200, 1)};
  const Color name = labelTeamColour("XYZ", 1);
  const SDL_Rect band{300 + kOvlOx - 80, 200 + 20 - 75 + kOvlOy, 160, 14};
  auto leftmost = [&](int grade) {
    W.ladderGrade["c"] = grade;
    clear();
    drawNameLabels();
    for (int x = band.x; x < band.x + band.w; ++x)
      if (count({x, band.y, 1, band.h}, name) > 0) return x;
    return -1;
  };
  const int plain = leftmost(0);
  ASSERT_GE(plain, 0);
  EXPECT_EQ(leftmost(106), plain + 7);
  EXPECT_EQ(leftmost(1), plain + 7);
  EXPECT_EQ(leftmost(11), plain);
}

TEST_F(ModeOverlayTest, StartArrowWaitsTwoAndAHalfSeconds) {
  const SDL_Color c{250, 20, 200, 255};
  loadSheets({{"V/Game/StartIndicator", 20, 20, {c}}});
  W.players = {modeOvlPlayer("me", 300, 300, 0)};
  matchStartAt = 100000 - 2499;
  drawNameLabels();
  EXPECT_EQ(count({0, 0, 800, 600}, c), 0);
  matchStartAt = 100000 - 2500;
  drawNameLabels();
  EXPECT_GT(count({0, 0, 800, 600}, c), 0);
}

TEST_F(ModeOverlayTest, SpiderSpeaksOnlyWithItsPetOut) {
  const SDL_Color bubble{60, 90, 140, 255};  // the bubble's outline
  petSpeech["a"] = 100000;
  petByPid["a"].x = 300, petByPid["a"].y = 300;
  matchWorldEffects(0);
  const SDL_Rect box{200, 300 + kOvlOy + 20 - 98, 240, 20};
  EXPECT_EQ(count(box, bubble), 0);
  petByPid["a"].placed = true;
  matchWorldEffects(0);
  EXPECT_GT(count(box, bubble), 20);
  at(100000 + 3000);  // gone after 3 s
  clear();
  matchWorldEffects(0);
  EXPECT_EQ(count(box, bubble), 0);
  EXPECT_TRUE(petSpeech.empty());
  petByPid.clear();
}

TEST(ChatInputTail, DropsWholeCharactersFromTheStart) {
  std::string viet;
  for (int i = 0; i < 100; ++i) viet += "ế";  // 3 bytes, 6 px each
  const std::string tail = chatInputTail(viet, 434);
  EXPECT_EQ(tail.size(), 72u * 3);
  EXPECT_EQ(tail, viet.substr(viet.size() - tail.size()));
  // Mixed lengths and a stray byte: the tail always starts on a character.
  const std::string mixed = "\xFF" + std::string("aé") + viet + "ẫ";
  for (int w : {0, 5, 6, 7, 100, 433, 600, 1000}) {
    const std::string t = chatInputTail(mixed, w);
    EXPECT_LE(pixelTextW(t), std::max(w, 0)) << w;
    EXPECT_EQ(t, mixed.substr(mixed.size() - t.size())) << w;
    if (!t.empty()) {
      EXPECT_NE(static_cast<uint8_t>(t[0]) & 0xC0, 0x80) << w;
    }
  }
  EXPECT_EQ(chatInputTail("abc", 18), "abc");
}

}  // namespace
}  // namespace zt
