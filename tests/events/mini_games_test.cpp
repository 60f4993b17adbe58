// The mini-game openers: the service's replies delivered with their errors,
// the loaders' busy rules, the pet care's refresh timing and the marble
// board's one automatic opening.
#include <gtest/gtest.h>

#include "records/records.h"
#include "events/events.h"
#include "support/lobby_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"

namespace {

class MiniGames : public zt::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    // The care tick sends nothing without both a login and a channel, so the tests start with
    // both.
    loggedIn = true;
    channel = {{"id", "1"}, {"tab", "free"}};
  }
  // The bodies of the mini-game calls started, oldest first.
  std::vector<json> calls() const {
    // The log keeps calls that have been answered, so the counts in the tests only grow.
    std::vector<json> out;
    for (const json& r : netRequestLog)
      if (r["url"] == "/api/gacha") out.push_back(r["body"]);
    return out;
  }
  // Answers the oldest REST call still waiting with `reply`.
  void answer(const json& reply) {
    ASSERT_FALSE(pendingCalls.empty());
    PendingCall c = std::move(pendingCalls.front());
    // The call leaves the list before its callback runs, so a new call started by the callback
    // cannot disturb the one being handled.
    pendingCalls.erase(pendingCalls.begin());
    if (c.callback) c.callback(reply);
  }
};

TEST_F(MiniGames, ReplyDeliversTheGameMemberAndShowsErrors) {
  struct Case {
    const char* name;
    json reply;
    json delivered;
    const char* notice;
  };
  // An error and a state are handled independently: a reply with both shows the notice and still
  // delivers the state. A null under delivered means that the handler is called with null.
  const std::vector<Case> cases{
      {"state only", {{"plant", {{"st", 1}}}}, {{"st", 1}}, ""},
      {"error only", {{"error", "PLANT_NOT_RIPE"}}, nullptr, "Chưa có quả chín — chơi thêm một lúc nữa nhé!"},
      {"error and state", {{"error", "CARE_NO_RICE"}, {"plant", {{"st", 2}}}}, {{"st", 2}},
       "Chưa có cơm — cứ 10 phút online được 1 cơm nhé!"},
      {"unknown code", {{"error", "NOPE_X"}}, nullptr, "Lỗi: NOPE_X"},
      {"code not text", {{"error", 5}}, nullptr, "Lỗi: "},
      {"other game", {{"care", {{"on", true}}}}, nullptr, ""},
      {"not an object", json::array({1}), nullptr, ""},
  };
  for (const Case& c : cases) {
    toastText.clear();
    // This starting value shows that the handler ran even when it was given null.
    json got = "untouched";
    mgApi("plant", {{"op", "harvest"}, {"idx", 1}}, [&](const json& s) { got = s; });
    answer(c.reply);
    EXPECT_EQ(got, c.delivered) << c.name;
    // For a code that is not text, only the start of the notice is fixed.
    if (std::string(c.notice) == "Lỗi: ") {
      EXPECT_EQ(toastText.rfind("Lỗi", 0), 0u) << c.name << " " << toastText;
    } else {
      EXPECT_EQ(toastText, c.notice) << c.name;
    }
    if (*c.notice) {
      EXPECT_EQ(toastUntil, nowTicks() + 3200) << c.name;
    }
  }
  ASSERT_EQ(calls().size(), cases.size());
  // mgApi adds the game's name to the body that the caller passed.
  EXPECT_EQ(calls()[0], json({{"op", "harvest"}, {"idx", 1}, {"game", "plant"}}));
  EXPECT_EQ(netRequestLog.back()["method"], "POST");
}

TEST_F(MiniGames, PlantLoadsAlwaysGoCareAndMarbleOnlyWhenIdle) {
  ptLoad();
  ptLoad();
  crLoad();
  crLoad();
  mbLoad(false);
  mbLoad(false);
  // Plant sends both of its loads, while care and marble each drop the second as busy: 2 + 1 + 1 =
  // 4.
  ASSERT_EQ(calls().size(), 4u);
  EXPECT_EQ(calls()[0], json({{"op", "open"}, {"game", "plant"}}));
  EXPECT_EQ(calls()[2], json({{"op", "open"}, {"game", "care"}}));
  EXPECT_EQ(calls()[3], json({{"op", "open"}, {"game", "marble"}}));
  EXPECT_TRUE(plantGame.busy && careGame.busy && marble.busy);
  // A reply without the game's state still frees the loader.
  answer({{"plant", {{"st", 2}}}});
  // Answers go to the oldest call first, so this error belongs to the second plant load and must
  // not erase the state from the first.
  answer({{"error", "PLANT_OFF"}});
  answer({{"error", "CARE_OFF"}});
  answer({{"error", "MARBLE_OFF"}});
  EXPECT_FALSE(plantGame.busy || careGame.busy || marble.busy);
  EXPECT_EQ(plantGame.state, json({{"st", 2}}));  // an empty reply keeps the state
  // An error counts as loaded too, although no state has been stored.
  EXPECT_TRUE(careGame.loaded && marble.loaded);
  EXPECT_TRUE(careGame.state.is_null());
}

TEST_F(MiniGames, PlantOpenerNeedsALogin) {
  loggedIn = false;
  ptOpen();
  EXPECT_EQ(toastText, "Hãy đăng nhập để trồng cây.");
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(calls().empty());
  loggedIn = true;
  // Rewards left from an earlier visit must be gone when the board opens again.
  plantGame.rewards = json::array({1});
  in.click = true;
  ptOpen();
  EXPECT_EQ(modal, Dialog::EventGame);
  EXPECT_EQ(eventGame, 1);
  EXPECT_TRUE(plantGame.rewards.is_null());
  // The opener uses up the click, so the dialog it has just opened does not receive the same
  // press.
  EXPECT_FALSE(in.click);
  EXPECT_EQ(calls().size(), 1u);
}

TEST_F(MiniGames, CareTickRetriesFirstLoadEveryFiveSecondsThenFollowsTheCountdown) {
  crTick();  // 100 s after start: the first load goes at once
  ASSERT_EQ(calls().size(), 1u);
  answer({{"error", "INTERNAL"}});  // no state: the loaded flag is still set
  EXPECT_TRUE(careGame.loaded);
  crTick();
  EXPECT_EQ(calls().size(), 1u);  // no state object: nothing to count down

  // The first load is made to look untried again, with its last attempt at the current tick, to
  // time the retry. Exactly 5000 ms is not enough; 5001 is.
  careGame.loaded = false;
  careGame.loadTriedAt = nowTicks();
  platform::advanceTestTicks(5000);
  crTick();
  EXPECT_EQ(calls().size(), 1u);
  platform::advanceTestTicks(1);
  crTick();
  ASSERT_EQ(calls().size(), 2u);
  answer({{"care", {{"on", true}, {"left", 2}, {"rice", 3}}}});
  // Only whole seconds are taken off left, so 1999 ms count as 1 and the countdown of 2 has not
  // run out.
  platform::advanceTestTicks(1999);
  crTick();
  EXPECT_EQ(calls().size(), 2u);  // 1 whole second of 2
  // 1999 + 1002 = 3001 ms, which is past the countdown and also past the 3 s that must separate
  // two refreshes.
  platform::advanceTestTicks(1002);  // 3001 ms after the load
  crTick();
  ASSERT_EQ(calls().size(), 3u);
  // A reply that still says 0 is asked again only after 3 s.
  answer({{"care", {{"on", true}, {"left", 0}}}});
  // The countdown is already at 0, so only the 3 s gap holds the next request back, and it must be
  // exceeded, not just reached.
  platform::advanceTestTicks(3000);
  crTick();
  EXPECT_EQ(calls().size(), 3u);
  platform::advanceTestTicks(1);
  crTick();
  ASSERT_EQ(calls().size(), 4u);
  // No "left": the refresh stops.
  answer({{"care", {{"on", true}}}});
  platform::advanceTestTicks(60000);
  crTick();
  EXPECT_EQ(calls().size(), 4u);
  // A countdown beyond any run is never reached.
  crLoad();
  answer({{"care", {{"on", true}, {"left", 1e30}}}});
  // The direct crLoad above was the fifth call, so an unchanged count means that the tick added
  // none.
  platform::advanceTestTicks(60000);
  crTick();
  EXPECT_EQ(calls().size(), 5u);
}

TEST_F(MiniGames, CareTickNeedsLoginAndChannel) {
  // Each half of the condition is tried alone: first a login without a channel, then a channel
  // without a login.
  channel = nullptr;
  crTick();
  loggedIn = false;
  channel = {{"id", "1"}};
  crTick();
  EXPECT_TRUE(calls().empty());
}

TEST_F(MiniGames, CarePopupStartsOnceOnTheFirstRunningState) {
  crLoad();
  // A state that is not running does not use up the popup, so the next one can still start it.
  answer({{"care", {{"on", false}}}});
  EXPECT_EQ(carePopupAt, 0u);
  crLoad();
  answer({{"care", {{"on", true}}}});
  EXPECT_EQ(carePopupAt, nowTicks());
  // Putting the time back to 0 by hand lets a second start be seen; another running state must
  // leave it there.
  carePopupAt = 0;
  crLoad();
  answer({{"care", {{"on", true}}}});
  EXPECT_EQ(carePopupAt, 0u);
}

TEST_F(MiniGames, MarbleOpensTheBoardOnlyOnTheFirstReplyInAQuietLobby) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    json state;
    bool popup;
    bool opens;
  };
  const std::vector<Case> cases{
      {"quiet lobby", [] {}, {{"on", true}, {"pos", 7}}, true, true},
      {"asked without popup", [] {}, {{"on", true}}, false, false},
      {"nopop", [] {}, {{"on", true}, {"nopop", true}}, true, false},
      {"event off", [] {}, {{"on", false}}, true, false},
      {"dialog open", [] { openDialog(Dialog::PlayHelp); }, {{"on", true}}, true, false},
      {"panel open", [] { openPanel(Panel::Rankings); }, {{"on", true}}, true, false},
      {"outside the lobby", [] { scene = Scene::Room; }, {{"on", true}}, true, false},
  };
  for (const Case& c : cases) {
    // A fresh record clears popped, so each row gets its own first reply.
    marble = MarbleState{};
    closeDialog();
    closePanel();
    eventGame = 0;
    scene = Scene::Lobby;
    c.arrange();
    // The empty list is a marker: opening the board turns it to null, and a reply that opens
    // nothing leaves it alone.
    marble.gotList = json::array();
    mbLoad(c.popup);
    answer({{"marble", c.state}});
    EXPECT_EQ(modal == Dialog::EventGame && eventGame == 3, c.opens) << c.name;
    EXPECT_EQ(marble.gotList.is_null(), c.opens) << c.name;
    EXPECT_EQ(marble.state, c.state) << c.name;
    // Whatever the first reply did, later ones never open the board.
    EXPECT_TRUE(marble.popped) << c.name;
    closeDialog();
    closePanel();
    eventGame = 0;
    scene = Scene::Lobby;
    // The lobby is quiet again and the popup is asked for, so popped alone keeps the board shut.
    mbLoad(true);
    answer({{"marble", {{"on", true}}}});
    EXPECT_EQ(modal, Dialog::None) << c.name;
  }
}

TEST_F(MiniGames, MarbleKeepsThePositionWhileARollPlays) {
  mbLoad(false);
  answer({{"marble", {{"pos", 4}}}});
  EXPECT_EQ(marble.pos, 4);
  // While a roll plays, the walk owns the position, so the server's 9 is ignored and 4 stays.
  marble.phase = 2;
  mbLoad(false);
  answer({{"marble", {{"pos", 9}}}});
  EXPECT_EQ(marble.pos, 4);
  marble.phase = 0;
  mbLoad(false);
  // When idle, a state without pos puts the horse on 0 and does not keep the old cell.
  answer({{"marble", json::object()}});
  EXPECT_EQ(marble.pos, 0);
  // The server's number saturates instead of wrapping.
  struct Case {
    json pos;
    int32_t expect;
  };
  // Fractions are cut, so 6.9 gives 6, and text is not parsed, so "3" gives 0.
  const Case cases[] = {{5000000000LL, INT32_MAX}, {1e30, INT32_MAX}, {-1e30, INT32_MIN}, {6.9, 6}, {"3", 0}};
  for (const Case& c : cases) {
    mbLoad(false);
    answer({{"marble", {{"pos", c.pos}}}});
    EXPECT_EQ(marble.pos, c.expect) << c.pos.dump();
  }
}

TEST_F(MiniGames, CatArtOnlyForTheExactType) {
  // The addresses are compared, so the very same art record must come back. The dog is the
  // fallback for a missing type, another spelling or a value that is not text.
  EXPECT_EQ(&crSkin(), &CARE_DOG);
  careGame.state = {{"type", "cat"}};
  EXPECT_EQ(&crSkin(), &CARE_CAT);
  careGame.state = {{"type", "Cat"}};
  EXPECT_EQ(&crSkin(), &CARE_DOG);
  careGame.state = {{"type", 1}};
  EXPECT_EQ(&crSkin(), &CARE_DOG);
  EXPECT_STREQ(CARE_DOG.lobbyButton, CARE_DOG.roomButton);
  EXPECT_STREQ(CARE_CAT.coupon, "V/TakeCareOfEvent/TakeCareOf_Coupon_Cat");
}

}  // namespace
