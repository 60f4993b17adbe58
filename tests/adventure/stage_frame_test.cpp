// The adventure room in the whole client, headless, against the loopback
// test server: the room's start plays its stage (monsters, damage numbers),
// the chapter ends with the reward boxes, another player's box is open and
// the player picks one beside it; the room's player menu shows the gear. A
// hero picked just before a log-out opens nothing for the next account.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "demo/rooms/rooms.h"
#include "link/link.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "support/calls.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

class StageFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    auto idOf = [this](int peer) { return proto ? proto->idOf(peer) : std::string(); };
    match = ts::addDemoMatch(opts, [this] { return proto ? proto->port() : 0; });
    ts::addDemoRoomLayouts(opts, userOf, idOf, match,
                           [this](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); });
    ts::addDemoAdventureStage(opts);
    // Stages of eight seconds: the test waits for the second, not for the
    // demo's 22 s.
    ts::setAdventureStageSeconds(8);
    ts::addDemoWardrobe(
        opts, userOf, [this](const std::string& user) { return proto && proto->hasAccount(user); },
        [](const std::string&, json&) {});
    serve();
    proto->addAccount("mylan", "secret1", ts::wardrobeProfile("mylan", "C00"));
    saveSession("mylan");
  }
  void TearDown() override {
    ClientFrameTest::TearDown();
    match.reset();
    ts::setAdventureStageSeconds(ts::kDemoStageSeconds);
  }
  std::shared_ptr<ts::DemoMatch> match;
};

TEST_F(StageFrame, StageThenRewardBoxesBesideAnotherPlayer) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil(
      [] { return loggedIn && scene == Scene::Channel && channels.is_array() && !channels.empty(); }, 8000));
  clickSlow(510, 300);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));
  net.send({{"t", "room_join"}, {"code", "108"}});
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Room && room.is_object(); }, 8000));
  net.send({{"t", "room_start"}});
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Match && bossMap.rpg && bossMap.objs.size() == 3; }, 15000));
  ASSERT_TRUE(zt::framesUntil([] { return !bossMap.dmg.empty(); }, 8000)) << "the party's hits";
  EXPECT_EQ(bossMap.stageNo, 1);
  EXPECT_EQ(bossMap.stageCount, 2);
  EXPECT_EQ(W.mode, "BOSS");
  shot("adventure_stage_one");
  ASSERT_TRUE(zt::framesUntil([] { return bossMap.stageNo == 2 && bossMap.objs.size() == 2; }, 40000))
      << "the second stage comes after the first's 8 s";
  EXPECT_EQ(bossMap.map, "RPG02_2");
  ASSERT_TRUE(framePass());
  shot("adventure_stage_two");

  net.send({{"t", "chat"}, {"text", "!tran het 1"}});
  ASSERT_TRUE(zt::framesUntil([] { return rqState.boxOpen; }, 15000))
      << "scene " << static_cast<int>(scene) << " modal " << static_cast<int>(modal) << " open " << rqState.boxOpen;
  ASSERT_TRUE(zt::framesUntil([] {
    for (const json& e : rqState.boxMsg["boxes"])
      if (e.value("b", -1) == 2) return true;
    return false;
  }, 8000)) << "another player opened box 2";
  ASSERT_TRUE(framePass());
  shot("adventure_boxes");
  mouseTo(144 + 2 * 128 + 60, 300, true);
  EXPECT_TRUE(zt::requestsTo("/api/rpgbox").empty()) << "an opened box cannot be picked";
  mouseTo(144 + 60, 300, true);
  ASSERT_EQ(zt::requestsTo("/api/rpgbox").size(), 1u);
  ASSERT_TRUE(zt::framesUntil([] { return rqState.boxMine == 0; }, 8000));
  ASSERT_TRUE(framePass());
  shot("adventure_box_picked");
  platform::advanceTestTicks(1600);
  pressKey(SDLK_ESCAPE);
  EXPECT_FALSE(rqState.boxOpen);

  // Back in the room, the gear of a player who just left it.
  platform::advanceTestTicks(12000);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Room && room.is_object(); }, 8000));
  ruvOpen("p42", "Khách lạ");
  ASSERT_TRUE(rqView.open) << toastText;
  ASSERT_TRUE(zt::framesUntil([] { return !rqView.loading; }, 8000));
  EXPECT_EQ(rqView.err, "");
  EXPECT_EQ(jsonnum::at(rqView.data, "hero_lv"), 17);
  ASSERT_TRUE(framePass());
  shot("adventure_gear_viewer");
  pressKey(SDLK_ESCAPE);
  EXPECT_FALSE(rqView.open);
}

TEST_F(StageFrame, AHeroPickedJustBeforeALogOutOpensNothingForTheNextAccount) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel; }, 8000));
  // The first hero: its reply would bring the introduction.
  rqHero.pickOpen = true;
  rqHero.pickSel = 0;
  rqqPickOk();
  ASSERT_TRUE(rqState.busy);
  ASSERT_EQ(zt::requestsTo("/api/rpgeq").size(), 1u);
  // The player logs out before the reply is taken; the next one logs in.
  endSession();
  ASSERT_TRUE(zt::framesUntil([] { return pendingCalls.empty(); }, 8000));
  EXPECT_FALSE(rqHero.introOn) << "the introduction of the last account's hero";
  EXPECT_TRUE(rqHero.rpgq.is_null());
  EXPECT_TRUE(rqState.rpg.is_null());
  EXPECT_FALSE(rqState.busy) << "the next account can ask at once";
  rqOp({{"op", "q"}}, {});
  EXPECT_EQ(zt::requestsTo("/api/rpgeq").size(), 2u);
}

}  // namespace
