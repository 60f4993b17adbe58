// The boss stage overlay over three demo stages, with the demo pack's art: a
// boss stage (gauges, a balloon, falling stones, fire, stuns, damage), a
// season-two stage (cannons, lives, the big boss gauge, the message box and
// the start banner) and an adventure stage (small bars, exits and their
// countdown, missiles, buffs, the hero panel, the room number). The monsters
// themselves belong to the world pass; plain shapes stand in for them here.
// With ZX_SHOT set to a file path the picture is saved there as a PNG.
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "match/boss_overlay_support.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "mkpack/mkpack.h"
#include "support/canvas.h"
#include "support/picture_misses.h"
#include "input/input.h"

namespace zt {
namespace {

class DemoBossOverlayTest : public BossOverlayTest {
 protected:
  void SetUp() override {
    BossOverlayTest::SetUp();
    gfx.missed.findBlank = true;
    // A fatal failure here makes GoogleTest skip the test body, so no stage is drawn without its
    // art; TearDown still runs.
    ASSERT_TRUE(openDemoPack(dataDir(), renderer));
    gridW = 15, gridH = 13;
    W.grid.assign(13, std::vector<int32_t>(15, 0));
    bossMap.active = true;
    // Ages in the hazard rows count on from this moment, so with the clock standing still each row
    // is drawn at exactly the age it gives.
    bossMap.avAt = nowTicks();
  }
  // Every picture the stage drew is in the demo pack.
  void TearDown() override {
    // The misses are checked before the base class takes down what its SetUp made.
    expectNoPictureMisses();
    BossOverlayTest::TearDown();
  }
  void floor(Color a, Color b) {
    for (int r = 0; r < 13; ++r)
      for (int c = 0; c < 15; ++c) gfx.fill({kX + 40 * c, kY + 40 * r, 40, 40}, (r + c) % 2 ? a : b);
  }
  // Places the player at the centre of a cell: column 5 gives 40 * 5 + 20 = 220. The returned
  // reference points into W.players, so finish with it before adding another player, which can
  // move the elements.
  Pl& player(const std::string& id, int col, int row) {
    Pl p;
    p.id = id, p.name = id, p.cid = "C00";
    p.drawX = 40.f * col + 20, p.drawY = 40.f * row + 20;
    W.looks[id] = {};
    W.players.push_back(p);
    return W.players.back();
  }
  // The world pass's part: a body for each monster and the players.
  void figures() {
    for (const BossObj& m : bossMap.objs) {
      // Hidden and defeated monsters get neither a body nor a head point.
      if (!m.v || m.d) continue;
      const int w = m.fh >= 2 ? 40 * m.fh : 36, h = m.fh >= 2 ? 40 * m.fh - 6 : 32;
      // The body stands on the bottom of the monster's lowest cell. With fh 3 it is 120 x 114, so
      // its top is at oy - 20 + 120 - 114 = oy - 14.
      const int x = static_cast<int>(kX + m.ox - 18), y = static_cast<int>(kY + m.oy - 20 + 40 * m.fh - h);
      gfx.round({x, y, w, h}, 12, m.bs || m.fh >= 2 ? Color{150, 90, 60, 255} : Color{110, 70, 160, 255});
      gfx.fill({x + w / 4, y + h / 4, 5, 5}, kWhite);
      gfx.fill({x + 3 * w / 4 - 5, y + h / 4, 5, 5}, kWhite);
      // The head point is the body's top in field coordinates, without kX and kY.
      monHeadAt[m.id] = HeadPoint{m.ox, m.oy - 20 + 40.f * m.fh - h};
    }
    for (Pl& p : W.players) drawCharacterAnim(p, kX, kY);
  }
  void overlay() { drawVOverlay(kX, kY, kX, kY); }
  void save() {
    // All three tests write to the same path, so after a full run only the last picture remains;
    // filter to one test to keep its own.
    if (const char* shot = std::getenv("ZX_SHOT")) IMG_SavePNG(surface, shot);
  }
  static BossObj mon(int id, float x, float y, const std::string& img) {
    BossObj m = monster(id, x, y);
    m.img = img;
    return m;
  }
  static constexpr int kX = 20, kY = 40;
};

TEST_F(DemoBossOverlayTest, BossStage) {
  const uint32_t now = nowTicks();
  bossMap.map = "BossGolem";
  BossObj golem = mon(1, 300, 100, "Game/MonGolem");
  golem.ty = "bossgolem", golem.fh = 3, golem.g = true, golem.hasGp = true, golem.gpX = 20, golem.gpY = 130;
  golem.mx = 5000, golem.hp = 3100, golem.an = 1500;
  golem.s = "Các ngươi không qua được đâu!";
  BossObj mini1 = mon(2, 140, 300, ""), mini2 = mon(3, 460, 300, "");
  for (BossObj* m : {&mini1, &mini2}) m->g = true, m->hasGp = true, m->gpY = 40, m->mx = 300;
  // The gauges cover both sides of the rage line: mini2 has 60 against 100, while the golem has
  // 3100 against 1500.
  mini1.hp = 240, mini2.hp = 60, mini2.an = 100;
  bossMap.objs = {golem, mini1, mini2};
  // The fourth value is the age in ms, so the stones show three moments of the fall; the one at
  // 1040 has landed and starts the shake checked below.
  bossMap.rk = {{2, 8, 0, 500, 0, 0}, {7, 9, 0, 860, 0, 0}, {11, 8, 0, 1040, 1, 0}};
  bossMap.rw = {{4, 10, 0, 0}, {9, 11, 0, 0}};
  bossMap.zn = {{1, 5, "fire01", 'c', 0}, {13, 5, "fire01", 'c', 0}, {13, 6, "fire01", 'a', 400}};
  Pl& hero = player("me", 5, 10);
  // Set before the next player is added, while the reference still holds.
  hero.facing = "Up";
  player("ally", 9, 6);
  bossMap.stn = {{"ally", 3000}};
  // All ages are below 720 ms, the age at which a number is dropped, so all three survive the
  // draw.
  bossMap.dmg = {DmgNum{300, 170, 1234, now - 200, true, true}, DmgNum{140, 290, 87, now - 100, false, false},
                 DmgNum{220, 420, -45, now - 300, false, false}};
  floor(Color{70, 96, 70, 255}, Color{80, 108, 78, 255});
  figures();
  overlay();
  save();
  EXPECT_TRUE(screenShake.active) << "the landed stone shakes the field";
  EXPECT_EQ(bossMap.dmg.size(), 3u);
}

TEST_F(DemoBossOverlayTest, Season2Stage) {
  const uint32_t now = nowTicks();
  bossMap.map = "MonS2_Desert";
  bossMap.s2on = true;
  BossObj king = mon(1, 420, 140, "Monster2nd/BossMon_SandKing");
  king.ty = "mon2ndsandking", king.fh = 3, king.g = true, king.mx = 8000, king.hp = 3100, king.an = 2000;
  BossObj kuo = mon(2, 180, 300, "Monster2nd/Mon_Kuo");
  kuo.g = true, kuo.mx = 400, kuo.hp = 300, kuo.s = "Kẹt kẹt!";
  bossMap.objs = {king, kuo};
  bossMap.sh = {{1, 0, 380, 0, 0, 0}, {2, 540, 380, 1, 0, 1}};
  shotFx = {ShotFx{58, 400, 0, now - 60}};
  bossMap.sx = {SxRow{260, 330, 0, 0.2f}};
  bossMap.sw = {{3, 6}};
  bossMap.fx = "movegamearea_right";
  bossMap.msg = "Tiêu diệt Vua Cát để chiến thắng! Tránh xa các khẩu pháo hai bên.";
  // The banner shows only if this map name equals bossMap.map. It runs for 100 steps of 30 ms, so
  // 1500 ms is halfway.
  s2Intro = S2Intro{"MonS2_Desert", now - 1500, false, true};
  Pl& me = player("me", 7, 10);
  me.s2hp = 2, me.s2lv = 3, me.s2lg = 1, me.s2nk = 0;
  floor(Color{196, 160, 100, 255}, Color{186, 150, 92, 255});
  figures();
  overlay();
  save();
  // Of the two monsters the king has the larger maximum, 8000 against 400, so the big gauge is
  // his.
  EXPECT_EQ(bossOverlay.bossGaugeId, 1);
}

TEST_F(DemoBossOverlayTest, AdventureStage) {
  const uint32_t now = nowTicks();
  rpgStage = true;
  bossMap.rpg = true;
  bossMap.map = "RPG_Forest_02";
  BossObj a = mon(1, 220, 180, "Game/MonPudadak1"), b = mon(2, 380, 260, ""), c = mon(3, 700, 420, "");
  for (BossObj* m : {&a, &b, &c}) m->g = true, m->mx = 240;
  a.hp = 200, b.hp = 50, c.hp = 240;
  a.s = "Ai dám vào rừng của ta?";
  bossMap.objs = {a, b, c};
  // The countdown depends on this count, not on objs, which still holds three monsters. With pass
  // 2.3 its frame is 5 - 2 = 3.
  bossMap.mons = 0;
  bossMap.exits = {MapExit{14, 5, 1, 2, 2}};
  bossMap.pass = 2.3f;
  bossMap.rms = {{1, 300, 380, 1, 0, 1}, {2, 100, 140, 0, 1, 1}};
  bossMap.stageNo = 2, bossMap.stageCount = 5, bossMap.stageAt = now - 600;
  bossMap.skl = {{"me",
                  {{"lv", 27},
                   {"exp", 340},
                   {"exn", 800},
                   {"sk", {{0, 1, 0, 5}, {1, 0, 3, 8}, {2, 2, 1.5, 6}}},
                   {"bf", {"pow", "miss"}}}}};
  bossMap.hp = {{"me", {640, 1000}}};
  bossMap.fi = {{{"pid", "me"},
                 {"auto_k", 6},
                 {"it", {{{"k", 0}, {"fx", 1}, {"n", 2}}, {{"k", 1}, {"fx", 2}, {"n", 0}},
                         {{"k", 2}, {"fx", 5}, {"n", 1}, {"cd10", 30}, {"cdmax10", 100}}}}}};
  bossMap.dmg = {DmgNum{380, 250, 56, now - 250, false, true}, DmgNum{380, 330, 9, now - 100, false, false}};
  player("me", 6, 9);
  in.x = 250, in.y = 548;  // hovering the hit points
  floor(Color{60, 110, 60, 255}, Color{66, 118, 64, 255});
  figures();
  overlay();
  save();
  // The skill rows have four values and name no slot, so the default layout stays.
  EXPECT_FALSE(keysCustom);
  // The overlay remembers the last countdown value to notice when the player steps off early.
  EXPECT_EQ(bossOverlay.passPrev, 2.3f);
}

}  // namespace
}  // namespace zt
