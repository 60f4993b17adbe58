// The whole client, headless, against the loopback test server: start-up
// resumes a saved session through the login screen, the frame loop greets
// the server, keeps the link alive, applies the server's pushes and brings
// a dropped link back.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string_view>
#include <thread>

#include "app/app.h"
#include "bnet/codec/bnet.h"
#include "common/common.h"
#include "community/community.h"
#include "demo/entry/entry.h"
#include "frames/frames.h"
#include "gfx/gfx.h"
#include "link/link.h"
#include "mkpack/mkpack.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "screens/entry/entry.h"
#include "support/calls.h"
#include "support/canvas.h"
#include "support/client_frame.h"
#include "support/fixture.h"
#include "support/server_link.h"
#include "ui/ui.h"

namespace {

constexpr uint16_t kPing = 0x0004;
constexpr uint16_t kTestRequest = 0x0F00;
const char* const kProfile = R"({"username":"An","level":7,"gold":1200})";

// The server pushes `n` world chat lines, "dòng 0" onwards.
void pushChatLines(ts::Peer& p, int n) {
  bnet::ChatItemRec item;
  item.scope = "world";
  item.name = "Lan";
  item.pid = "p7";
  item.ts = 1;
  for (int i = 0; i < n; ++i) {
    item.text = "dòng " + std::to_string(i);
    p.send(0x020A, ts::write_chat_line(item));
  }
}

class ClientE2E : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(serve());  // straight to the login screen
    proto->addAccount("an", "secret1", kProfile);
  }
  // Runs frames (the test clock stands still) until `pred` holds; false
  // after `ms` milliseconds of real time.
  bool frames(const std::function<bool()>& pred, int ms = 5000) {
    return zt::framesUntil(pred, ms);
  }
  size_t framesOf(uint16_t opcode) { return proto->framesOf(opcode).size(); }
  static std::vector<json> hellosSent() {
    std::vector<json> out;
    for (const json& m : netSentLog)
      if (m.value("t", "") == "hello") out.push_back(m);
    return out;
  }

};

TEST_F(ClientE2E, SavedSessionResumesThenADroppedLinkComesBackAfterGrowingDelays) {
  proto->addToken("tok-e2e", "an");
  zt::writeText(settingsDir() / "session.txt", "tok-e2e\n");
  ASSERT_EQ(startUp(), -1);
  ASSERT_EQ(scene, Scene::Login);
  ASSERT_TRUE(autoLoginJob);
  startFrameLoop();

  // The resume is answered, the link comes up and the hello carries a
  // session token (the log keeps it hidden; the server sees it below).
  ASSERT_TRUE(frames([] { return loggedIn && !hellosSent().empty(); }));
  EXPECT_EQ(proto->logins(), 1);
  EXPECT_EQ(myName, "An");
  ASSERT_FALSE(net.token.empty());
  EXPECT_EQ(hellosSent().back()["token"], "(hidden)");
  EXPECT_NE(linkUpAt, 0u);
  EXPECT_TRUE(net.connected);

  // The login screen took the resume and went on to the channel select,
  // which asked for the channel list and shows it.
  EXPECT_EQ(scene, Scene::Channel);
  ASSERT_TRUE(frames([] { return channels.size() == ts::demoChannels().size(); }));

  // A later profile answer replaces the whole profile.
  PROF["stale"] = true;
  apiRequest("GET", "/api/profile", nullptr, {});
  ASSERT_TRUE(frames([] { return !PROF.contains("stale"); }));
  EXPECT_EQ(PROF, json::parse(kProfile));

  // The keep-alive goes out every 15 s of the client's clock.
  ASSERT_TRUE(proto->waitFor([&] { return framesOf(kPing) >= 1; }));
  size_t pings = framesOf(kPing);
  platform::advanceTestTicks(15000);
  ASSERT_TRUE(frames([&] { return framesOf(kPing) > pings; }));

  // The server drops the link and refuses every new one for a while.
  proto->refuseConnections(true);
  proto->dropLobby();
  ASSERT_TRUE(frames([] { return reconnecting; }));
  EXPECT_EQ(scene, Scene::Channel) << "the channel select stays while the link comes back";
  for (uint32_t delay : {1000u, 2000u, 4000u, 8000u, 16000u, 30000u, 30000u}) {
    ASSERT_NE(retryAt, 0u);
    EXPECT_EQ(retryAt - nowTicks(), delay);
    platform::advanceTestTicks(delay - 1);
    ASSERT_TRUE(framePass());
    EXPECT_NE(retryAt, 0u) << "not yet due";
    platform::advanceTestTicks(1);
    ASSERT_TRUE(framePass());
    // The attempt fails and comes back as the next loss.
    ASSERT_TRUE(frames([] { return retryAt != 0; })) << delay;
    EXPECT_TRUE(reconnecting);
  }

  // Once the server takes connections again the next attempt succeeds.
  proto->refuseConnections(false);
  size_t hellos = hellosSent().size();
  const std::string token = net.token;
  platform::advanceTestTicks(retryAt - nowTicks());
  ASSERT_TRUE(frames([] { return !reconnecting; }));
  EXPECT_EQ(toastText, "Đã nối lại máy chủ.");
  ASSERT_TRUE(frames([&] { return hellosSent().size() > hellos; }));
  // The session goes on: the new link resumes it with the token the server
  // handed out with the first resume.
  ASSERT_TRUE(proto->waitFor([&] { return framesOf(0x0103) >= 2; }));
  EXPECT_NE(proto->framesOf(0x0103).back().payload.find(token), std::string::npos);
  EXPECT_EQ(retryAt, 0u);
}

// A room update that arrives just before the link drops belongs to the
// closed session: the loss closes the room, and neither that frame nor the
// reconnect puts the player back into it.
TEST_F(ClientE2E, ARoomUpdateQueuedBeforeALossDoesNotReopenTheClosedRoom) {
  proto->addToken("tok-e2e", "an");
  zt::writeText(settingsDir() / "session.txt", "tok-e2e\n");
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(frames([] { return loggedIn && !hellosSent().empty() && scene == Scene::Channel; }));

  bnet::RoomUpdateRec u;
  u.rev = 1;
  u.room.code = "R0042";
  u.room.name = "Phòng Gió Nam";
  u.room.cap = 4;
  u.room.host = "p-an";
  u.players.push_back({});
  u.players[0].id = "p-an";
  u.players[0].name = "An";
  proto->toLobby(0x0306, ts::write_room_update(u));
  ASSERT_TRUE(frames([] { return scene == Scene::Room && room.is_object(); }));

  // The next update and the drop reach the client before its next frame.
  u.rev = 2;
  u.players.push_back({});
  u.players[1].id = "p-mai";
  u.players[1].name = "Mai";
  proto->toLobby(0x0306, ts::write_room_update(u));
  proto->dropLobby();
  ASSERT_TRUE(proto->waitFor([] { return net.linkLost.load(); }));
  ASSERT_TRUE(framePass());
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_TRUE(room.is_null());
  EXPECT_EQ(toastText, "Mất kết nối — phòng đã đóng, bạn đã về sảnh.");

  // The link comes back; the player stays in the lobby.
  ASSERT_NE(retryAt, 0u);
  platform::advanceTestTicks(retryAt - nowTicks());
  ASSERT_TRUE(frames([] { return !reconnecting; }));
  ASSERT_TRUE(framePass());
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_TRUE(room.is_null());
}

// The server's reasons for ending a session or a room, each sent just before
// it closes the link: both reach the client before its next frame, and the
// player reads the server's words once the loss has been handled.
class LastWordsE2E : public ClientE2E {
 protected:
  LastWordsE2E() {
    // While `holdReplies` is set a request waits for an answer that never
    // comes; a profile asked while `kickBehindProfile` is set is answered
    // behind a frame's worth of chat lines and a kick out of the room.
    opts.onRequest = [this](uint16_t opcode, uint32_t, std::string_view) {
      ts::Reply r;
      r.body = "{\"ok\":true,\"op\":" + std::to_string(opcode) + "}";
      r.hold = holdReplies.load();
      return r;
    };
    opts.before = [this, channels = ts::channelService()](ts::Peer& p, const ts::Frame& f) {
      if (f.opcode == bnet::op::ProfileAsk && kickBehindProfile.exchange(false)) {
        pushChatLines(p, 400);
        p.send(0x030D, kickWhy());
      }
      return channels(p, f);
    };
  }
  void SetUp() override {
    ClientE2E::SetUp();
    proto->addToken("tok-e2e", "an");
    zt::writeText(settingsDir() / "session.txt", "tok-e2e\n");
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    ASSERT_TRUE(frames([] { return loggedIn && !hellosSent().empty() && scene == Scene::Channel; }));
  }
  void enterRoom() {
    proto->toLobby(0x0306, ts::write_room_update(update));
    ASSERT_TRUE(frames([] { return scene == Scene::Room && room.is_object(); }));
  }
  // The frame that sees the loss, once the close has reached the client.
  void dropThenFrame() {
    proto->dropLobby();
    ASSERT_TRUE(proto->waitFor([] { return net.linkLost.load(); }));
    ASSERT_TRUE(framePass());
  }
  static std::string errorFrame(const std::string& code, const std::string& msg) {
    return ts::wire::error(code, msg);
  }
  // A kick by the room's host: the payload of 0x030D with no reason.
  static std::string kickWhy() {
    std::string why;
    bnet::put_str(why, "", 32);
    return why;
  }
  // A logged-out player stays on the login screen: no kick queued by the
  // closed session takes them anywhere, and no reconnect says hello for
  // them, however long the clock runs.
  void staysLoggedOut() {
    const size_t hellos = hellosSent().size(), serverHellos = proto->hellos().size();
    for (int i = 0; i < 3; ++i) {
      platform::advanceTestTicks(31000);
      ASSERT_TRUE(framePass());
      EXPECT_EQ(scene, Scene::Login) << i;
    }
    EXPECT_FALSE(loggedIn);
    EXPECT_EQ(retryAt, 0u);
    EXPECT_FALSE(reconnecting);
    EXPECT_EQ(hellosSent().size(), hellos) << "a hello for a guest went out";
    EXPECT_EQ(proto->hellos().size(), serverHellos) << "the client connected again";
    EXPECT_EQ(zt::readText(settingsDir() / "session.txt"), "");
  }

  std::atomic<bool> holdReplies{false};
  std::atomic<bool> kickBehindProfile{false};

  bnet::RoomUpdateRec update = [] {
    bnet::RoomUpdateRec u;
    u.rev = 1;
    u.room.code = "R0042";
    u.room.name = "Phòng Gió Nam";
    u.room.cap = 4;
    u.room.host = "p-mai";
    u.players.resize(2);
    u.players[0].id = "p-mai";
    u.players[0].name = "Mai";
    u.players[1].id = "p-an";
    u.players[1].name = "An";
    return u;
  }();
};

TEST_F(LastWordsE2E, MaintenanceIsReadOverTheLossAndItsRetries) {
  const char* const said = "Máy chủ đang bảo trì — hẹn bạn 30 phút nữa.";
  proto->refuseConnections(true);
  proto->toLobby(0x0003, errorFrame("MAINTENANCE", said));
  ASSERT_NO_FATAL_FAILURE(dropThenFrame());
  EXPECT_TRUE(reconnecting);
  EXPECT_EQ(toastText, said);
  // The first retry fails as well; the words stay while they last.
  platform::advanceTestTicks(retryAt - nowTicks());
  ASSERT_TRUE(framePass());
  ASSERT_TRUE(frames([] { return retryAt != 0; }));
  EXPECT_EQ(toastText, said);
}

// Words the frame loop took a frame before the close are not covered by the
// loss notice either.
TEST_F(LastWordsE2E, WordsReadAFrameBeforeTheCloseStayOverTheLoss) {
  const char* const said = "Máy chủ quá tải — mời bạn quay lại sau ít phút.";
  proto->toLobby(0x0003, errorFrame("SERVER_FULL", said));
  ASSERT_TRUE(frames([&] { return toastText == said; }));
  ASSERT_FALSE(reconnecting);
  ASSERT_NO_FATAL_FAILURE(dropThenFrame());
  EXPECT_TRUE(reconnecting);
  EXPECT_EQ(toastText, said);
}

// A ban in a room: the update queued before it still does not reopen the
// room, and the server's words replace the room's loss notice.
TEST_F(LastWordsE2E, ABanInARoomIsReadAndTheRoomStaysClosed) {
  const char* const said = "Tài khoản của bạn bị khóa 7 ngày vì gian lận.";
  ASSERT_NO_FATAL_FAILURE(enterRoom());
  update.rev = 2;
  proto->toLobby(0x0306, ts::write_room_update(update));
  proto->toLobby(0x0003, errorFrame("BANNED", said));
  ASSERT_NO_FATAL_FAILURE(dropThenFrame());
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_TRUE(room.is_null());
  EXPECT_EQ(toastText, said);
  EXPECT_GT(static_cast<int32_t>(toastUntil - nowTicks()), 3200) << "a server's own text stays longer";
}

TEST_F(LastWordsE2E, AKickJustBeforeTheCloseIsReadInTheLobby) {
  ASSERT_NO_FATAL_FAILURE(enterRoom());
  proto->toLobby(0x030D, kickWhy());
  ASSERT_NO_FATAL_FAILURE(dropThenFrame());
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_TRUE(room.is_null());
  EXPECT_EQ(toastText, "Bạn bị chủ phòng đuổi.");
  // The link comes back at the first retry, before the kick's words end:
  // the banner going away says so, and the words keep the line.
  const uint32_t wordsUntil = toastUntil;
  platform::advanceTestTicks(retryAt - nowTicks());
  ASSERT_TRUE(frames([] { return !reconnecting; }));
  EXPECT_EQ(toastText, "Bạn bị chủ phòng đuổi.");
  EXPECT_EQ(toastUntil, wordsUntil);
}

// The server bans the account, says why and closes; the next resume is
// refused with "BANNED" and `refusalWords`. The player ends on the login
// screen reading the ban, never "logged in elsewhere".
class BanE2E : public LastWordsE2E {
 protected:
  static constexpr const char* kSaid = "Tài khoản của bạn bị khóa 7 ngày vì gian lận.";
  void banThenRefuse(const std::string& refusalWords) {
    proto->ban("an", refusalWords);
    proto->toLobby(0x0003, errorFrame("BANNED", kSaid));
    ASSERT_NO_FATAL_FAILURE(dropThenFrame());
    ASSERT_TRUE(frames([&] { return toastText == kSaid; }));
    platform::advanceTestTicks(retryAt - nowTicks());
    ASSERT_TRUE(frames([] { return scene == Scene::Login; }));
    EXPECT_FALSE(loggedIn);
    EXPECT_EQ(zt::readText(settingsDir() / "session.txt"), "");
    EXPECT_FALSE(reconnecting);
  }
};

TEST_F(BanE2E, TheRefusalsOwnWordsAreRead) {
  const char* const refusal = "Tài khoản bị khóa đến hết ngày 12/01.";
  ASSERT_NO_FATAL_FAILURE(banThenRefuse(refusal));
  EXPECT_EQ(toastText, refusal);
  EXPECT_GT(static_cast<int32_t>(toastUntil - nowTicks()), 3200) << "a server's own text stays longer";
}

TEST_F(BanE2E, ARefusalWithoutWordsLeavesTheWordsOfTheClose) {
  ASSERT_NO_FATAL_FAILURE(banThenRefuse(""));
  EXPECT_EQ(toastText, kSaid);
}

TEST_F(LastWordsE2E, LoggedInElsewhereStillEndsOnTheLoginScreen) {
  proto->toLobby(0x0003, errorFrame("SESSION_ELSEWHERE", ""));
  ASSERT_NO_FATAL_FAILURE(dropThenFrame());
  ASSERT_TRUE(framePass());
  EXPECT_EQ(scene, Scene::Login);
  EXPECT_FALSE(loggedIn);
  EXPECT_EQ(toastText, "Tài khoản vừa đăng nhập ở nơi khác — bạn đã bị đăng xuất.");
  EXPECT_EQ(zt::readText(settingsDir() / "session.txt"), "");
  EXPECT_FALSE(reconnecting);
  EXPECT_EQ(retryAt, 0u);
}

// The server logs the account out because it logged in elsewhere, then
// kicks it out of its room and closes: the kick belongs to the session the
// logout ended.
TEST_F(LastWordsE2E, AKickBehindLoggedInElsewhereLeavesThePlayerOnTheLoginScreen) {
  ASSERT_NO_FATAL_FAILURE(enterRoom());
  proto->toLobby(0x0003, errorFrame("SESSION_ELSEWHERE", ""));
  proto->toLobby(0x030D, kickWhy());
  ASSERT_NO_FATAL_FAILURE(dropThenFrame());
  EXPECT_EQ(scene, Scene::Login);
  ASSERT_NO_FATAL_FAILURE(staysLoggedOut());
  EXPECT_EQ(toastText, "Tài khoản vừa đăng nhập ở nơi khác — bạn đã bị đăng xuất.");
}

// A kick still queued when the player logs out, behind more events than a
// frame takes, goes with the session the player ended.
TEST_F(LastWordsE2E, AKickQueuedAtALogOutLeavesThePlayerOnTheLoginScreen) {
  pressKey(SDLK_F10);
  ASSERT_EQ(modal, Dialog::Options);
  kickBehindProfile = true;
  auto asked = net.request("GET", "/api/profile", nullptr);
  ASSERT_TRUE(proto->waitFor([&] { return asked->done.load(); }));
  ASSERT_FALSE(kickBehindProfile) << "the server answered without the kick";
  mouseTo(420, 345, true);  // "Đăng xuất"
  ASSERT_EQ(scene, Scene::Login);
  ASSERT_NO_FATAL_FAILURE(staysLoggedOut());
}

// Another player's profile is still being asked for when the server says it
// goes down for maintenance and closes: the failed request's notice does
// not cover the server's words.
TEST_F(LastWordsE2E, ARequestTheCloseFailsLeavesTheMaintenanceWords) {
  const char* const said = "Máy chủ đang bảo trì — hẹn bạn 30 phút nữa.";
  holdReplies = true;
  showPlayer("Mai");
  ASSERT_EQ(pendingCalls.size(), 1u);
  proto->toLobby(0x0003, errorFrame("MAINTENANCE", said));
  ASSERT_NO_FATAL_FAILURE(dropThenFrame());
  EXPECT_TRUE(pendingCalls.empty()) << "the request was not failed by the close";
  EXPECT_NE(panel, Panel::Profile) << "the failed request's answer closes the profile";
  EXPECT_EQ(toastText, said);
  EXPECT_GT(static_cast<int32_t>(toastUntil - nowTicks()), 3200) << "a server's own text stays longer";
}

// A server that finds the client too old says so in its hello and closes at
// once; whichever frame sees the words and the close, every attempt shows
// them. The attempts are many because the order in which the two reach the
// frame loop varies from run to run.
TEST_F(LastWordsE2E, TooOldOnEveryReconnectIsAlwaysRead) {
  proto->refuseTooOld(true);
  ASSERT_NO_FATAL_FAILURE(dropThenFrame());
  for (int attempt = 0; attempt < 12; ++attempt) {
    toastText.clear();
    endReasonText.clear();
    size_t hellos = proto->hellos().size();
    platform::advanceTestTicks(retryAt - nowTicks());
    ASSERT_TRUE(framePass());
    ASSERT_EQ(retryAt, 0u);
    ASSERT_TRUE(frames([&] { return retryAt != 0 && proto->hellos().size() > hellos; })) << attempt;
    // The words may still be queued behind the loss: one more frame takes them.
    ASSERT_TRUE(framePass());
    EXPECT_EQ(toastText, "Lỗi: APP_TOO_OLD") << attempt;
    EXPECT_EQ(scene, Scene::Channel);
  }
}

// The same server met at the password login: the login the close fails
// does not cover the words. The order in which the words, the close and the
// failed login reach the frames varies, hence the many attempts.
TEST_F(ClientE2E, TooOldAtThePasswordLoginIsAlwaysRead) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(framePass());
  ASSERT_EQ(scene, Scene::Login);
  proto->refuseTooOld(true);
  typeText("an");
  pressKey(SDLK_TAB);
  typeText("secret1");
  for (int attempt = 0; attempt < 20; ++attempt) {
    // The last attempt's words have gone from the notice line.
    platform::advanceTestTicks(7000);
    toastText.clear();
    const size_t hellos = proto->hellos().size();
    netRequestLog.clear();
    pressKey(SDLK_RETURN);
    // The press sent a login. On a slow machine the whole of it (the link,
    // the hello, the close, the failed login) may pass within that frame.
    ASSERT_EQ(netRequestLog.size(), 1u) << attempt;
    EXPECT_EQ(netRequestLog.back()["url"], "/api/login") << attempt;
    ASSERT_TRUE(frames([&] { return !loginJob && proto->hellos().size() > hellos; })) << attempt;
    // The words may still be queued behind the failed login: one more frame takes them.
    ASSERT_TRUE(framePass());
    EXPECT_EQ(toastText, "Lỗi: APP_TOO_OLD") << attempt;
    EXPECT_GT(static_cast<int32_t>(toastUntil - nowTicks()), 0) << attempt;
    EXPECT_EQ(scene, Scene::Login);
  }
}

// A server that says in its hello that the client is too old, and goes on.
class TooOldE2E : public ClientE2E {
 protected:
  TooOldE2E() { opts.tooOld = true; }
};

// Start-up resumes a saved session the server no longer knows, over a link
// whose hello says the client is too old: the player fills in the account
// and presses the login button, before the server's words reach the screen
// or once they show, and either way the press is a login the server gets.
TEST_F(TooOldE2E, ALoginPressedWhileTheStartupLinkIsRefusedStartsALogin) {
  for (const bool afterTheWords : {false, true}) {
    SCOPED_TRACE(afterTheWords ? "pressed once the words show" : "pressed at once");
    zt::writeText(settingsDir() / "session.txt", "tok-stale\n");
    toastText.clear();
    const size_t logins = proto->framesOf(0x0101).size();
    ASSERT_EQ(startUp(), -1);
    ASSERT_EQ(scene, Scene::Login);
    startFrameLoop();
    ASSERT_TRUE(framePass());
    if (afterTheWords) {
      ASSERT_TRUE(frames([] { return toastText == "Lỗi: APP_TOO_OLD"; }));
    }
    loginUserField.text = "an";
    loginPwField.text = "secret1";
    clickSlow(430, 525);  // "Đăng nhập"
    for (int pass = 0; pass < 2000 && proto->framesOf(0x0101).size() == logins; ++pass) ASSERT_TRUE(framePass());
    const std::vector<ts::Frame> sent = proto->framesOf(0x0101);
    ASSERT_GT(sent.size(), logins) << "no login in 2,000 frames; the notice says " << toastText;
    EXPECT_NE(sent.back().payload.find("secret1"), std::string::npos);
    ASSERT_TRUE(frames([] { return loggedIn && scene == Scene::Channel; }));
    // The next round starts from a client that has just started.
    endSession();
    autoLoginJob.reset();
    zt::endClientRun();
  }
}

// A test request makes the server push 1000 chat lines before it answers,
// so the answer proves they are all queued on the client.
class FloodE2E : public ClientE2E {
 protected:
  FloodE2E() {
    opts.before = [](ts::Peer& p, const ts::Frame& f) {
    if (f.opcode != kTestRequest) return false;
    pushChatLines(p, 1000);
    return false;
    };
  }
};

TEST_F(FloodE2E, PushesAreAppliedFourHundredPerFrame) {
  net.bnet->setRestTranslator(
      [](const std::string&, const std::string&, const json&, uint32_t id, std::string& out) {
        std::string b;
        bnet::put_fixed(b, id);
        out = bnet::make_frame(kTestRequest, b);
        return true;
      });
  auto login = net.request("POST", "/api/login", {{"username", "an"}, {"password", "secret1"}});
  // Wait for the login and for the answer to the first keep-alive, so that
  // nothing else is queued; the clock stands still, so no other ping leaves.
  bool ponged = false;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!ponged && std::chrono::steady_clock::now() < until) {
    json ev;
    while (net.poll(ev)) ponged = ponged || ev.value("t", "") == "pong";
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(login->done);
  ASSERT_TRUE(ponged);

  auto flood = net.request("GET", "/api/flood", nullptr);
  until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!flood->done && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(flood->done);

  scene = Scene::Lobby;
  networkStep();
  networkStep();
  int left = 0;
  json ev;
  while (net.poll(ev)) {
    EXPECT_EQ(ev.value("t", ""), "chat");
    ++left;
  }
  EXPECT_EQ(left, 200);
  ASSERT_FALSE(chatLobby.empty());
  EXPECT_EQ(chatLobby.back().text, "dòng 799");
}

}  // namespace
