// The login screen against the loopback test server: logins that save the
// session and go on to the channels, the one silent retry in the other
// spelling of the password, guest play and the saved-session resume.
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "app/app.h"
#include "bnet/codec/bnet.h"
#include "common/common.h"
#include "demo/entry/entry.h"
#include "entry_fixture.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "link/link.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/account_dialogs.h"
#include "records/records.h"
#include "screens/entry/entry.h"
#include "support/clicks.h"
#include "support/server_link.h"

namespace {

constexpr uint16_t kLogin = 0x0101;
const char* const kProfile = R"({"username":"An","level":7})";

// Plays the login screen against a ts::Protocol in the same process. The `before` hook can hold a
// login, record its password and answer it from a script; the tests then compare what the screen
// shows with what the server was sent. The hook sleeps while the test goes on drawing frames, so
// what the two share is an atomic or lies behind `mu`.
class LoginTest : public zt::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    ts::ProtocolOptions opts;
    // The channel service is made once, when the lambda is created, and is handed the frames that
    // the script does not answer, including logins once the script has run out.
    opts.before = [this, channelsHook = ts::channelService()](ts::Peer& p, const ts::Frame& f) {
      if (f.opcode == kLogin) {
        // The user name stands before the password in the payload, so it has to be read to get to
        // the password.
        bnet::Reader r = bnet::reader(f.payload);
        std::string user, password;
        bnet::read_str(r, user, 64);
        bnet::read_str(r, password, 64);
        // A held answer waits (at most 3 s) until the test has changed
        // what it changes while the login is under way.
        for (int i = 0; i < 300 && holdAnswer; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The lock is taken after the wait; held through it, it would block script() and
        // triedPasswords() for as long as the answer is held.
        std::lock_guard<std::mutex> hold(mu);
        // Recorded before the script is looked at, so refused and accepted tries both count.
        tried.push_back(password);
        // One code answers one login. With {"BAD_LOGIN"} the first try is refused and the second
        // goes on to the real account check. Returning true keeps that check from answering as
        // well.
        if (!scripted.empty()) {
          std::string code = scripted.front();
          scripted.pop_front();
          p.send(0x0003, ts::wire::error(code));
          return true;
        }
      }
      return channelsHook(p, f);
    };
    proto = std::make_unique<ts::Protocol>(opts);
    // The account's password is the composed spelling, so the plain keys "tieengs" do not match
    // it.
    proto->addAccount("an", "tiếng", kProfile);
    zt::linkTo(*proto);
  }
  void TearDown() override {
    // The link is taken down before proto is destroyed, so the client no longer points at a server
    // object that is gone.
    zt::unlink();
    net.connected = false;
    proto.reset();
    EntryTest::TearDown();
  }
  // The password typed with the Telex keys "tieengs": the field holds the
  // plain keys, the input method composed "tiếng".
  static void typeTelexPassword() {
    loginUserField.text = "an";
    loginPwField.text = "tieengs";
    loginPwField.composedBase = "tieengs";
    loginPwField.composed = "tiếng";
  }
  static void pressLogin() { click(450, 525); }
  // Returns a copy made under the lock, since the hook may append to `tried` meanwhile.
  std::vector<std::string> triedPasswords() {
    std::lock_guard<std::mutex> hold(mu);
    return tried;
  }
  // Replaces what is left of an earlier script instead of adding to it.
  void script(std::initializer_list<const char*> codes) {
    std::lock_guard<std::mutex> hold(mu);
    scripted.assign(codes.begin(), codes.end());
  }

  std::mutex mu;
  std::atomic<bool> holdAnswer{false};
  std::vector<std::string> tried;
  std::deque<std::string> scripted;
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(LoginTest, LoginSavesTheSessionAndReachesTheChannelList) {
  loginUserField.text = "an";
  loginPwField.text = "tiếng";
  pressLogin();
  ASSERT_TRUE(frames([] { return scene == Scene::Channel; })) << toastText;

  EXPECT_TRUE(loggedIn);
  EXPECT_EQ(myName, "An");
  EXPECT_EQ(PROF, json::parse(kProfile));
  ASSERT_FALSE(net.token.empty());
  EXPECT_EQ(zt::readText(sessionPath), net.token) << "the whole file is the token";
  struct stat st {};
  ASSERT_EQ(stat(sessionPath.c_str(), &st), 0);
  // The mask drops the file type bits, which leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600);
  EXPECT_TRUE(loginPwField.text.empty()) << "the password does not outlive the screen";
  EXPECT_TRUE(loginPwField.composed.empty());
  EXPECT_EQ(focusField, nullptr);
  // A single entry: a password that is right the first time is not sent again.
  EXPECT_EQ(triedPasswords(), std::vector<std::string>{"tiếng"});

  // The channel select asks for the list and shows what the server has.
  EXPECT_FALSE(zt::sentOfType("channel_list").empty());
  // The scene changes before the list has arrived, so the list needs a wait of its own.
  ASSERT_TRUE(frames([] { return channels.size() == ts::demoChannels().size(); }));
}

TEST_F(LoginTest, EnterInThePasswordFieldLogsIn) {
  loginUserField.text = "an";
  loginPwField.text = "tiếng";
  setFocus(&loginPwField);
  // The first frame inside frames() takes this Enter and clears it, so it acts once however many
  // frames follow.
  in.enter = true;
  ASSERT_TRUE(frames([] { return scene == Scene::Channel; })) << toastText;
}

TEST_F(LoginTest, CredentialErrorsRetryOnceInTheComposedSpelling) {
  for (const char* code : {"BAD_LOGIN", "BAD_CREDENTIALS", "BAD_PASSWORD"}) {
    SCOPED_TRACE(code);
    // The script refuses the first try alone. The second, "tiếng", reaches the real account and
    // succeeds, which gives the two entries expected in `tried`.
    script({code});
    tried.clear();
    // The round before ended on the channel screen, so the login scene is put back for the next
    // code.
    scene = Scene::Login;
    typeTelexPassword();
    pressLogin();
    // pressLogin() leaves the mouse release waiting in `in`; this frame delivers it.
    frame();
    ASSERT_TRUE(frames([] { return scene == Scene::Channel; }));
    EXPECT_EQ(triedPasswords(), (std::vector<std::string>{"tieengs", "tiếng"}));
    EXPECT_TRUE(toastText.empty()) << "the first failure is silent";
    net.wsClose();
  }
}

// One failed login that must not be retried: the notice, the number of
// tries, and the screen stays.
struct NoRetryCase {
  // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  bool composed;  // the password has a second spelling
  // The server's answers in order, one for each try.
  std::vector<const char*> codes;
  // A plain function pointer, so a lambda given here cannot capture; it works on the globals.
  void (*whileWaiting)();
  size_t tries;
  const char* notice;
};

class LoginNoRetry : public LoginTest, public ::testing::WithParamInterface<NoRetryCase> {};

TEST_P(LoginNoRetry, ShowsTheErrorAndStays) {
  const NoRetryCase& c = GetParam();
  {
    std::lock_guard<std::mutex> hold(mu);
    scripted.assign(c.codes.begin(), c.codes.end());
  }
  typeTelexPassword();
  if (!c.composed) loginPwField.composed.clear();
  // The answer could otherwise come back within the first frame, before
  // the change made while waiting.
  holdAnswer = true;
  pressLogin();
  // Delivers the release that starts the login. The change must come after this frame, when the
  // login is under way, and before holdAnswer is dropped, when the server may answer.
  frame();
  c.whileWaiting();
  holdAnswer = false;
  ASSERT_TRUE(frames([&] { return !toastText.empty(); }));
  EXPECT_EQ(toastText, c.notice);
  EXPECT_EQ(triedPasswords().size(), c.tries);
  EXPECT_EQ(scene, Scene::Login);
  EXPECT_FALSE(loggedIn);
  EXPECT_TRUE(loginAltPassword.empty());
}

// In "renamed" the password has a second spelling, but the user name becomes "an2" while the
// answer is held, so the retry is dropped and one try is counted. In "second" BAD_LOGIN does lead
// to the retry; BAD_PASSWORD then ends it after two tries, and the notice is that of the second
// error.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginNoRetry,
    ::testing::Values(
        NoRetryCase{"plain", false, {"BAD_LOGIN"}, [] {}, 1, "Sai tên đăng nhập hoặc mật khẩu."},
        NoRetryCase{"other", true, {"BANNED_X"}, [] {}, 1, "Lỗi: BANNED_X"},
        NoRetryCase{"renamed", true, {"BAD_LOGIN"}, [] { loginUserField.text = "an2"; }, 1,
                    "Sai tên đăng nhập hoặc mật khẩu."},
        NoRetryCase{"second", true, {"BAD_LOGIN", "BAD_PASSWORD"}, [] {}, 2, "Mật khẩu sai hoặc quá ngắn."}),
    [](const ::testing::TestParamInfo<NoRetryCase>& info) { return std::string(info.param.name); });

// A refusal that comes while the new-account dialog is open is told in the
// dialog's own line, without the retry.
TEST_F(LoginTest, ARefusalUnderTheNewAccountDialogLandsInItsLine) {
  // The Telex password has a second spelling, so a retry would be possible; the single try counted
  // below shows that the open dialog held it back.
  script({"BAD_LOGIN"});
  typeTelexPassword();
  holdAnswer = true;
  pressLogin();
  frame();
  openDialog(Dialog::NewAccount);
  holdAnswer = false;
  ASSERT_TRUE(frames([] { return !regMsg.empty(); }));
  EXPECT_EQ(regMsg, errText("BAD_LOGIN"));
  EXPECT_EQ(regMsgColor.r, kRegProblem.r);
  EXPECT_TRUE(toastText.empty());
  EXPECT_EQ(triedPasswords().size(), 1u);
  EXPECT_TRUE(loginAltPassword.empty());
  // The base TearDown has no line for regMsg, so the test empties it itself.
  regMsg.clear();
}

TEST_F(LoginTest, GuestPlayConnectsWithoutTokenAndKeepsTheSavedSession) {
  zt::writeText(sessionPath, "tok-saved\n");
  net.token = "stale";
  // The boxes start at x = 18 and are 30 apart, so 18 + 60 + 3 = 81 falls 3 pixels into the box
  // with index 2, which is "C02". A release alone must not choose it.
  zt::releaseFrame(18 + 30 * 2 + 3, 50, frame);
  EXPECT_NE(myCid, "C02") << "a character box acts on the press";
  zt::pressFrame(18 + 30 * 2 + 3, 50, frame);  // the third character box
  EXPECT_EQ(myCid, "C02");
  zt::releaseFrame(18 + 30 * 2 + 3, 50, frame);
  click(290, 50);  // "VÀO"
  frame();
  EXPECT_EQ(scene, Scene::Channel);
  EXPECT_FALSE(loggedIn);
  EXPECT_EQ(myName, "Khách");
  EXPECT_TRUE(net.token.empty());
  EXPECT_EQ(zt::readText(sessionPath), "tok-saved\n");
  ASSERT_TRUE(frames([] {
    // The test clock does not follow real time, so it is moved by 100 ticks a frame for whatever
    // waits on it before the list comes.
    if (channels.empty()) platform::advanceTestTicks(100);
    return !channels.empty();
  }));
  bool greeted = false;
  // The default "x" makes a hello without a token field fail: the field must be there and be
  // empty. With several hellos the last one decides.
  for (const json& m : netSentLog)
    if (m.value("t", "") == "hello") greeted = m.value("token", "x").empty();
  EXPECT_TRUE(greeted) << "the hello carries an empty token";
}

TEST_F(LoginTest, GuestBoxesIgnoreClicksUnderADialog) {
  overlayOpen = true;
  // 18 + 150 + 3 = 171 lies in the sixth box, which is not the one already chosen, so a click that
  // got through would change myCid.
  click(18 + 30 * 5 + 3, 50);
  frame();
  EXPECT_EQ(myCid, "C00");
}

TEST_F(LoginTest, SavedSessionResumesOnTheLoginScreenOnly) {
  proto->addToken("tok-e", "an");
  net.token = "tok-e";
  autoLoginJob = net.request("GET", "/api/profile", nullptr);
  // While another scene is shown the answer waits.
  scene = Scene::Channel;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Steps the network alone instead of calling frame(), so no scene runs while the answer comes
  // in. The job must then be done but still held, and the login not yet made.
  while (!autoLoginJob->done && std::chrono::steady_clock::now() < until) {
    networkStep();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(autoLoginJob->done);
  EXPECT_FALSE(loggedIn);
  scene = Scene::Login;
  // One login frame is enough to take the finished job: it is released, the player is logged in
  // and the scene moves on.
  frame();
  EXPECT_FALSE(autoLoginJob);
  EXPECT_TRUE(loggedIn);
  EXPECT_EQ(myName, "An");
  EXPECT_EQ(scene, Scene::Channel);
}

TEST_F(LoginTest, FailedResumeIsDroppedSilently) {
  // The server was never given this token, so the request fails. The job is then dropped and the
  // screen stays on the login.
  net.token = "tok-unknown";
  autoLoginJob = net.request("GET", "/api/profile", nullptr);
  ASSERT_TRUE(frames([] { return !autoLoginJob; }));
  EXPECT_EQ(scene, Scene::Login);
  EXPECT_FALSE(loggedIn);
}

// ---- without the network ---------------------------------------------------

class LoginScreen : public zt::EntryTest {};

TEST_F(LoginScreen, TabAndEnterMoveTheFocus) {
  frame();
  EXPECT_EQ(focusField, &loginUserField) << "the user name field takes the focus";
  // frame() clears the input, so the key has to be set again for each step.
  in.keys = {SDLK_TAB};
  frame();
  EXPECT_EQ(focusField, &loginPwField);
  in.keys = {SDLK_TAB};
  frame();
  EXPECT_EQ(focusField, &loginUserField);
  setFocus(&loginUserField);
  in.enter = true;
  frame();
  EXPECT_EQ(focusField, &loginPwField) << "Enter in the user name goes to the password";
  EXPECT_FALSE(loginJob) << "and does not log in";
}

// The times sit on both sides of two instants. The band shows both before and from 1795194000, and
// goes at 1795280340, which is 86340 s or 23 h 59 min later; the last second with the band is
// 1795280339.
TEST_F(LoginScreen, OpeningNoticeFollowsTheClock) {
  // The notice band lies at (196, 268) with (2, 111, 197) while it shows.
  struct Case {
    int64_t unix;
    bool band;
  } cases[] = {{1795193999, true}, {1795194000, true}, {1795280339, true}, {1795280340, false}};
  for (const Case& c : cases) {
    platform::setTestUnix(c.unix);
    frame();
    // 0xFF026FC5 is opaque (2, 111, 197), as 0x6F is 111 and 0xC5 is 197.
    EXPECT_EQ(pixel(200, 330) == 0xFF026FC5u, c.band) << c.unix;
  }
}

TEST_F(LoginScreen, TheMakersAddressIsAReservedName) {
  frame();
  // Without this flag the test would also pass when no such text had been drawn, since the check
  // in the loop would not run.
  bool shown = false;
  for (const std::string& t : zt::cachedTexts(14, kWhite, true))
    if (t.starts_with("www.")) {
      shown = true;
      EXPECT_TRUE(t.ends_with(".example")) << t;
    }
  EXPECT_TRUE(shown);
}

TEST_F(LoginScreen, ExitOpensTheQuitQuestionAndNewAccountItsDialog) {
  click(540, 525);
  frame();
  EXPECT_EQ(modal, Dialog::QuitAsk);
  closeDialog();
  click(320, 525);
  frame();
  EXPECT_EQ(modal, Dialog::NewAccount);
}

}  // namespace
