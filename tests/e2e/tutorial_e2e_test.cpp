// The novice course end to end, the whole client headless against the
// loopback test server: a new account reaches the channel select, the
// course starts by itself, the pages are read with the keyboard, the
// training ground opens (channel, room, bot, start), the training match
// ends with its result, the starter gift arrives and the completion page
// leads to the lobby.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/app.h"
#include "common/common.h"
#include "demo/rooms/rooms.h"
#include "link/link.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "screens/entry/tutorial.h"
#include "support/client_frame.h"
#include "support/server_link.h"
#include "ui/ui.h"

namespace {

class TutorialE2E : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    match = ts::addDemoMatch(opts, [this] { return proto ? proto->port() : 0; });
    ts::addDemoRooms(
        opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [this](int peer) { return proto ? proto->idOf(peer) : std::string(); },
        [this](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); }, match);
    ts::addDemoTraining(
        opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [](const std::string&) { return std::string(R"({"username":"Tân","level":1})"); });
    serve();
    proto->addAccount("tan", "secret1", R"({"username":"Tân","level":1,"tut":0,"tutg":0})");
  }
  void TearDown() override {
    TUT = TutRecord();
    ClientFrameTest::TearDown();
    match.reset();
  }
  bool frames(const std::function<bool()>& pred, int ms = 8000) {
    return zt::framesUntil(pred, ms);
  }
  static size_t sentCount(const std::string& t) {
    size_t n = 0;
    for (const json& m : netSentLog) n += m.value("t", std::string()) == t;
    return n;
  }

  std::shared_ptr<ts::DemoMatch> match;
};

TEST_F(TutorialE2E, FromTheChannelSelectThroughTheTrainingMatchToTheLobby) {
  saveSession("tan");
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(frames([] { return loggedIn && scene == Scene::Channel && channels.is_array() && !channels.empty(); }));

  // The course starts by itself; the pages are read with the keyboard.
  ASSERT_TRUE(frames([] { return TUT.state == 1; }));
  pressKey(SDLK_RETURN);
  ASSERT_EQ(TUT.state, 2);
  pressKey(SDLK_RIGHT);
  EXPECT_EQ(TUT.page, 1);
  pressKey(SDLK_ESCAPE);
  ASSERT_EQ(TUT.state, 3);
  EXPECT_EQ(scene, Scene::Channel) << "the channel select saw none of it";
  pressKey(SDLK_RETURN);
  ASSERT_EQ(TUT.state, 4);

  // Channel, room, bot and start: the training match begins.
  ASSERT_TRUE(frames([] { return TUT.state == 5; }, 15000)) << "scene " << static_cast<int>(scene);
  EXPECT_EQ(scene, Scene::Match);
  EXPECT_EQ(sentCount("room_create"), 1u);
  EXPECT_EQ(sentCount("room_add_bot"), 1u);
  EXPECT_EQ(sentCount("room_start"), 1u);
  EXPECT_EQ(jsonnum::str(jsonnum::at(room, "room"), "name", ""), "__tutorial");
  ASSERT_TRUE(frames([] { return W.players.size() == 2 && W.grid.size() == 13; }));
  EXPECT_EQ(W.grid[6][6], 2) << "the boxes of row 6";
  EXPECT_EQ(W.grid[6][8], 2);

  // The course's offer was claimed; the server's profile replaced ours.
  ASSERT_TRUE(frames([] { return jsonnum::at(PROF, "tut") == 1; }));

  // The match ends with its result: the completion page and the gift.
  net.send({{"t", "chat"}, {"text", "!tran het 1"}});
  ASSERT_TRUE(frames([] { return TUT.state == 6; }, 10000));
  ASSERT_TRUE(frames([] { return TUT.gift.is_array() && !TUT.gift.empty(); }));
  EXPECT_EQ(toastText, "Quà tân thủ: 3 Kim + 1 Khiên — đã vào túi đồ!");
  EXPECT_EQ(jsonnum::at(PROF, "tutg"), 1);
  platform::advanceTestTicks(1800);
  ASSERT_TRUE(framePass());
  pressKey(SDLK_RETURN);
  EXPECT_EQ(TUT.state, 0);
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_EQ(sentCount("room_leave"), 1u);
  EXPECT_EQ(toastText, "Chào mừng Tân binh! Tạo phòng hoặc Đi tắt để bắt đầu chơi.");
  ASSERT_TRUE(frames([] { return !room.is_object(); }));
}

}  // namespace
