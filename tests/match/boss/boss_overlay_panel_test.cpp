// The boss stage overlay's fight marks (revive marker, damage numbers,
// missiles, buffs), the adventure hero panel and the stage exits.
#include "match/boss_overlay_support.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "input/input.h"
#include "common/common.h"

namespace zt {
namespace {

// Each test fills the shared stage state (bossMap, W, in), calls one draw function of the overlay
// and reads single pixels back. The loaded sheets are coded for this: a pixel's red channel gives
// the frame number and its blue channel the value given to the sheet, so one pixel tells which
// picture was drawn and where. The field starts at 20, 40 with cells of 40 px, and the sums in the
// checks count from there. Some draw calls keep state in bossOverlay between frames, so their
// order within a test matters.
class FightMarksTest : public BossOverlayTest {};

TEST_F(FightMarksTest, ReviveMarker) {
  loadSheets({sheetOf("V/Game/Kill_RevivePoint", 8, 8, 8, 33)});
  bossMap.rv = {{"me", {3, 4, 1.0}}};
  // The dim layer would leave no trace on a black canvas. On white, alpha 77 leaves 255 - 77 =
  // 178, and the marker's frame 0 shows as red 0.
  const auto paintWhite = [&] {
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
  };
  paintWhite();
  drawReviveMarker(origin());
  // The mark's third value, 1.0, puts the start 2500 ms in the past, so the marker does not begin
  // at zero when first drawn.
  EXPECT_EQ(nowTicks() - bossOverlay.reviveT, 2500u);
  EXPECT_EQ(pixel(1, 1) & 255, 255u - 77u);
  EXPECT_EQ(red(20 + 120 - 14 + 1, 40 + 160 - 70 + 1), 0);

  platform::advanceTestTicks(1100);  // 3.6 s in
  paintWhite();
  drawReviveMarker(origin());
  EXPECT_EQ(pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(red(20 + 120 - 14 + 1, 40 + 160 - 70 + 1), 0);

  // The dim is equally weak near both ends, 50 against the 77 seen at 2500 ms.
  EXPECT_EQ(reviveDimAlpha(100), 50);
  EXPECT_EQ(reviveDimAlpha(3400), 50);
  // With no mark left the start time returns to 0, so a later revive does not inherit it.
  bossMap.rv = json::object();
  drawReviveMarker(origin());
  EXPECT_EQ(bossOverlay.reviveT, 0u);
}

TEST_F(FightMarksTest, DamageNumbers) {
  loadSheets({sheetOf("V/RPG/RPG_Damage_Img", 165, 4, 4)});
  const uint32_t now = nowTicks();
  // Dealt by another player to a monster: label 129, digits from 99.
  bossMap.dmg = {DmgNum{200, 200, 12345, now, false, false}, DmgNum{400, 200, 0, now, false, false},
                 DmgNum{600, 300, INT32_MIN, now, false, false}, DmgNum{0, 0, 5, now - 720, false, false}};
  // Drawing also removes expired entries, so the list is counted afterwards. 12345 is capped at
  // 9999; INT32_MIN has no positive int counterpart, which makes it the edge case for dropping the
  // sign.
  drawDamageNumbers(origin());
  ASSERT_EQ(bossMap.dmg.size(), 3u) << "a number 720 ms old goes";
  // The number 9999: W = 66, left = 220 - 33 = 187, row 40 + 200 - 81 = 159.
  EXPECT_EQ(red(187 - 4 + 1, 160), 129);
  // The digit 9 lies 27 frames past the digit 0, so 99 + 27 = 126. Digits start 10 px in and stand
  // 14 px apart.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(red(187 + 10 + 14 * i - 4 + 1, 160), 99 + 27) << i;
  // The number 0: W = 24, left = 408.
  EXPECT_EQ(red(408 + 10 - 4 + 1, 160), 99);
  // Damage taken, the lowest value: "-9999".
  // W = 71, left = 585, row 302.
  EXPECT_EQ(red(585 - 4 + 1, 303), 162);
  // Damage taken has its own digits, from frame 132, so 9 is frame 159 here.
  EXPECT_EQ(red(585 + 11 - 4 + 1, 303), 132 + 27);
}

TEST_F(FightMarksTest, MissilesAndBuffs) {
  loadSheets({sheetOf("V/Item/SkillPowerUp", 1, 18, 18, 101), sheetOf("V/Item/SkillDodge", 1, 18, 18, 102)});
  EXPECT_EQ(rpgMissileSheet(1, 0, 0), "V/RPG/RPG_Missile_Walking_Down");
  EXPECT_EQ(rpgMissileSheet(0, 0, -3), "V/RPG/RPG_Missile_Walking_Up");
  // The sideways part decides even when the vertical one is larger: -1, 5 gives Left.
  EXPECT_EQ(rpgMissileSheet(2, -1, 5), "V/RPG/RPG_Missile_Walking_Left");

  platform::setTestTicks(240 * 417);  // the icons' bright phase
  bossMap.rpg = true;
  // The unknown name "xyz" has no icon and leaves no gap: "miss" follows "pow" directly, 20 px on,
  // and the third place stays black.
  bossMap.skl = {{"hero", {{"bf", {"pow", "xyz", "miss"}}}}};
  Pl hero;
  hero.id = "hero", hero.drawX = 200, hero.drawY = 300;
  W.players = {hero};
  drawBuffIcons(origin());
  const int y = 40 + 300 + 20 - 112 + 9;
  EXPECT_EQ(pixel(220 + 12 + 9, y) & 255, 101u);
  EXPECT_EQ(pixel(220 + 32 + 9, y) & 255, 102u);
  EXPECT_TRUE(black(220 + 52 + 9, y));
}

// ---- hero panel ------------------------------------------------------------------

class HeroPanelTest : public BossOverlayTest {
 protected:
  // The grid makes a field of 600 x 520 px; the panel's expected place counts from its middle and
  // bottom edge.
  void SetUp() override {
    BossOverlayTest::SetUp();
    gridW = 15, gridH = 13;
    bossMap.rpg = true;
  }
  // The five icons get blue values 200 to 204 in list order, so iconAt can tell them apart.
  void loadPanel() {
    std::vector<FigSheet> sheets{sheetOf("V/RPG/RPG_GameStage_Img", 32, 2, 2, 120)};
    const char* icons[] = {"V/Item/SkillDirBomb", "V/Item/SkillCrossBomb", "V/Item/SkillNuclear",
                           "V/Item/NeedleRPG", "V/Item/DrillRPG"};
    for (int i = 0; i < 5; ++i) sheets.push_back(sheetOf(icons[i], 1, 31, 31, Uint8(200 + i)));
    loadSheets(sheets);
  }
  // The blue channel at the icon of slot s (the panel sits at 338, 539).
  uint32_t iconAt(int s) { return pixel(338 + 39 * s + 18, 539 + 10) & 255; }
};

TEST_F(HeroPanelTest, HitPointAndLevelPieces) {
  loadPanel();
  rpgStage = true;
  // Level 1000 is shown as 999, and the digit 9 is frame 10. The experience is half full, so only
  // the level can be what hides its fill.
  bossMap.skl = {{"me", {{"lv", 1000}, {"exp", 50}, {"exn", 100}}}};
  bossMap.hp = {{"me", {0, 1000}}};
  drawHeroPanel(origin());
  EXPECT_TRUE(black(188, 536)) << "0 hp: no fill";
  for (int x : {21, 35, 49}) EXPECT_EQ(red(x, 565), 10) << x;  // "999"
  EXPECT_TRUE(black(185, 571)) << "level 35 or more: no experience fill";

  clear();
  bossMap.hp = {{"me", {1, 1000}}};
  bossMap.skl["me"]["lv"] = 10;
  drawHeroPanel(origin());
  EXPECT_EQ(red(188, 536), 21);
  EXPECT_TRUE(black(189, 536)) << "1 of 1000: one pixel";
  EXPECT_EQ(red(185, 571), 22);

  // Hovering the experience bar of a level-40 hero still shows the numbers.
  clear();
  bossMap.skl["me"]["lv"] = 40;
  // The pointer rests on the experience bar, which makes the numbers appear although this level
  // has no fill.
  in.x = 320, in.y = 578;
  drawHeroPanel(origin());
  EXPECT_TRUE(is(333, 557, {255, 250, 225, 255}) || ((pixel(333, 557) >> 16) & 255) > 200);
  // 0xFFFAE1 is the text colour 255, 250, 225; finding it in columns 781 to 799 would mean the
  // text runs to the canvas edge.
  for (int x = 799; x > 780; --x) EXPECT_NE(pixel(x, 557) & 0xFFFFFF, 0xFFFAE1u);
}

TEST_F(HeroPanelTest, SlotLayouts) {
  loadPanel();
  rpgStage = true;
  // Skill rows of four values keep the default layout: skills 0 and 1 in slots 0 and 1, items from
  // slot 5 on, so item 2 lands in slot 5 + 2 = 7.
  bossMap.skl = {{"me", {{"sk", {{0, 1, 0, 5}, {1, 1, 0, 5}}}}}};
  bossMap.fi = {{{"pid", "me"}, {"it", {{{"k", 0}, {"fx", 0}, {"n", 1}}, {{"k", 2}, {"fx", 6}, {"n", 1}}, {{"k", 3}, {"fx", 0}, {"n", 1}}}}}};
  drawHeroPanel(origin());
  EXPECT_FALSE(keysCustom);
  EXPECT_EQ(iconAt(0), 200u);
  EXPECT_EQ(iconAt(1), 201u);
  EXPECT_EQ(iconAt(5), 203u);
  EXPECT_EQ(iconAt(7), 204u);

  clear();
  // A fifth value names the skill's slot, and one such row switches the whole panel to the custom
  // layout, where item k sits in slot k.
  bossMap.skl = {{"me", {{"sk", {{0, 1, 0, 5}, {2, 1, 0, 5, 2}}}}}};
  bossMap.fi = {{{"pid", "me"}, {"it", {{{"k", 0}, {"fx", 0}, {"n", 1}}, {{"k", 3}, {"fx", 0}, {"n", 1}}}}}};
  drawHeroPanel(origin());
  EXPECT_TRUE(keysCustom);
  EXPECT_NE(iconAt(0), 200u) << "a skill without its own slot is not drawn";
  EXPECT_EQ(iconAt(2), 202u);
  EXPECT_EQ(iconAt(0), 203u) << "items keep their own slot";
  EXPECT_EQ(iconAt(3), 203u);
}

TEST_F(HeroPanelTest, ItemNumbersPastEveryRangeStillDrawTheItem) {
  loadPanel();
  rpgStage = true;
  bossMap.skl = {{"me", {{"lv", 7}}}};
  // Converting a double outside the target's range is undefined in C++. 2^63 is one past the int64
  // maximum, and 4294967301 is 2^32 + 5, which a cut to 32 bits would turn into a plausible 5.
  for (const json& v : {json(1e300), json(-1e300), json(uint64_t{1} << 63), json(4294967301.0)}) {
    SCOPED_TRACE(v.dump());
    clear();
    // The auto slot and the item number past the int and int64 ranges.
    bossMap.fi = {{{"pid", "me"}, {"auto_k", v}, {"it", {{{"k", 0}, {"sn", v}, {"fx", 0}, {"n", 1}}}}}};
    drawHeroPanel(origin());
    EXPECT_EQ(iconAt(5), 203u) << "no icon for that number: the kind's own";
  }
}

TEST_F(HeroPanelTest, PlainPanelWithoutArt) {
  loadSheets({});
  bossMap.skl = {{"me", {{"lv", 7}}}};
  bossMap.hp = {{"me", {50, 100}}};
  EXPECT_TRUE(drawHeroPanel(origin()));
  // PX, PY = 20 + 300 - 156, 40 + 520 - 44: a 64-px fill.
  EXPECT_TRUE(is(164 - 139 + 1, 516 + 22, {230, 60, 90, 255}));
  EXPECT_FALSE(is(164 - 139 + 66, 516 + 22, {230, 60, 90, 255}));
  // The hit points are still set, so it is the missing skill entry that makes the call return
  // false.
  bossMap.skl = json::object();
  EXPECT_FALSE(drawHeroPanel(origin()));
}

// ---- exits ---------------------------------------------------------------------

class ExitsTest : public BossOverlayTest {
 protected:
  void SetUp() override {
    BossOverlayTest::SetUp();
    gridW = 15, gridH = 13;
    bossMap.rpg = true;
  }
};

TEST_F(ExitsTest, ExitCellsAndCountdown) {
  loadSheets({sheetOf("V/TileRPG/Entrance01", 1, 40, 40, 140), sheetOf("V/Game/WriggleResultScoreGreen", 10, 8, 8, 141)});
  bossMap.exits = {MapExit{2, 3, 0, 0, 3}};
  bossMap.mons = 2;
  bossMap.pass = 1;
  drawStageExits(origin());
  EXPECT_EQ(pixel(20 + 80 + 5, 40 + 39 + 120 + 5) & 255, 140u);
  EXPECT_TRUE(black(20 + 120 + 5, 40 + 39 + 120 + 5)) << "w 0 is one cell";
  EXPECT_TRUE(black(20 + 274 + 1, 40 + 244 + 1)) << "no countdown while monsters are left";

  bossMap.mons = 0;
  drawStageExits(origin());
  EXPECT_EQ(red(20 + 274 + 1, 40 + 244 + 1), 4);
  // Stepping off early shows the cancel text for 1.5 s.
  bossMap.pass = 0;
  // The cancel text depends on pass falling from 1 to 0 between two draws, so the draw with pass 1
  // has to come first.
  drawStageExits(origin());
  EXPECT_EQ(bossOverlay.passCancelT, nowTicks());

  struct Case {
    float pass;
    int frame;
  } cases[] = {{0.2f, 5}, {4.9f, 1}, {5.0f, 1}, {0.01f, 5}, {-3, 8}};
  // The frame is 5 less the whole seconds left, but at least 1: 0.2 gives 5, 4.9 gives 5 - 4 = 1,
  // and 5.0 stays at 1 instead of 0.
  for (const Case& c : cases) EXPECT_EQ(passDigitFrame(c.pass), c.frame) << c.pass;
}

TEST_F(ExitsTest, ArrowsTowardMonsters) {
  loadSheets({sheetOf("V/RPG/RPG_ArrowBM01", 4, 8, 8, 150), sheetOf("V/RPG/RPG_ArrowSM01", 4, 8, 8, 151)});
  platform::setTestTicks(240);  // a full pulse
  auto mon = [](int id, float x, float y, bool boss) {
    BossObj m = monster(id, x, y);
    m.g = true, m.bs = boss;
    return m;
  };
  // The right edge (x 600 on the field) is outside.
  bossMap.objs = {mon(1, 600, 100, false), mon(2, -50, 100, false), mon(3, 100, 700, false), mon(4, 100, -80, false),
                  mon(5, 100, 100, false)};
  // Monsters 1 to 4 are outside, and the first three in list order get the arrows. An arrow's
  // anchor is held 30 px inside the field's edge.
  drawMonsterArrows(origin());
  // Q of the first: (20 + 570, 140) -> drawn at (562, 168), frame 2 (right).
  EXPECT_EQ(red(563, 169), 2);
  EXPECT_EQ(pixel(563, 169) & 255, 151u);
  EXPECT_EQ(red(50 - 28 + 1, 140 + 28 + 1), 0);
  EXPECT_EQ(red(120 - 28 + 1, 40 + 520 - 30 + 28 + 1), 3);
  EXPECT_TRUE(black(120 - 28 + 1, 70 + 28 + 1)) << "at most three arrows";

  // With a boss alive only bosses get arrows.
  clear();
  // The boss comes second in the list, so it is its flag and not its place that wins; blue 150 is
  // the larger arrow's sheet.
  bossMap.objs = {mon(1, 600, 100, false), mon(2, -50, 100, true)};
  drawMonsterArrows(origin());
  EXPECT_TRUE(black(563, 169));
  EXPECT_EQ(pixel(50 - 28 + 1, 140 + 28 + 1) & 255, 150u);
}

}  // namespace
}  // namespace zt
