// The picture game in the whole client, headless, against the loopback test
// server's scripted game: entered from the channel screen with the pack in
// place, the map drawn from the server's state, a stage started through the
// start question, a difference found, and the stage left by its close
// button; a whole stage played through its banners, the magnifier, a
// timeout with a coin spent on more time, and the result dialog.
#include <gtest/gtest.h>

#include "app/app.h"
#include "match/match.h"
#include "platform/platform.h"

#include "common/common.h"
#include "demo/games/games.h"
#include "events/events.h"
#include "input/input.h"
#include "link/link.h"
#include "net/net.h"
#include "picture_fixture.h"
#include "records/records.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

class PictureFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    ts::addDemoPictureGame(opts, game);
    serve();
    proto->addAccount("thuylinh", "secret1", R"({"username":"Thuỳ Linh","level":4})");
    saveSession("thuylinh");
    zt::writeText(dataDir() / "hc.dat", zt::picturePackBytes());
  }
  std::shared_ptr<ts::DemoPictureGame> game = std::make_shared<ts::DemoPictureGame>();

  // Walks the figure onto a picture point of the right picture, drops a bomb
  // and waits for the judgement.
  void bombAt(int px, int py) {
    const int32_t hits = hcgState.hits;
    W.players.at(0).drawX = static_cast<float>(402 + px);
    W.players.at(0).drawY = static_cast<float>(33 + py);
    pressKey(SDLK_SPACE);
    ASSERT_TRUE(hcgState.bombPending);
    platform::advanceTestTicks(1000);
    ASSERT_TRUE(zt::framesUntil([hits] { return hcgState.hits > hits || hcgState.clear.is_object(); }, 8000));
  }
};

TEST_F(PictureFrame, FromTheChannelScreenToAStageAndBack) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel; }, 8000));

  // The mode button turns to the picture game, then enters it.
  mouseTo(208, 533, true);
  ASSERT_TRUE(framePass());
  mouseTo(208, 533, true);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Picture && hcgState.sub == 2 && !hcgState.busy; }, 8000));
  ASSERT_TRUE(hcgState.info["themes"].is_array()) << hcgState.info.dump();
  EXPECT_EQ(hcgState.info["themes"][0]["max"], 12);
  mouseTo(700, 300, false);
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(555 + 6, 480), 0xFFD23Cu) << "the first of three coins";
  EXPECT_NE(canvasPixel(555 + 14 * 3 + 6, 480), 0xFFD23Cu);
  shot("picture_map");

  // The start question spends a coin on stage 13.
  mouseTo(547 + 100, 388 + 28, true);
  ASSERT_EQ(hcgSel.popup, 1);
  ASSERT_TRUE(framePass());
  shot("picture_question");
  mouseTo(272 + 50, 303 + 20, true);
  ASSERT_TRUE(zt::framesUntil([] { return hcgState.sub == 3; }, 8000));
  EXPECT_TRUE(hcgState.inStage);
  EXPECT_EQ(hcgState.stage, 13);
  EXPECT_EQ(hcgState.picName, "pic_lake");
  ASSERT_EQ(hcgState.spots.size(), 3u);

  // A bomb on the second spot's box is judged a hit.
  hcgSend({{"op", "bomb"}, {"pic", 0}, {"x", 230}, {"y", 160}});
  ASSERT_TRUE(zt::framesUntil([] { return hcgState.hits == 1; }, 8000));
  EXPECT_EQ(hcgState.found, std::set<int32_t>{1});
  EXPECT_EQ(hcgState.marks.size(), 1u);

  // The close button quits the stage and the map returns.
  mouseTo(759 + 17, 572 + 12, true);
  EXPECT_EQ(hcgState.sub, 2);
  EXPECT_FALSE(hcgState.inStage);
  ASSERT_TRUE(zt::framesUntil(
      [this] {
        std::lock_guard<std::mutex> hold(game->lock);
        return game->gid == 0;
      },
      8000));
  EXPECT_EQ(scene, Scene::Picture);
}

TEST_F(PictureFrame, AWholeStageWithATimeoutAndAContinue) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel; }, 8000));
  spotDiffPrepare();
  ASSERT_TRUE(zt::framesUntil([] { return hcgState.sub == 2 && !hcgState.busy; }, 8000));
  hcgStart(0);
  ASSERT_TRUE(zt::framesUntil([] { return hcgState.sub == 3; }, 8000));

  platform::advanceTestTicks(1500);
  ASSERT_TRUE(framePass());
  shot("picture_stage_opening");
  platform::advanceTestTicks(1500);

  // Two differences found in a row: marks on both pictures and a combo.
  bombAt(80, 100);
  bombAt(240, 170);
  ASSERT_EQ(hcgState.marks.size(), 2u);
  EXPECT_EQ(hcgState.combo, 2);
  platform::advanceTestTicks(400);
  ASSERT_TRUE(framePass());
  for (int x : {17 + 80 + 22, 402 + 80 + 22}) {
    const uint32_t p = canvasPixel(x, 38 + 100);
    EXPECT_GT((p >> 16) & 0xFF, (p >> 8) & 0xFF) << "a red mark at " << x;
  }
  shot("picture_stage_marks");

  // A magnifier shows the last difference.
  pressKey(SDLK_LCTRL);
  ASSERT_TRUE(zt::framesUntil([] { return hcgState.hintOn; }, 8000));
  EXPECT_EQ(hcgState.hintX, 140);
  platform::advanceTestTicks(600);
  ASSERT_TRUE(framePass());
  shot("picture_stage_magnifier");

  // The third difference finishes the picture; the next one comes with its banner.
  bombAt(140, 350);
  ASSERT_TRUE(hcgState.nextPic.is_object());
  platform::advanceTestTicks(2000);
  ASSERT_TRUE(framePass());
  EXPECT_EQ(hcgState.picName, "pic_tower");
  platform::advanceTestTicks(1300);
  ASSERT_TRUE(framePass());
  shot("picture_stage_banner");
  platform::advanceTestTicks(3000);

  // The clock runs out; a coin buys more time.
  hcgState.endAt = nowTicks();
  ASSERT_TRUE(zt::framesUntil([] { return hcgState.failed; }, 8000));
  ASSERT_TRUE(framePass());
  shot("picture_stage_continue");
  pressKey(SDLK_RETURN);
  ASSERT_TRUE(zt::framesUntil([] { return !hcgState.failed; }, 8000));
  {
    std::lock_guard<std::mutex> hold(game->lock);
    EXPECT_EQ(game->coin, 1) << "one coin for the start, one for more time";
  }
  EXPECT_GT(hcgState.endAt - nowTicks(), 10000u);

  // The last three differences clear the stage.
  bombAt(320, 80);
  bombAt(60, 260);
  bombAt(220, 400);
  ASSERT_TRUE(hcgState.clear.is_object());
  EXPECT_FALSE(hcgState.inStage);
  platform::advanceTestTicks(1200);
  ASSERT_TRUE(framePass());
  shot("picture_stage_result");
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(hcgState.sub, 2);
  EXPECT_TRUE(hcgState.clear.is_null());
}

}  // namespace
