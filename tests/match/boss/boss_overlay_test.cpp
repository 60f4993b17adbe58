// The boss stage overlay's monster pass (gauges, balloons, the big gauge's
// boss), its hazards and its season-two pieces, drawn on the test canvas.
#include <numeric>

#include "match/boss_overlay_support.h"
#include "gfx/gfx.h"
#include "match/match.h"

namespace zt {
namespace {

// ---- monster pass --------------------------------------------------------------

// The balloon's nine pieces: corners blue, top and bottom edges green, left
// and right edges red, centre grey.
FigSheet balloonSheet() {
  FigSheet s;
  s.name = "V/Game/ChatBalloon";
  s.w = 10, s.h = 10;
  s.colours = {{0, 0, 250, 255},   {0, 0, 250, 255}, {0, 0, 250, 255}, {0, 0, 250, 255}, {0, 250, 0, 255},
               {0, 250, 0, 255},   {250, 0, 0, 255}, {250, 0, 0, 255}, {60, 60, 60, 255}};
  return s;
}

class MonsterPassTest : public BossOverlayTest {
 protected:
  // Pixels of the balloon's top edge colour on row y.
  int greenRun(int y) {
    int n = 0;
    for (int x = 0; x < 800; ++x) {
      const uint32_t p = pixel(x, y);
      if (((p >> 8) & 255) > 100 && ((p >> 16) & 255) < 20 && (p & 255) < 20) ++n;
    }
    return n;
  }
};

TEST_F(MonsterPassTest, GaugeChoiceAndTheBigGaugesBoss) {
  loadSheets({sheetOf("V/Monster/mon_gagebar", 3, 42, 8), balloonSheet()});
  bossMap.active = true;
  BossObj one = monster(1, 100, 100);
  one.g = true, one.mx = 1, one.hp = 1, one.s = "Hi";
  bossMap.objs = {one};
  EXPECT_EQ(drawMonsterPass(origin()), nullptr);
  int rows = 0;
  for (int y = 0; y < 600; ++y) rows += greenRun(y) > 0;
  EXPECT_GT(rows, 0) << "the balloon of a gauge-less monster still shows";

  // Hidden or defeated: neither balloon nor boss.
  clear();
  BossObj hidden = monster(2, 100, 100), dead = monster(3, 200, 100);
  hidden.v = false, dead.d = true;
  for (BossObj* m : {&hidden, &dead}) m->g = true, m->mx = 900, m->s = "Hi";
  bossMap.s2on = true;
  bossMap.objs = {hidden, dead};
  EXPECT_EQ(drawMonsterPass(origin()), nullptr);
  rows = 0;
  for (int y = 0; y < 600; ++y) rows += greenRun(y) > 0;
  EXPECT_EQ(rows, 0);

  // Season two: no sprite gauge; of equal maxima the earlier one is the boss.
  clear();
  BossObj a = monster(4, 100, 100), b = monster(5, 300, 100), c = monster(6, 500, 100);
  for (BossObj* m : {&a, &b, &c}) m->g = true, m->hasGp = true, m->hp = 50;
  a.mx = 400, b.mx = 700, c.mx = 700;
  bossMap.objs = {a, b, c};
  const BossObj* boss = drawMonsterPass(origin());
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->id, 5);
  EXPECT_TRUE(black(20 + 100 - 20 + 5, 40 + 100 + 20 + 2));
}

TEST_F(MonsterPassTest, SpriteGaugeFill) {
  loadSheets({sheetOf("V/Monster/mon_gagebar", 3, 42, 8)});
  bossMap.active = true;
  BossObj m = monster(1, 100, 100);
  m.g = true, m.hasGp = true, m.mx = 100, m.hp = 50, m.an = 20;
  bossMap.objs = {m};
  drawMonsterPass(origin());
  // Anchor (100, 160): back frame 0 from x 100, the fill (frame 2, above
  // the rage line) 19 px from x 102.
  EXPECT_EQ(red(101, 161), 0);
  EXPECT_EQ(red(110, 163), 2);
  EXPECT_EQ(red(120, 163), 2);
  EXPECT_EQ(red(121, 163), 0);

  struct Case {
    int length, hp, mx, fill;
  } cases[] = {{82, 150, 100, 82}, {82, -5, 100, 0}, {38, 100, 100, 38}, {38, 1, 3, 12}, {46, 999, 1000, 45}};
  for (const Case& c : cases) EXPECT_EQ(gaugeFillLength(c.length, c.hp, c.mx), c.fill) << c.hp << "/" << c.mx;
}

TEST_F(MonsterPassTest, SmallBarFollowsTheHeadPoint) {
  loadSheets({});
  bossMap.active = true;
  bossMap.rpg = true;
  BossObj m = monster(9, 200, 200);
  m.g = true, m.mx = 90, m.hp = 20;
  bossMap.objs = {m};
  monHeadAt[9] = HeadPoint{200, 180};
  drawMonsterPass(origin());
  // Top-left (204, 216): back 32 x 5, a red fill of 30 * 20 / 90 = 6 px.
  EXPECT_TRUE(is(205, 217, {255, 70, 70, 255}));
  EXPECT_TRUE(is(210, 217, {255, 70, 70, 255}));
  EXPECT_FALSE(is(211, 217, {255, 70, 70, 255}));
  EXPECT_FALSE(black(234, 216));
}

TEST_F(MonsterPassTest, BalloonBoxSizes) {
  loadSheets({balloonSheet()});
  bossMap.active = true;
  BossObj m = monster(1, 300, 300);
  m.s = "Hi";
  bossMap.objs = {m};
  drawMonsterPass(origin());
  // One line: as wide as the word; its top edge on row top - 5 = 293.
  EXPECT_EQ(greenRun(293), gfx.textW("Hi", 11, false));

  clear();
  bossMap.objs[0].s = "Xin chào\nbạn";
  drawMonsterPass(origin());
  // Two lines: 120 x 26, top = 311 - 26 = 285.
  EXPECT_EQ(greenRun(280), 120);
  int leftEdge = 0;  // the left edge piece, column left - 5
  for (int y = 0; y < 600; ++y) {
    const uint32_t p = pixel(261 - 5, y);
    leftEdge += ((p >> 16) & 255) > 100 && ((p >> 8) & 255) < 20;
  }
  EXPECT_EQ(leftEdge, 26);
}

// Three monsters saying 1 MB each, in words and in one word of 20,000
// letters: a frame of the pass measures what the balloons show, no more
// lines than the canvas holds, the pieces of the long word as before.
TEST_F(MonsterPassTest, BalloonsOfLongTextsCostWhatTheyShow) {
  loadSheets({balloonSheet()});
  bossMap.active = true;
  std::string words, word;
  while (words.size() < 1000000) words += "một hai ba bốn ";
  for (int i = 0; i < 4000; ++i) word += "Wêmaa";
  BossObj a = monster(1, 100, 300), b = monster(2, 300, 300), c = monster(3, 500, 300);
  a.s = words;
  b.s = word;
  c.s = "Xin chào " + word;
  bossMap.objs = {a, b, c};
  for (int frame = 0; frame < 2; ++frame) {
    const uint64_t before = gfx.measuredBytes;
    drawMonsterPass(origin());
    EXPECT_LT(gfx.measuredBytes - before, 3 * 128000u);
  }
  for (const std::string& t : {words, word}) {
    const std::vector<std::string> lines = balloonLines(t);
    EXPECT_EQ(lines.size(), 600u / 13 + 1);
    for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_LE(gfx.textW(lines[i], 11, false), 120) << lines[i];
  }
  EXPECT_EQ(balloonLines(word)[0], balloonLines(word.substr(0, 300))[0]);
}

// A stage of 128 monsters each saying 1,024 bytes: their words are wrapped
// once, not every frame; the balloons drawn on top are drawn whole, and the
// field holds no more lines than full-height balloons side by side across
// it; balloons off the canvas are not drawn. A few balloons all show.
TEST_F(MonsterPassTest, ManyTalkingMonstersCostWhatTheFieldShows) {
  loadSheets({balloonSheet()});
  bossMap.active = true;
  bossMap.objs.clear();
  for (int i = 0; i < 128; ++i) {
    BossObj m = monster(i + 1, 40.f * (i % 15) + 20, 40.f * (i / 15 % 13) + 20);
    m.s = "Quái " + std::to_string(i) + ":";
    while (m.s.size() < 1000) m.s += " một hai ba bốn";
    bossMap.objs.push_back(m);
  }
  drawMonsterPass(origin());
  const uint64_t before = gfx.measuredBytes;
  drawMonsterPass(origin());
  EXPECT_LT(gfx.measuredBytes - before, 16000u);
  std::set<std::string> heads;
  for (const std::string& t : zt::cachedTexts(11, kWhite, false))
    if (t.rfind("Quái ", 0) == 0) heads.insert(t);
  EXPECT_LE(heads.size(), 8u);
  EXPECT_GE(heads.size(), 4u);
  EXPECT_TRUE(heads.count(balloonLines(bossMap.objs.back().s)[0])) << "the last balloon is drawn on top, whole";

  // Off the canvas: not drawn; a few on the field: all drawn.
  bossMap.objs.resize(3);
  for (BossObj& m : bossMap.objs) m.s.replace(0, std::string("Quái").size(), "Quỷ");
  bossMap.objs[0].ox = 5000;
  drawMonsterPass(origin());
  heads.clear();
  for (const std::string& t : zt::cachedTexts(11, kWhite, false))
    if (t.rfind("Quỷ ", 0) == 0) heads.insert(t);
  EXPECT_EQ(heads, (std::set<std::string>{balloonLines(bossMap.objs[1].s)[0], balloonLines(bossMap.objs[2].s)[0]}));
}

TEST_F(MonsterPassTest, BalloonStaysInsideTheField) {
  loadSheets({balloonSheet()});
  bossMap.active = true;
  BossObj m = monster(1, 0, 0);
  m.s = "Chào";
  bossMap.objs = {m};
  drawMonsterPass(OverlayOrigin{20, 40, 20, 40, nowTicks()});
  // Its text area starts at the field's corner; the corner piece sits
  // 10 px out.
  EXPECT_GT(((pixel(12, 32)) & 255), 100u);
  EXPECT_GT(((pixel(22, 35) >> 8) & 255), 100u);
  EXPECT_LT(((pixel(18, 35) >> 8) & 255), 20u);
}

TEST_F(MonsterPassTest, BalloonLines) {
  loadSheets({});
  EXPECT_EQ(balloonLines("a\n\nb\r"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(balloonLines("  "), std::vector<std::string>{});
  // Words join up to 120 px.
  const std::vector<std::string> joined = balloonLines("một hai ba bốn năm sáu bảy tám chín mười");
  ASSERT_GE(joined.size(), 2u);
  for (const std::string& l : joined) EXPECT_LE(gfx.textW(l, 11, false), 120) << l;

  // A word of about 300 px is cut into pieces under 121 px, each ending "-".
  std::string word;
  while (gfx.textW(word, 11, false) < 300) word += "Wê";
  const std::vector<std::string> cut = balloonLines(word);
  ASSERT_GE(cut.size(), 3u);
  std::string rebuilt;
  for (size_t i = 0; i < cut.size(); ++i) {
    if (i + 1 < cut.size()) {
      ASSERT_TRUE(cut[i].ends_with("-")) << cut[i];
      EXPECT_LT(gfx.textW(cut[i], 11, false), 121);
      rebuilt += cut[i].substr(0, cut[i].size() - 1);
    } else {
      rebuilt += cut[i];
    }
  }
  EXPECT_EQ(rebuilt, word);
}

// ---- hazards -------------------------------------------------------------------

class HazardTest : public BossOverlayTest {};

TEST_F(HazardTest, ZoneKindsAndExplosionKinds) {
  loadSheets({sheetOf("V/MonsterSeason2/Obj_Fire01_1", 7, 8, 8, 11), sheetOf("V/MonsterSeason2/Obj_Fire01_3", 4, 8, 8, 13),
              sheetOf("V/MonsterSeason2/Effect_M_Explosion03", 4, 8, 8, 30)});
  bossMap.active = true;
  bossMap.avAt = nowTicks();
  bossMap.zn = {ZoneRow{1, 1, "lava", 'x', 0}, ZoneRow{3, 1, "lava", 'a', 130}};
  bossMap.mx = {{400, 300, 7, 0}};
  drawStageHazards(origin());
  EXPECT_TRUE(black(20 + 12 + 40 + 1, 40 + 40 + 40 + 1));
  EXPECT_EQ(pixel(20 + 12 + 120 + 1, 40 + 40 + 40 + 1) & 255, 11u);  // Fire01_1 frame 1
  EXPECT_EQ(red(20 + 12 + 120 + 1, 40 + 40 + 40 + 1), 1);
  EXPECT_EQ(pixel(421, 341) & 255, 30u);  // kind 7 uses the last explosion sheet
}

TEST_F(HazardTest, StoneFirstSeenLate) {
  loadSheets({sheetOf("V/Monster/RPG_Stone", 8, 8, 8, 10), sheetOf("V/Monster/Stone_Effect", 8, 8, 8, 20)});
  bossMap.active = true;
  bossMap.avAt = nowTicks();
  bossMap.rk = {{2, 2, 0, 1300, 1, 0}};
  const int X = 20 + 80, Y = 40 + 39 + 80;
  drawStageHazards(origin());
  EXPECT_TRUE(black(X + 1, Y + 39)) << "no explosion sprite";
  EXPECT_EQ(pixel(X + 1, Y + 1) & 255, 20u);
  EXPECT_EQ(red(X + 1, Y + 1), 5);
  EXPECT_TRUE(screenShake.active);
  EXPECT_EQ(screenShake.start, nowTicks());

  screenShake.active = false;
  platform::advanceTestTicks(30);
  clear();
  drawStageHazards(origin());
  EXPECT_FALSE(screenShake.active) << "the same rock shakes once";
  EXPECT_EQ(pixel(X + 1, Y + 1) & 255, 20u);

  platform::advanceTestTicks(20);  // 1350 ms: gone
  clear();
  drawStageHazards(origin());
  EXPECT_TRUE(black(X + 1, Y + 1));
}

TEST_F(HazardTest, TwoThrowsOnOneCellShakeTwice) {
  loadSheets({});
  bossMap.active = true;
  int shakes = 0;
  for (uint32_t at : {100000u, 103000u}) {
    platform::setTestTicks(at);
    bossMap.avAt = at;
    bossMap.rk = {{4, 4, 1, 1000, 0, 0}};
    for (int frame = 0; frame < 3; ++frame) {
      screenShake.active = false;
      drawStageHazards(origin());
      shakes += screenShake.active;
      platform::advanceTestTicks(30);
    }
  }
  EXPECT_EQ(shakes, 2);
}

TEST_F(HazardTest, MissileSheetsAndAvalanche) {
  loadSheets({sheetOf("V/MonsterSeason2/Bomb_M_Missile05_00", 1), sheetOf("V/MonsterSeason2/Bomb_M_Missile05_01", 1),
              sheetOf("V/Game/SnowBall_Avalanche", 2, 8, 8, 77)});
  EXPECT_EQ(monMissileSheet(5, 0), "V/MonsterSeason2/Bomb_M_Missile05_00");
  EXPECT_EQ(monMissileSheet(5, -15), "V/MonsterSeason2/Bomb_M_Missile05_00");
  EXPECT_EQ(monMissileSheet(5, 15), "V/MonsterSeason2/Bomb_M_Missile05_01");
  EXPECT_EQ(monMissileSheet(5, 45), "V/MonsterSeason2/Bomb_M_Missile05_00");  // no "_02" sheet
  EXPECT_EQ(monMissileSheet(9, 0), "V/MonsterSeason2/Bomb_M_Missile06");

  struct Case {
    int t, alpha;
  } cases[] = {{0, -1}, {1979, -1}, {1980, -1}, {2010, 3}, {3960, 255}, {5969, 255},
               {6000, 254}, {7949, 131}, {9929, 1}, {9930, -1}};
  for (const Case& c : cases) EXPECT_EQ(avalancheAlpha(c.t), c.alpha) << c.t;

  bossMap.active = true;
  bossMap.avAt = nowTicks();
  bossMap.av = 0;
  drawStageHazards(origin());
  EXPECT_TRUE(black(2, 2));
  bossMap.av = 4000;
  drawStageHazards(origin());
  EXPECT_EQ(pixel(2, 2) & 255, 77u);
}

TEST_F(HazardTest, StunMarks) {
  loadSheets({sheetOf("V/Monster/RPG_SM_SkillStun04", 4, 8, 8, 44)});
  bossMap.active = true;
  bossMap.avAt = nowTicks();
  Pl caught, free;
  caught.id = "caught", caught.trapped = true, caught.drawX = 100, caught.drawY = 100;
  free.id = "free", free.drawX = 300, free.drawY = 100;
  W.players = {caught, free};
  bossMap.stn = {{"caught", 2000}, {"free", 2000}};
  drawStageHazards(origin());
  EXPECT_TRUE(black(20 + 100 - 20 + 1, 40 + 100 + 19 + 1));
  EXPECT_EQ(pixel(20 + 300 - 20 + 1, 40 + 100 + 19 + 1) & 255, 44u);
}

// ---- season two ----------------------------------------------------------------

class Season2Test : public BossOverlayTest {
 protected:
  void SetUp() override {
    BossOverlayTest::SetUp();
    gridW = 15, gridH = 13;
  }
  static int randCalls;
  static int countedRand() { return ++randCalls; }
};
int Season2Test::randCalls = 0;

TEST_F(Season2Test, GaugeColours) {
  struct Case {
    int hp, mx, an;
    const char* colour;
  } cases[] = {{75, 100, -1, "Yellow"}, {50, 100, -1, "Orange"}, {76, 100, -1, "Green"},
               {40, 100, 40, "Red"},    {0, 100, -1, "Red"},      {51, 100, 0, "Yellow"}};
  for (const Case& c : cases) EXPECT_EQ(bossGaugeColour(c.hp, c.mx, c.an), c.colour) << c.hp;
}

TEST_F(Season2Test, ZeroHitPointsShowsTheBackOnly) {
  loadSheets({sheetOf("V/MonsterSeason2/UI_BossHP_Back", 1, 60, 20, 50),
              sheetOf("V/MonsterSeason2/UI_BossHP_Gage_Red", 3, 8, 8, 60)});
  BossObj b = monster(3, 0, 0);
  b.mx = 100, b.hp = 0;
  drawBigBossGauge(origin(), b);
  EXPECT_EQ(pixel(210, 52) & 255, 50u);
  EXPECT_TRUE(black(292, 82));
}

TEST_F(Season2Test, GhostBarAndHitShake) {
  loadSheets({});
  bossShakeRand = countedRand;
  randCalls = 0;
  BossObj b = monster(7, 0, 0);
  b.mx = 100, b.hp = 100;
  drawBigBossGauge(origin(), b);
  b.hp = 90;
  std::vector<float> ghosts;
  std::vector<int> shakes;
  for (int i = 0; i < 16; ++i) {
    platform::advanceTestTicks(30);
    drawBigBossGauge(origin(), b);
    ghosts.push_back(bossOverlay.bossGhost);
    shakes.push_back(bossOverlay.bossHitShake);
  }
  EXPECT_EQ(ghosts[0], 99);
  EXPECT_EQ(ghosts[9], 90);
  EXPECT_EQ(ghosts[15], 90);
  EXPECT_EQ(shakes[9], 5);
  EXPECT_EQ(shakes[13], 1);  // 120 ms after catching up
  EXPECT_EQ(shakes[14], 0);  // 150 ms
  EXPECT_EQ(randCalls, 2 * 14);
}

TEST_F(Season2Test, EnragedShakeCycles) {
  loadSheets({});
  bossShakeRand = countedRand;
  BossObj b = monster(8, 0, 0);
  b.mx = 100, b.hp = 30, b.an = 50;
  drawBigBossGauge(origin(), b);
  std::vector<int> steps;
  for (int i = 0; i < 52; ++i) {
    platform::advanceTestTicks(30);
    drawBigBossGauge(origin(), b);
    steps.push_back(bossOverlay.bossEnrageStep);
  }
  for (int i = 0; i < 26; ++i) EXPECT_EQ(steps[i], steps[i + 26]);
  EXPECT_EQ(*std::max_element(steps.begin(), steps.end()) / 8, 3);
  EXPECT_EQ(*std::min_element(steps.begin(), steps.end()) / 8, 0);
}

TEST_F(Season2Test, EntranceOfAnotherMap) {
  loadSheets({sheetOf("V/Dialog/DlgMonS2Start", 1, 40, 20, 70)});
  bossMap.map = "MonS2_B";
  s2Intro = S2Intro{"MonS2_A", nowTicks() - 500, false, false};
  drawBossIntro(origin());
  EXPECT_EQ(s2Intro.at, nowTicks() - 500);
  EXPECT_TRUE(black(20 + 300, 40 + 260));

  s2Intro.map = "MonS2_B";
  drawBossIntro(origin());
  EXPECT_EQ(pixel(20 + 300, 40 + 260) & 255, 70u);  // centred on the field
  platform::advanceTestTicks(3000);  // 100 steps: the banner ends
  drawBossIntro(origin());
  EXPECT_EQ(s2Intro.at, 0u);
}

TEST_F(Season2Test, MessageLinesAndThePanel) {
  loadSheets({sheetOf("V/MonsterSeason2/UI_BonusLife", 1, 8, 8, 80)});
  std::string word(60, 'M');
  EXPECT_EQ(stageMessageLines(word).size(), 1u);
  // A message of 1 MB is wrapped no further than the canvas's lines.
  std::string words;
  while (words.size() < 1000000) words += "Hãy tiêu diệt hết quái vật ";
  const uint64_t before = gfx.measuredBytes;
  EXPECT_EQ(stageMessageLines(words).size(), 600u / 18 + 1);
  EXPECT_LT(gfx.measuredBytes - before, 128000u);
  EXPECT_EQ(stageMessageLines("Hãy tiêu diệt hết quái vật trong khu vực này để mở đường sang khu vực tiếp theo").size(),
            2u);

  bossMap.s2on = true;
  Pl me;
  me.id = "me", me.s2hp = 2;
  W.players = {me};
  monS2Stage = true;
  drawSeason2Pieces(origin());
  EXPECT_TRUE(black(20 + 9, 40 + 520 - 33));
  monS2Stage = false;
  drawSeason2Pieces(origin());
  EXPECT_EQ(pixel(20 + 9, 40 + 520 - 33) & 255, 80u);
}

}  // namespace
}  // namespace zt
