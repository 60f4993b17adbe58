// The match HUD and the result dialog drawn with the demo pack: a normal
// match with its item bar and the win banner, a season-2 stage, a
// stage-fight match, and both result layouts. With ZX_SHOT set to a file
// path each picture is saved beside it ("x.png" gives "x-hud.png" …), to
// look at.
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "adventure/adventure.h"
#include "match/match.h"
#include "match/figure_fixture.h"
#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "input/input.h"
#include "common/common.h"

namespace zt {
namespace {

// Draws the match HUD, item bar, banners and both result layouts with the demo pack and checks
// that chosen spots no longer show the backdrop colour. The fixture sets up four players and a
// filled item bar; a test then adds its own mode and times, paints the floor and calls the drawing
// functions directly, without sceneMatch. floor() covers the whole canvas, so it also wipes the
// previous picture when a test draws several. shot() saves pictures for a person to look at, and
// no check depends on it.
class DemoMatchHudTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    ASSERT_TRUE(openDemoPack(dataDir(), renderer));
    W = World();
    W.mode = "FFA";
    myPid = "me";
    scene = Scene::Match;
    in = InputSnapshot{};
    gridW = 15, gridH = 13;
    const char* names[4] = {"An", "Bình", "Máy Cam", "Dũng"};
    const char* ids[4] = {"me", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
      Pl p;
      p.id = ids[i];
      p.name = names[i];
      p.cid = "C00";
      // The teams alternate: An and Máy Cam are in team 0, Bình and Dũng in team 1.
      p.team = i % 2;
      // The drawn position equals the real one, since no frame runs here to ease it. The players
      // stand at x 60, 180, 300 and 420.
      p.drawX = p.x = 60.f + 120 * i, p.drawY = p.y = 300;
      W.players.push_back(p);
      W.looks[p.id] = {};
    }
    slotKeys = {"needle", "shield", "emo:H066", "dart", "potion", "spring"};
    // The counts cover none left, one, two digits and three digits; the emote slot has no count.
    loadout = {{"needle", 3}, {"shield", 0}, {"dart", 12}, {"potion", 120}, {"spring", 1}};
    itemPick3 = itemSel = itemKindOf("needle");
  }
  void floor(int x0, int y0, int cols, int rows) {
    gfx.fill({0, 0, 800, 600}, Color{10, 30, 60, 255});
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        // Neighbouring tiles alternate between (70, 120, 70) and (82, 132, 82).
        const uint8_t g = (r + c) % 2 ? 70 : 82;
        gfx.fill({x0 + 40 * c, y0 + 40 * r, 40, 40}, Color{g, uint8_t(g + 50), g, 255});
      }
  }
  void shot(const char* tag) {
    const char* base = std::getenv("ZX_SHOT");
    if (!base) return;
    std::string path = base;
    const size_t dot = path.rfind(".png");
    // A path without ".png" is kept whole, so "x" gives "x-hud.png" as well.
    path = (dot == std::string::npos ? path : path.substr(0, dot)) + "-" + tag + ".png";
    IMG_SavePNG(surface, path.c_str());
  }
  // Something was drawn at (x, y) over the dark backdrop.
  bool drawnAt(int x, int y) { return (pixel(x, y) & 0xFFFFFF) != 0x0A1E3C; }
  // Some pixel of the rectangle differs from the backdrop.
  bool drawnIn(SDL_Rect r) {
    // The right and bottom edges are excluded: {715, 77, 60, 20} covers x 715 to 774 and y 77 to
    // 96.
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x)
        if (drawnAt(x, y)) return true;
    return false;
  }
};

TEST_F(DemoMatchHudTest, DemoNormalMatchHud) {
  floor(20, 41, 15, 13);
  W.timeLeft = 75;
  startFx = 2;
  startFxT = 100000 - 1500;
  at(100000);
  matchHud();
  matchItemBar();
  matchBanners();
  shot("hud");
  // The board covers x 20 to 619 and y 41 to 560. The spots checked here lie to its right or below
  // it, where floor() painted only the backdrop. Text gets a rectangle, as a single pixel could
  // fall between the strokes.
  EXPECT_TRUE(drawnIn({715, 77, 60, 20})) << "the timer";
  EXPECT_TRUE(drawnAt(690, 510)) << "the item box";
  EXPECT_TRUE(drawnAt(300, 590)) << "the hotkey row";
}

TEST_F(DemoMatchHudTest, DemoSeasonTwoHud) {
  // matchBackground, which works this flag out in a real frame, is not called here, so it is set
  // by hand along with the boss map's own.
  monS2Stage = true;
  bossMap.active = true;
  bossMap.s2on = true;
  bossMap.label = "Mùa 2 · Ải 3";
  W.mode = "BOSS";
  W.players[0].s2hp = 2;
  W.players[0].s2nk = 0;
  s2UsersOpen = true;
  floor(1, 30, 20, 13);
  matchHud();
  matchItemBar();
  matchBanners();
  shot("season2");
  EXPECT_TRUE(drawnAt(5, 40)) << "the user list";
  EXPECT_TRUE(drawnAt(240, 570)) << "the bonus lives";
}

TEST_F(DemoMatchHudTest, DemoStageFightHud) {
  SFG.on = true;
  SFG.scoreA = 1;
  SFG.scoreB = 2;
  SFG.homeTeam = 0;
  W.mode = "SF";
  W.timeLeft = 48;
  // The entry names player "b", who is Bình in the fixture; the notice is looked for under that
  // player's card.
  SFG.skills = {{"b", 21200, 2, 100000}};
  floor(20, 41, 15, 13);
  matchHud();
  matchItemBar();
  matchBanners();
  shot("stagefight");
  EXPECT_TRUE(drawnIn({691, 62, 80, 26})) << "the stage-fight clock";
  EXPECT_TRUE(drawnAt(680, 30)) << "the round wins";
  // The sum comes to y 377, and x 712 is right of the board.
  EXPECT_TRUE(drawnAt(712, 98 + 43 * 4 + 99 + 8)) << "the skill notice under Bình's card";
  // SFG is a global that this SetUp does not reset, so the test clears it itself.
  SFG = SfgState{};
}

TEST_F(DemoMatchHudTest, DemoStageFightRoundAndResult) {
  SFG.on = true;
  SFG.stage = 2;
  W.mode = "SF";
  floor(20, 41, 15, 13);
  // The final round's intro as its words have settled and the shake runs.
  SFG.roundStartAt = 100000 - 30 * 28;
  // The round began 840 ms before this clock, which is 28 steps of 30 ms.
  at(100000);
  matchBanners();
  shot("sf-intro");
  EXPECT_TRUE(drawnIn({189, 163, 40, 40})) << "the round word";
  // The round score, both sides in.
  SFG.roundStartAt = 0;
  SFG.shownA = 2, SFG.shownB = 1;
  // This comes to 100450, so 450 ms are left: 25 steps of 30 ms have passed out of 1200 ms.
  SFG.resultUntil = 100000 + 1200 - 30 * 25;
  floor(20, 41, 15, 13);
  matchBanners();
  shot("sf-score");
  EXPECT_TRUE(drawnIn({140, 211, 40, 40})) << "the own score";
  // A perfect win, its banner at rest.
  SFG.resultUntil = 0;
  // Ends the round score before the match result is set, just as roundStartAt was zeroed to end
  // the intro.
  SFG.winLose = 3;
  // The result came 70 steps of 30 ms, or 2100 ms, before the clock.
  SFG.resultAt = 100000 - 30 * 70;
  floor(20, 41, 15, 13);
  matchBanners();
  shot("sf-result");
  EXPECT_TRUE(drawnIn({163, 31, 100, 60})) << "the result banner";
  SFG = SfgState{};
}

TEST_F(DemoMatchHudTest, DemoStandardResult) {
  floor(20, 41, 15, 13);
  // The rows differ on purpose in which fields they have: "c" is a bot with negative gold, "d" has
  // seven digits of gold and no kills, and only "me" carries the full set of rewards.
  matchResult = json::array({
      {{"pid", "me"}, {"name", "An"}, {"res", "win"}, {"rank", 1}, {"lv", 7}, {"kills", 5}, {"saves", 2},
       {"gold", 1250}, {"bexp", 950}, {"pexp", 30}, {"dexp", 80}, {"lvUp", true}, {"gpts", 12}},
      {{"pid", "b"}, {"name", "Bình"}, {"res", "win"}, {"rank", 2}, {"lv", 12}, {"kills", 3}, {"gold", 900},
       {"pexp", 640}},
      {{"pid", "c"}, {"name", "Cam"}, {"res", "lose"}, {"bot", true}, {"rank", 3}, {"lv", 4}, {"kills", 1},
       {"gold", -5}},
      {{"pid", "d"}, {"name", "Dũng"}, {"res", "lose"}, {"rank", 4}, {"lv", 20}, {"gold", 1234567}, {"lvUp", true}},
  });
  resultShowAt = 100000;
  // The picture is taken 1500 ms after the result is due to show.
  at(100000 + 1500);
  openDialog(Dialog::MatchResult);
  drawMatchResult();
  shot("result");
  EXPECT_TRUE(drawnAt(64, 152)) << "the box";
}

TEST_F(DemoMatchHudTest, DemoSeasonTwoResult) {
  bossMap.active = true;
  // The map's name asks for the season-2 layout; this test sets neither s2on nor monS2Stage.
  bossMap.map = "MonS2_03";
  W.mode = "BOSS";
  // The same name as in the "me" row of the results.
  myName = "An";
  floor(1, 30, 20, 13);
  matchResult = json::array({
      {{"pid", "me"}, {"name", "An"}, {"res", "win"}, {"lv", 9}, {"kills", 14}, {"combo", 6}, {"gold", 2300},
       {"cplExp", 40}, {"gpts", 5}, {"mrank", 1}},
      {{"pid", "b"}, {"name", "Bình"}, {"res", "win"}, {"lv", 11}, {"kills", 8}, {"gold", 1800}},
      {{"pid", "c"}, {"name", "Cam"}, {"res", "lose"}, {"lv", 5}, {"kills", 2}, {"gold", 300}, {"lvUp", true}},
  });
  resultShowAt = 100000;
  at(100000 + 1500);
  drawMatchResult();
  shot("result-s2");
  EXPECT_TRUE(drawnAt(90, 160)) << "the season-2 backdrop";
}

}  // namespace
}  // namespace zt
