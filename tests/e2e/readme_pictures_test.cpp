// The lobby and a match as a player first sees them: the whole client,
// headless, with the demo packs, against the zx_testserver program that
// ./run.sh starts (every demo service, not a fixture's few). The client
// resumes a saved session, takes the first channel, shows the lobby, joins
// the first demo room and plays its scripted match for a moment with an
// arrow held and a bomb dropped. With ZX_SHOT_DIR set the two canvases are saved there as
// lobby.png and match.png: scripts/readme-pictures.sh makes the README's
// pictures this way.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/app.h"
#include "common/common.h"
#include "match/match.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "support/canvas.h"
#include "support/client_frame.h"
#include "support/fixture.h"
#include "support/server_program.h"
#include "support/server_link.h"

namespace {

class ReadmePictures : public zt::ProgramFrameTest {
 protected:
  void SetUp() override {
    ProgramFrameTest::SetUp();
    serveProgram({"--account", "demo:demo1234"}, "tok-pictures");
  }
};

TEST_F(ReadmePictures, TheLobbyAndAMatchOfTheDemo) {
  ASSERT_NO_FATAL_FAILURE(toTheLobby());
  // The friends' greeting and the chat have a moment to arrive.
  mouseTo(10, 590, false);
  play([] { return false; }, 120);
  EXPECT_EQ(scene, Scene::Lobby);
  shot("lobby");

  clickSlow(300, 160);  // the first room of the list: "101", waiting, open
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Room && room.is_object(); }, 15000));
  net.send({{"t", "chat"}, {"text", "!tran choi"}});
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Match && W.players.size() >= 2 && !W.grid.empty(); },
                              15000))
      << "scene " << static_cast<int>(scene);
  play([] { return false; }, 20);
  const float startX = W.players.empty() ? 0.0f : pred.x;
  held = {SDL_SCANCODE_LEFT};
  play([] { return false; }, 12);
  held.clear();
  pressKey(SDLK_SPACE);  // a water bomb where the player stands
  held = {SDL_SCANCODE_UP};
  play([] { return false; }, 10);
  held.clear();
  play([] { return false; }, 6);
  EXPECT_NE(pred.x, startX) << "the held arrow walked the player";
  EXPECT_EQ(scene, Scene::Match);
  shot("match");
}

}  // namespace
