// The picture game in the whole client, headless, against the loopback test
// server's scripted game: entered from the channel screen with the pack in
// place, the map drawn from the server's state, a stage started through the
// start question, a difference found, and the stage left with Esc.
#include <gtest/gtest.h>

#include "demo_picture_game.h"
#include "events/events.h"
#include "net/net.h"
#include "picture_fixture.h"
#include "protocol.h"
#include "shell/input/input.h"
#include "shell/shell.h"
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
};

TEST_F(PictureFrame, FromTheChannelScreenToAStageAndBack) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == 1; }, 8000));

  // The mode button turns to the picture game, then enters it.
  mouseTo(208, 533, true);
  ASSERT_TRUE(framePass());
  mouseTo(208, 533, true);
  ASSERT_TRUE(zt::framesUntil([] { return scene == 8 && hcgState.sub == 2 && !hcgState.busy; }, 8000));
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

  // Esc quits the stage and the map returns.
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(hcgState.sub, 2);
  EXPECT_FALSE(hcgState.inStage);
  ASSERT_TRUE(zt::framesUntil(
      [this] {
        std::lock_guard<std::mutex> hold(game->lock);
        return game->gid == 0;
      },
      8000));
  EXPECT_EQ(scene, 8);
}

}  // namespace
