// The end of a whole match against the test server's scripted match over
// real TLS on loopback: the result arrives on the lobby link, the result
// banner plays, the result dialog opens 3580 ms later and counts down, and
// five seconds after it the player is back in the room with the profile
// asked for again.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match/hud/result_dialog_internal.h"
#include "match/link_support.h"
#include "modals/modals.h"

namespace {

class MatchResultLink : public zt::DemoMatchLinkTest {
 protected:
  // Frames of the scene and the dialogs with the clock moving 20 ms a
  // frame, the server's events applied between them, until `pred` holds.
  bool playWithDialogs(const std::function<bool()>& pred) {
    for (int round = 0; round < 4; ++round)
      if (zt::pumpUntil([&] {
            at(nowTicks() + 20);
            if (scene == Scene::Match) sceneMatch(0.02f);
            modals();
            return pred();
          }))
        return true;
    return false;
  }
};

TEST_F(MatchResultLink, TheScriptedMatchEndsWithItsResultAndTheWayBackToTheRoom) {
  logIn();

  net.send({{"t", "room_create"}, {"name", "Phòng của An"}, {"mode", "FFA"}, {"cap", 4}});
  ASSERT_TRUE(zt::pumpUntil([] { return scene == Scene::Room && room.is_object(); }));
  net.send({{"t", "room_add_bot"}});
  ASSERT_TRUE(zt::pumpUntil([] { return room["players"].size() == 2; }));
  // The next match ends three seconds in.
  net.send({{"t", "chat"}, {"text", "!tran het 3"}});
  ASSERT_TRUE(zt::pumpUntil([] { return !chatRoom.empty() || !chatLobby.empty(); }));
  net.send({{"t", "room_start"}});
  ASSERT_TRUE(zt::pumpUntil([] { return scene == Scene::Match; }));

  // The result comes on the lobby link: the banner, then the dialog.
  ASSERT_TRUE(playWithDialogs([] { return modal == Dialog::MatchResult; }));
  EXPECT_TRUE(W.over);
  EXPECT_TRUE(startFx >= 2 && startFx <= 5) << startFx;
  EXPECT_EQ(resultShowAt - resultAt, 3580u);
  ASSERT_TRUE(matchResult.is_array());
  ASSERT_EQ(matchResult.size(), 2u);
  EXPECT_EQ(matchResult[0]["pid"], myPid);
  netRequestLog.clear();

  // The dialog shows from +3580 and counts down from 5.
  const uint32_t shows = resultShowAt;
  ASSERT_TRUE(playWithDialogs([&] { return static_cast<int32_t>(nowTicks() - shows) >= 0; }));
  EXPECT_EQ(startFx, -1) << "no banner over the dialog";
  EXPECT_EQ(resultCountdownText(nowTicks() - shows), "Tự về phòng chờ sau 5 giây");
  ASSERT_TRUE(playWithDialogs([&] { return nowTicks() - shows >= 4000; }));
  EXPECT_EQ(modal, Dialog::MatchResult);
  EXPECT_EQ(resultCountdownText(nowTicks() - shows), "Tự về phòng chờ sau 1 giây");

  // Five seconds after it showed: the room, and the profile asked for.
  ASSERT_TRUE(playWithDialogs([] { return scene == Scene::Room; }));
  EXPECT_GE(nowTicks() - shows, 5000u);
  EXPECT_LE(nowTicks() - shows, 5040u);
  EXPECT_EQ(modal, Dialog::None);
  bool asked = false;
  for (const json& r : netRequestLog)
    asked = asked || (r["method"] == "GET" && r["url"].get<std::string>().find("/api/profile") != std::string::npos);
  EXPECT_TRUE(asked);
}

}  // namespace
