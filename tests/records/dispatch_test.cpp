// The dispatcher's routing and the session-level events.
#include <gtest/gtest.h>

#include <filesystem>

#include "dispatch_support.h"
#include "gfx/gfx.h"
#include "modals/modals.h"
#include "plaza/plaza.h"
#include "common/common.h"
#include "app/app.h"

namespace {

using zt::sentOfType;

// Sends events through handle and checks which handler they reach and what the session events do
// to the profile, room, scene, dialogs, toast and sent messages. The fixture sets the clock to
// 100000 and empties netSentLog before each test, so a deadline can be written as nowTicks() plus
// a duration and a sent message belongs to the test itself. Table tests run all their rows on the
// same globals, so a row has to set or clear whatever it looks at.
class HandleTest : public zt::DispatchTest {};

TEST_F(HandleTest, PlazaTypesLeaveBeforeAnyOtherTest) {
  // What the plaza handler leaves behind when a message reached it.
  auto plazaTouched = [] {
    // One trace for each kind of plaza message in the table: the square chat line, the fishing
    // rank, the box, the failed catch and the info toast.
    return !SQS.chat.empty() || fishing.rank.is_object() || fishing.box.is_object() || fishing.failAt != 0 ||
           toastText == "Ở bến";
  };
  struct Case {
    json ev;
    bool toPlaza;
  };
  // The false rows are near misses: prefixes cut one letter short, a prefix that is not at the
  // start, and chat lines whose scope is room or absent. Chat is routed by its scope, since its
  // type alone does not tell.
  const Case cases[] = {
      {{{"t", "sq_info"}, {"text", "Ở bến"}}, true},
      {{{"t", "fish"}, {"k", "fail"}}, true},
      {{{"t", "fish_rank"}, {"month", "202511"}}, true},
      {{{"t", "fish_box"}, {"box", json::array()}}, true},
      {{{"t", "chat"}, {"scope", "square"}, {"from", "An"}, {"text", "hi"}}, true},
      {{{"t", "sq"}, {"text", "Ở bến"}}, false},
      {{{"t", "fis"}, {"k", "fail"}}, false},
      {{{"t", "xsq_info"}, {"text", "Ở bến"}}, false},
      {{{"t", "chat"}, {"scope", "room"}, {"from", "An"}, {"text", "hi"}}, false},
      {{{"t", "chat"}, {"from", "An"}, {"text", "hi"}}, false},
  };
  SQS.joined = true;  // in the plaza, where its messages count
  for (const Case& c : cases) {
    // Without this reset, a trace left by an earlier row would make a later message look as if it
    // had reached the plaza.
    SQS.chat.clear();
    fishReset();
    toastText.clear();
    handle(c.ev);
    EXPECT_EQ(plazaTouched(), c.toPlaza) << c.ev.dump();
  }
  // The square chat went to the plaza only; the room and lobby lines were applied.
  ASSERT_EQ(chatRoom.size(), 1u);
  ASSERT_EQ(chatLobby.size(), 1u);
}

TEST_F(HandleTest, UnknownOrMissingTypesChangeNothing) {
  scene = Scene::Lobby;
  openDialog(Dialog::Report);
  // Room, profile, scene and dialog all get content first, so that a handler run by mistake would
  // have something to change.
  room = {{"room", {{"code", "R1"}}}};
  PROF = {{"level", 4}};
  // Types have to match exactly: other letter case, a trailing blank, a shortened or lengthened
  // name, and the type under another key are all ignored.
  for (const json& ev : {json::object(), json{{"t", ""}}, json{{"t", "HELLO_OK"}}, json{{"t", "hello_ok "}},
                         json{{"t", "kick"}}, json{{"t", "room"}}, json{{"t", "errors"}}, json{{"x", "error"}}}) {
    handle(ev);
  }
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_EQ(modal, Dialog::Report);
  EXPECT_EQ(room, (json{{"room", {{"code", "R1"}}}}));
  EXPECT_EQ(PROF, (json{{"level", 4}}));
  EXPECT_TRUE(chatLobby.empty());
  EXPECT_TRUE(toastText.empty());
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(HandleTest, MalformedEventThrowsAndTheHandleGuardLogsIt) {
  // The log has to be set up before the guard writes to it, because the last check reads crash.txt
  // back.
  setupLogs();
  // What the frame loop's "handle" guard does with each event.
  auto guarded = [](const json& ev) {
    try {
      handle(ev);
      return false;
    } catch (const std::exception& e) {
      logCaught("handle", e);
      return true;
    }
  };
  // A type that is not a string throws, and so does an event that is an array and has no members
  // to look up.
  EXPECT_TRUE(guarded(json{{"t", 5}}));
  EXPECT_TRUE(guarded(json::array({"t", "pong"})));
  // A member of the wrong type ends the handler where it is read; what
  // came before stays applied.
  room = {{"code", "R1"}};
  EXPECT_TRUE(guarded(json{{"t", "kicked"}, {"why", 3}}));
  // The room was already emptied when reading the numeric why threw.
  EXPECT_TRUE(room.is_null());
  // A wrong type does not throw everywhere: a pong whose c is a string is simply ignored.
  EXPECT_FALSE(guarded(json{{"t", "pong"}, {"c", "soon"}}));

  std::string log = zt::readText(settingsDir() / "crash.txt");
  EXPECT_NE(log.find("(đã bỏ qua) handle: "), std::string::npos) << log;
}

TEST_F(HandleTest, HelloOkMergesTheProfileOfALoggedInPlayerOnly) {
  struct Case {
    bool loggedIn;
    json profBefore;
    json evProfile;
    json profAfter;
  };
  // New keys win and the others stay: a:1, b:2 merged with b:3, c:4 gives a:1, b:3, c:4. A null
  // profile becomes the one sent, a value that is not an object is ignored, and a guest's profile
  // is left as it was.
  const Case cases[] = {
      {true, {{"a", 1}, {"b", 2}}, {{"b", 3}, {"c", 4}}, {{"a", 1}, {"b", 3}, {"c", 4}}},
      {true, nullptr, {{"c", 4}}, {{"c", 4}}},
      {true, {{"a", 1}}, "not an object", {{"a", 1}}},
      {false, {{"a", 1}}, {{"a", 9}, {"c", 4}}, {{"a", 1}}},
      {false, nullptr, {{"c", 4}}, nullptr},
  };
  for (const Case& c : cases) {
    loggedIn = c.loggedIn;
    PROF = c.profBefore;
    handle({{"t", "hello_ok"}, {"id", "p7"}, {"profile", c.evProfile}});
    EXPECT_EQ(PROF, c.profAfter) << c.evProfile.dump();
    // The id is taken in every row, for guests too and when the profile is unusable.
    EXPECT_EQ(myPid, "p7");
  }
}

TEST_F(HandleTest, HelloOkJoinsTheRememberedChannelAgain) {
  struct Case {
    json channel;
    Scene scene;
    json joinId;  // null: no channel_join
    bool asksList;
  };
  // Two separate decisions: a remembered channel causes the join, with its id sent back in its own
  // type, and the channel screen causes the request for the list. The second row does both, the
  // last one neither.
  const Case cases[] = {
      {{{"id", 12}, {"tab", "free"}, {"name", "Kênh 1"}}, Scene::Lobby, 12, false},
      {{{"id", "c3"}, {"tab", "rpg"}, {"name", "X"}}, Scene::Channel, "c3", true},
      {nullptr, Scene::Channel, nullptr, true},
      {nullptr, Scene::Login, nullptr, false},
  };
  for (const Case& c : cases) {
    netSentLog.clear();
    channel = c.channel;
    scene = c.scene;
    handle({{"t", "hello_ok"}});
    auto joins = sentOfType("channel_join");
    if (c.joinId.is_null()) {
      EXPECT_TRUE(joins.empty());
    } else {
      ASSERT_EQ(joins.size(), 1u);
      EXPECT_EQ(joins[0], (json{{"t", "channel_join"}, {"id", c.joinId}}));
    }
    EXPECT_EQ(sentOfType("channel_list").size(), c.asksList ? 1u : 0u);
    // These events carry no id, so the player's id falls back to empty.
    EXPECT_EQ(myPid, "");
  }
}

TEST_F(HandleTest, ProfilePushReplacesTheProfileWholeAndIsAlwaysSeen) {
  loggedIn = true;
  PROF = {{"a", 1}, {"b", 2}};
  handle({{"t", "profile"}, {"profile", {{"b", 3}}}});
  // Unlike the merge on hello_ok, the key a is gone here.
  EXPECT_EQ(PROF, (json{{"b", 3}}));
  EXPECT_TRUE(profileSeen);

  profileSeen = false;
  handle({{"t", "profile"}, {"profile", 5}});
  EXPECT_EQ(PROF, (json{{"b", 3}}));
  // profileSeen is set even though the profile itself was refused, so it tells that a push
  // arrived, not that it was applied.
  EXPECT_TRUE(profileSeen);

  profileSeen = false;
  loggedIn = false;
  handle({{"t", "profile"}, {"profile", {{"c", 1}}}});
  EXPECT_EQ(PROF, (json{{"b", 3}}));
  EXPECT_TRUE(profileSeen);
}

TEST_F(HandleTest, PongSmoothsTheRoundTripAndIgnoresStalls) {
  // 0.08 is only the starting value. While pingValid is false it has no weight, so the first good
  // sample of 0.1 replaces it instead of being blended with it.
  EXPECT_DOUBLE_EQ(ping, 0.08);
  EXPECT_FALSE(pingValid);
  struct Step {
    json c;
    uint32_t now;
    double ping;
    bool valid;
  };
  // The first measurement is taken whole, later ones weigh a fifth.
  const Step steps[] = {
      {"100000", 100100, 0.08, false},   // "c" as a string: ignored
      {97500, 100000, 0.08, false},      // 2.5 s: a stall, ignored
      {98000, 100000, 0.08, false},      // exactly 2 s: ignored too
      {99900, 100000, 0.1, true},        // first sample
      {99600.0, 100000, 0.16, true},     // float "c": 0.4 × 0.2 + 0.1 × 0.8
      {97000, 100000, 0.16, true},       // 3 s after a valid one: still ignored
      {100500u, 100000, 0.128, true},    // "c" in the future: at least 0
  };
  // The steps depend on their order, since each one starts from the ping the last one left. The
  // final step counts as a trip of 0 and gives 0.16 × 0.8 = 0.128. In unsigned 32-bit arithmetic
  // 100000 - 100500 would wrap to a huge number, so the lower bound matters.
  for (const Step& s : steps) {
    platform::setTestTicks(s.now);
    handle({{"t", "pong"}, {"c", s.c}});
    EXPECT_NEAR(ping, s.ping, 1e-9) << s.c.dump();
    EXPECT_EQ(pingValid, s.valid) << s.c.dump();
  }
  // A pong without c leaves the average alone.
  handle({{"t", "pong"}});
  EXPECT_NEAR(ping, 0.128, 1e-9);
}

TEST_F(HandleTest, KickedLeavesTheRoomForTheLobbyWithItsReason) {
  struct Case {
    json why;
    const char* text;
  };
  const Case cases[] = {
      {"BAN_REFLECT", "Người đó có thẻ Phản kick — bạn bị đá ra khỏi phòng!"},
      {"HOST", "Bạn bị chủ phòng đuổi."},
      {nullptr, "Bạn bị chủ phòng đuổi."},
  };
  for (const Case& c : cases) {
    scene = Scene::Room;
    room = {{"room", {{"code", "R9"}}}};
    json ev = {{"t", "kicked"}};
    // The null row sends no why at all, and it reads the same as HOST.
    if (!c.why.is_null()) ev["why"] = c.why;
    handle(ev);
    EXPECT_TRUE(room.is_null());
    EXPECT_EQ(toastText, c.text);
    EXPECT_EQ(toastUntil, nowTicks() + 3200);
    EXPECT_EQ(scene, Scene::Lobby);
  }
}

TEST_F(HandleTest, LeftEmptiesTheRoomButKeepsTheScene) {
  scene = Scene::Room;
  room = {{"room", {{"code", "R9"}}}};
  chatPush(chatRoom, zt::chatLine("An", "hi"));
  handle({{"t", "left"}});
  EXPECT_TRUE(room.is_null());
  EXPECT_TRUE(chatRoom.empty());
  // Only the room and its chat are emptied. A kick, by contrast, also moves the player to the
  // lobby.
  EXPECT_EQ(scene, Scene::Room);
}

TEST_F(HandleTest, SessionElsewhereLogsOutToTheLoginScreen) {
  namespace fs = std::filesystem;
  // The path points into the fixture's home folder, so the handler empties this file.
  sessionPath = (home / "session.txt").string();
  zt::writeText(sessionPath, "secret-token");
  net.token = "secret-token";
  net.connected = true;
  loggedIn = true;
  channel = {{"id", 1}, {"tab", "free"}, {"name", "A"}};
  room = {{"room", {{"code", "R1"}}}};
  // A match with a dialog, a panel and a pending join open is a state with much to undo, so the
  // checks below cover more than a logout from the lobby would.
  scene = Scene::Match;
  openDialog(Dialog::MatchResult);
  openPanel(Panel::Quests);
  pendingJoinCode = "R1";

  handle({{"t", "error"}, {"code", "SESSION_ELSEWHERE"}, {"msg", "Đăng nhập nơi khác"}});

  EXPECT_TRUE(fs::exists(sessionPath));
  // The session file is emptied, not removed, and must not be readable by other users.
  EXPECT_EQ(zt::readText(sessionPath), "");
  EXPECT_EQ(fs::status(sessionPath).permissions() & fs::perms::others_read, fs::perms::none);
  EXPECT_TRUE(net.token.empty());
  EXPECT_FALSE(net.connected);
  EXPECT_FALSE(loggedIn);
  EXPECT_TRUE(channel.is_null());
  EXPECT_TRUE(room.is_null());
  EXPECT_EQ(scene, Scene::Login);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(panel, Panel::None);
  EXPECT_EQ(gfx.musicName, "StageLogin");
  // The server's own msg is not shown for this code; the fixed text takes its place.
  EXPECT_EQ(toastText, "Tài khoản vừa đăng nhập ở nơi khác — bạn đã bị đăng xuất.");
  EXPECT_EQ(toastUntil, nowTicks() + 3200);
  // Nothing else runs: the pending join stays, and no leave action sent anything.
  EXPECT_EQ(pendingJoinCode, "R1");
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(HandleTest, BadPasswordReopensThePromptForTheLastJoin) {
  pendingJoinCode = "R042";
  roomCodeField.text = "wrong";
  practiceAfterJoin = true;
  handle({{"t", "error"}, {"code", "BAD_PASSWORD"}});
  // The code moves from the pending join to the prompt, and the text typed before is cleared so
  // that the field opens empty.
  EXPECT_EQ(joinCode, "R042");
  EXPECT_TRUE(pendingJoinCode.empty());
  EXPECT_TRUE(roomCodeField.text.empty());
  EXPECT_EQ(modal, Dialog::RoomPassword);
  EXPECT_TRUE(toastText.empty());
  // The practice wish outlives a wrong password, while an ordinary error, as further down, drops
  // it.
  EXPECT_TRUE(practiceAfterJoin);

  // Without a pending join it is an ordinary error.
  closeDialog();
  // The first error used up the pending join, so the same code now takes the ordinary path. The
  // value "keep" shows that joinCode is not written there.
  joinCode = "keep";
  handle({{"t", "error"}, {"code", "BAD_PASSWORD"}});
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(joinCode, "keep");
  EXPECT_EQ(toastText, errText("BAD_PASSWORD"));
  EXPECT_FALSE(practiceAfterJoin);
}

TEST_F(HandleTest, OtherErrorsShowTheServerTextOrTheCodeText) {
  struct Case {
    json ev;
    std::string text;
    uint32_t ms;
  };
  // In these rows a Vietnamese msg is shown as sent, while an English one or a number gives way to
  // the text for the code. A code that is itself a Vietnamese sentence is shown as it stands, and
  // an unknown one gets a prefix. The time is 3200 or 6000 ticks, and RPG_NO_HERO gets the longer
  // one even without a msg.
  const Case cases[] = {
      {{{"code", "ROOM_FULL"}, {"msg", "Room is full"}}, errText("ROOM_FULL"), 3200},
      {{{"code", "ROOM_FULL"}, {"msg", "Phòng đã đầy người"}}, "Phòng đã đầy người", 6000},
      {{{"code", "ROOM_FULL"}, {"msg", 7}}, errText("ROOM_FULL"), 3200},
      {{{"code", "ROOM_FULL"}}, errText("ROOM_FULL"), 3200},
      {{{"code", "RPG_NO_HERO"}}, errText("RPG_NO_HERO"), 6000},
      {{{"code", "Không đủ vàng"}}, "Không đủ vàng", 6000},
      {{{"code", "NOT_A_CODE_WE_KNOW"}}, "Lỗi: NOT_A_CODE_WE_KNOW", 3200},
      {json::object(), errText(""), 3200},
  };
  for (const Case& c : cases) {
    json ev = c.ev;
    ev["t"] = "error";
    // Both are set anew for each row because the handler clears them; otherwise only the first row
    // would test the clearing.
    pendingJoinCode = "R7";
    practiceAfterJoin = true;
    handle(ev);
    EXPECT_EQ(toastText, c.text) << ev.dump();
    EXPECT_EQ(toastUntil, nowTicks() + c.ms) << ev.dump();
    EXPECT_TRUE(pendingJoinCode.empty());
    EXPECT_FALSE(practiceAfterJoin);
  }
}

}  // namespace
