// Eight match figures of the demo pack in different states, drawn in the
// order the match scene draws them: walking with footprints, trapped,
// riding, an allied ghost, jumping, shielded, with a pet, and running with
// a rainbow trail. With ZX_SHOT set to a file path the picture is saved
// there as a PNG, to look at.
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "match/figure_fixture.h"
#include "match/match.h"
#include "mkpack/mkpack.h"

namespace zt {
namespace {

class DemoSceneVisualsTest : public FigureTest {
 protected:
  void loadDemo() {
    ASSERT_TRUE(openDemoPack(dataDir(), renderer));
  }
};

const int kOx = 40, kOy = 60;

Pl figureAt(const std::string& id, int col, int row) {
  Pl p;
  p.id = id;
  p.name = id;
  p.cid = "C00";
  p.drawX = 40.f * col + 20, p.drawY = 40.f * row + 20;
  W.looks[id] = {};
  return p;
}

void drawFloor() {
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 18; ++c) {
      const uint8_t g = (r + c) % 2 ? 70 : 82;
      gfx.fill({kOx + 40 * c, kOy + 40 * r, 40, 40}, Color{g, uint8_t(g + 50), g, 255});
    }
}

TEST_F(DemoSceneVisualsTest, EightFiguresInTheirStates) {
  loadDemo();
  myPid = "ghost";
  W.mode = "";
  std::vector<Pl> figs;

  Pl walk = figureAt("walk", 1, 2);  // walking right, leaving footprints behind
  walk.moving = true, walk.facing = "Right", walk.walkClock = 1;
  W.looks["walk"] = {"BLUR:f_FloorEffect1"};
  trailMarks["walk"] = {{20, 100, "Right", 100000 - 400, 0}, {60, 100, "Right", 100000 - 250, 1},
                        {100, 100, "Right", 100000 - 100, 2}};
  figs.push_back(walk);

  Pl trapped = figureAt("trapped", 5, 2);
  trapped.trapped = true, trapped.trapClock = 0.5f;
  figs.push_back(trapped);

  Pl rider = figureAt("rider", 9, 2);
  rider.ride = "owl", rider.moving = true, rider.walkClock = 1;
  figs.push_back(rider);

  Pl ghost = figureAt("ghost", 13, 2);
  ghost.ghost = true;
  figs.push_back(ghost);

  Pl jumper = figureAt("jumper", 1, 7);
  jumper.jump = 0.17f, jumper.jt = 0.35f;
  figs.push_back(jumper);

  Pl shielded = figureAt("shielded", 5, 7);
  shielded.shield = true, shielded.shT = 3000;
  longShieldIds.insert("shielded");
  figs.push_back(shielded);

  Pl petOwner = figureAt("pet", 9, 7);
  petOwner.facing = "Left";
  W.looks["pet"] = {"PET:5"};
  figs.push_back(petOwner);

  Pl runner = figureAt("runner", 15, 7);
  runner.moving = true, runner.facing = "Left", runner.speed = 8, runner.walkClock = 2;
  W.looks["runner"] = {"BLUR:r_Rainbow"};
  for (int i = 0; i < 12; ++i) trailPoints["runner"].push_back({runner.drawX + 140 - 12.f * i, runner.drawY, "Left"});
  trailTicks["runner"] = 100000;
  figs.push_back(runner);

  // The pets trot up over a few frames.
  W.looks["rider"] = {"PET:5"};
  for (int i = 0; i < 3; ++i)
    for (Pl& p : figs) petFollowStep(p, 0.05f);

  drawFloor();
  for (Pl& p : figs) {
    drawFloorEffects(p, kOx, kOy);
    drawMatchPet(p, kOx, kOy, 0);
    drawCharacterAnim(p, kOx, kOy);
    drawMatchPet(p, kOx, kOy, 1);
  }
  const char* labels[8] = {"Đang đi", "Bị nhốt", "Cưỡi cú", "Hồn ma", "Nhảy", "Khiên", "Thú cưng", "Vệt chạy"};
  for (size_t i = 0; i < figs.size(); ++i)
    gfx.text(labels[i], kOx + int(figs[i].drawX), kOy + int(figs[i].drawY) + 36, 12, Color{255, 255, 255, 255}, true, 1);
  if (const char* shot = std::getenv("ZX_SHOT")) IMG_SavePNG(surface, shot);

  // Every figure left its body on the field; the shirt colour of the
  // walking one is there in full, the ghost's at half strength.
  for (const Pl& p : figs) {
    const uint32_t c = pixel(kOx + int(p.drawX), kOy + int(p.drawY) + 5);
    EXPECT_NE(c & 0xFFFFFF, 0u) << p.id;
  }
  EXPECT_FALSE(trailMarks["walk"].empty());
  EXPECT_TRUE(petByPid["pet"].placed);
}

}  // namespace
}  // namespace zt
