// The end of a whole match against the test server's scripted match over
// real TLS on loopback: the result arrives on the lobby link, the result
// banner plays, the result dialog opens 3580 ms later and counts down, and
// five seconds after it the player is back in the room with the profile
// asked for again.
#include <gtest/gtest.h>

#include "demo_match.h"
#include "demo_rooms.h"
#include "dispatch/match_events.h"
#include "match/match_scene.h"
#include "match/result_dialog_internal.h"
#include "match_support.h"
#include "modals/modals.h"
#include "protocol.h"
#include "support/server_link.h"

namespace {

class MatchResultLink : public zt::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    ts::ProtocolOptions opts;
    match = ts::addDemoMatch(opts, [this] { return proto ? proto->port() : 0; });
    ts::addDemoRooms(
        opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [this](int peer) { return proto ? proto->idOf(peer) : std::string(); },
        [this](std::function<void(ts::Peer&)> step) { proto->server().post(std::move(step)); }, match);
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"an","level":3})");
    zt::linkTo(*proto);
    myPid.clear();
    scene = 2;
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    match.reset();
    MatchTest::TearDown();
  }
  // Frames of the scene and the dialogs with the clock moving 20 ms a
  // frame, the server's events applied between them, until `pred` holds.
  bool play(const std::function<bool()>& pred) {
    for (int round = 0; round < 4; ++round)
      if (zt::pumpUntil([&] {
            at(nowTicks() + 20);
            if (scene == 4) sceneMatch(0.02f);
            modals();
            return pred();
          }))
        return true;
    return false;
  }

  std::shared_ptr<ts::DemoMatch> match;
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(MatchResultLink, TheScriptedMatchEndsWithItsResultAndTheWayBackToTheRoom) {
  loggedIn = true;
  myName = "an";
  auto job = zt::logInCall("an", "secret1");
  ASSERT_TRUE(job->done.load());
  ASSERT_EQ(job->status, 200) << job->result.dump();
  PROF = job->result["profile"];
  net.send({{"t", "hello"}, {"token", net.token}, {"name", myName}, {"cid", myCid}});
  ASSERT_TRUE(zt::pumpUntil([] { return !myPid.empty(); }));

  net.send({{"t", "room_create"}, {"name", "Phòng của An"}, {"mode", "FFA"}, {"cap", 4}});
  ASSERT_TRUE(zt::pumpUntil([] { return scene == 3 && room.is_object(); }));
  net.send({{"t", "room_add_bot"}});
  ASSERT_TRUE(zt::pumpUntil([] { return room["players"].size() == 2; }));
  // The next match ends three seconds in.
  net.send({{"t", "chat"}, {"text", "!tran het 3"}});
  ASSERT_TRUE(zt::pumpUntil([] { return !chatRoom.empty() || !chatLobby.empty(); }));
  net.send({{"t", "room_start"}});
  ASSERT_TRUE(zt::pumpUntil([] { return scene == 4; }));

  // The result comes on the lobby link: the banner, then the dialog.
  ASSERT_TRUE(play([] { return modal == 10; }));
  EXPECT_TRUE(W.over);
  EXPECT_TRUE(startFx >= 2 && startFx <= 5) << startFx;
  EXPECT_EQ(resultShowAt - resultAt, 3580u);
  ASSERT_TRUE(matchResult.is_array());
  ASSERT_EQ(matchResult.size(), 2u);
  EXPECT_EQ(matchResult[0]["pid"], myPid);
  netRequestLog.clear();

  // The dialog shows from +3580 and counts down from 5.
  const uint32_t shows = resultShowAt;
  ASSERT_TRUE(play([&] { return static_cast<int32_t>(nowTicks() - shows) >= 0; }));
  EXPECT_EQ(startFx, -1) << "no banner over the dialog";
  EXPECT_EQ(resultCountdownText(nowTicks() - shows), "Tự về phòng chờ sau 5 giây");
  ASSERT_TRUE(play([&] { return nowTicks() - shows >= 4000; }));
  EXPECT_EQ(modal, 10);
  EXPECT_EQ(resultCountdownText(nowTicks() - shows), "Tự về phòng chờ sau 1 giây");

  // Five seconds after it showed: the room, and the profile asked for.
  ASSERT_TRUE(play([] { return scene == 3; }));
  EXPECT_GE(nowTicks() - shows, 5000u);
  EXPECT_LE(nowTicks() - shows, 5040u);
  EXPECT_EQ(modal, 0);
  bool asked = false;
  for (const json& r : netRequestLog)
    asked = asked || (r["method"] == "GET" && r["url"].get<std::string>().find("/api/profile") != std::string::npos);
  EXPECT_TRUE(asked);
}

}  // namespace
