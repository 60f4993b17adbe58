// Pictures of the novice course over the demo pack: every page with its art
// and with the drawn fallback panels, and lesson cards over a training
// match. With ZX_SHOT set to a file path each picture is saved beside it as
// a PNG ("x.png" gives "x-welcome-art.png" ...), to look at.
#include <SDL2/SDL_image.h>

#include <cstdlib>

#include "records/records.h"
#include "entry_fixture.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "screens/entry/tutorial.h"
#include "input/input.h"
#include "common/common.h"

namespace {

class DemoTutorial : public zt::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    TUT = TutRecord();
    loggedIn = true;
    PROF = {{"tut", 1}, {"tutg", 0}};
    channels = json::array({{{"id", "f1"}, {"tab", "free"}, {"name", "Kênh 1"}, {"count", 5}}});
    channelListAt = nowTicks();
  }
  // The course, the world and the player's data are globals, so they are emptied here before the
  // base fixture goes down.
  void TearDown() override {
    TUT = TutRecord();
    W = World();
    myPid.clear();
    room = nullptr;
    loadout = json::object();
    EntryTest::TearDown();
  }
  // Empty sheets in the cache stand in for the buttons and panels, and the four page pictures are
  // taken out of the pack's index, the first as "..._001.jpg". Nothing here puts them back, so
  // pictures with art have to be drawn before this is called.
  void hideArt() {
    for (const char* s : {"V/Tutorial/joinwelcome", "V/Tutorial/next-button", "V/Tutorial/TutorialIntro",
                          "V/Tutorial/joinHelp", "V/RPG/RPG_IntroDlg_Hero_BtNext", "V/RPG/RPG_IntroDlg_Hero_BtBefore",
                          "V/RPG/RPG_IntroDlg_Hero_BtExit"})
      gfx.sheetCache[s] = Sheet{};
    for (int p = 1; p <= 4; ++p) {
      char name[64];
      std::snprintf(name, sizeof name, "sprites/V/RPG/RPG_IntroDlg_Hero_%03d.jpg", p);
      gfx.mainPack.index.erase(name);
    }
  }
  // The channel select under the page, then the page.
  void page(int state, int pageNo, const std::string& name) {
    scene = Scene::Channel;
    TUT.state = state;
    TUT.page = pageNo;
    // Dated two seconds back, so the page is drawn as it looks some time after it opened and not
    // in its first moment.
    TUT.stateAt = nowTicks() - 2000;
    SDL_SetRenderDrawColor(soft, 0, 0, 0, 255);
    SDL_RenderClear(soft);
    // The channel select has to be drawn first, as the page is laid over it.
    sceneChannel();
    tutorialOverlay();
    in = InputSnapshot{};
    save(name);
  }
  void save(const std::string& name) {
    const char* shot = std::getenv("ZX_SHOT");
    // Without the variable no file is written, but the drawing and the checks on it still run.
    if (!shot) return;
    std::string path = shot;
    const size_t dot = path.rfind(".png");
    // A path without ".png" is kept whole: "out" gives "out-choice-art.png".
    path = (dot == std::string::npos ? path : path.substr(0, dot)) + "-" + name + ".png";
    IMG_SavePNG(surface, path.c_str());
  }
  // A training match: the demo backdrop, the grid, the players.
  void trainingMatch() {
    scene = Scene::Match;
    myPid = "me";
    // 13 rows of 15 cells. Value 1 goes to the cells where row and column are both odd, so row 6,
    // where both players stand, is free apart from the three cells of value 2 in columns 6 to 8.
    W.grid.assign(13, std::vector<int32_t>(15, 0));
    for (int r = 1; r < 13; r += 2)
      for (int c = 1; c < 15; c += 2) W.grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = 1;
    for (int c = 6; c <= 8; ++c) W.grid[6][static_cast<size_t>(c)] = 2;
    Pl me, dummy;
    me.id = "me";
    // Positions are pixels at the middle of a 40 px cell: column 4 gives 180 and row 6 gives 260.
    me.x = 4 * 40 + 20;
    me.y = 6 * 40 + 20;
    dummy.id = "bot";
    dummy.x = 12 * 40 + 20;
    dummy.y = 6 * 40 + 20;
    W.players = {me, dummy};
    room = {{"room", {{"name", "__tutorial"}}}};
    loadout = {{"needle", 3}};
  }
  void drawMatch() {
    SDL_SetRenderDrawColor(soft, 0, 0, 0, 255);
    SDL_RenderClear(soft);
    matchBackground();
    const TutOrigin o = tutOrigin();
    for (size_t r = 0; r < W.grid.size(); ++r)
      for (size_t c = 0; c < W.grid[r].size(); ++c) {
        const SDL_Rect cell{o.x + 40 * int(c), o.y + 40 * int(r), 40, 40};
        const int v = W.grid[r][c];
        gfx.fill(cell, v == 1 ? Color{120, 124, 136, 255} : v == 2 ? Color{170, 110, 50, 255}
                                                                    : Color{96, 168, 80, 255});
        gfx.rect(cell, {70, 120, 60, 255});
      }
    for (const MapItem& it : W.items) {
      const char* s = it.kind == 1 ? "Item/ItemBomb" : it.kind == 2 ? "Item/ItemFire" : "Item/ItemRoller";
      gfx.drawSprite(s, 0, o.x + 40.0f * it.col + 20, o.y + 40.0f * it.row + 36, 0.6f);
    }
    for (const Pl& p : W.players)
      gfx.round({o.x + int(p.x) - 14, o.y + int(p.y) - 16, 28, 32}, 8,
                p.id == myPid ? Color{60, 120, 230, 255} : Color{200, 200, 200, 255});
  }
  void lesson(int n, const std::string& name) {
    TUT.state = 5;
    TUT.lesson = n;
    TUT.statsTaken = true;
    // Each picture starts its lesson now, so time spent on an earlier one does not count.
    TUT.lessonAt = nowTicks();
    drawMatch();
    tutorialOverlay();
    save(name);
  }
};

TEST_F(DemoTutorial, Pages) {
  TUT.started = true;
  page(0, 0, "channel");
  // The same spot is read again after the page for state 4 is drawn, to compare the screen with
  // and without it.
  const uint32_t plain = pixel(20, 300);
  page(4, 0, "dimmed");
  EXPECT_LT(pixel(20, 300) & 0xFF, plain & 0xFF) << "the page dims the screen under it";
  // The pass with art has to come first because hideArt() works one way.
  for (bool art : {true, false}) {
    if (!art) hideArt();
    const std::string kind = art ? "art" : "fallback";
    page(1, 0, "welcome-" + kind);
    for (int p = 0; p < 4; ++p) page(2, p, "story" + std::to_string(p + 1) + "-" + kind);
    page(3, 0, "choice-" + kind);
    page(4, 0, "opening-" + kind);
    // Set for the closing page and cleared after it, so the second pass draws its other pages
    // without a gift. Three "needle" and one "shield" become "3 Kim + 1 Khiên" in the text checked
    // below.
    TUT.gift = json::parse(R"([{"cid":"needle","n":3},{"cid":"shield","n":1}])");
    page(6, 0, "done-" + kind);
    TUT.gift = nullptr;
  }
  EXPECT_TRUE(zt::textCached("QUÀ KHỞI ĐẦU: 3 Kim + 1 Khiên (đã vào túi đồ)", 13, {255, 225, 138, 255}, true));
  // The text cache still holds what earlier pages drew, so this works although other pages have
  // followed.
  EXPECT_TRUE(zt::textCached("Chào mừng!!", 30, {255, 225, 138, 255}, true)) << "the fallback welcome";
}

TEST_F(DemoTutorial, LessonCardsOverTheMatch) {
  trainingMatch();
  lesson(0, "lesson0");
  lesson(1, "lesson1");
  lesson(4, "lesson4");
  // Opens the first of the three cells and puts an item there, as if it had been blown up.
  W.grid[6][6] = 0;
  W.items.push_back(MapItem{6, 6, 1});
  // Three bombs against one at the start is a gain of two for lesson 5 to show.
  W.players[0].maxBombs = 3;
  TUT.startBombs = 1;
  TUT.startPower = TUT.startSpeed = 2;
  lesson(5, "lesson5");
  W.players[0].trapped = true;
  lesson(6, "lesson6");
  // Set back before the dummy is trapped, so that lesson 7 shows one trapped figure and not two.
  W.players[0].trapped = false;
  W.players[1].trapped = true;
  lesson(7, "lesson7");
  // Drawing the cards must not move the course on to another state.
  EXPECT_EQ(TUT.state, 5);
  EXPECT_TRUE(zt::textCached("BÙ NHÌN", 11, {255, 200, 200, 255}, true));
}

}  // namespace
