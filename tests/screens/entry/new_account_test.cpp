// The new-account dialog over the login screen against the loopback test
// server: the name check says taken or free, the rules of names and
// passwords, and a registration that logs in or lands its refusal in the
// dialog's own line.
#include <atomic>
#include <chrono>
#include <thread>

#include "app/app.h"
#include "common/common.h"
#include "entry_fixture.h"
#include "input/input.h"
#include "link/link.h"
#include "modals/modals.h"
#include "net/net.h"
#include "profile/account_dialogs.h"
#include "records/records.h"
#include "screens/entry/entry.h"
#include "support/server_link.h"

namespace {

constexpr uint16_t kNameCheck = 0x0107;

// Opens the dialog in SetUp, so each test starts with it on screen and the login name already
// taken over. The tests fill the registration fields directly, press the buttons and read regMsg.
// The server's hook counts and can hold name checks, but returns false, so the protocol itself
// gives the answer.
class NewAccount : public zt::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    ts::ProtocolOptions opts;
    opts.before = [this](ts::Peer&, const ts::Frame& f) {
      if (f.opcode == kNameCheck) {
        ++checks;
        // Holds for at most 300 × 10 ms = 3 s, so a test that fails early cannot block the server
        // for good.
        for (int i = 0; i < 300 && holdCheck; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      return false;
    };
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("demo", "demo1234");
    zt::linkTo(*proto);
    // Set before the button is pressed, because the dialog takes its first name from this field:
    // "Bảo_Anh!" arrives as "Bao_Anh", the accent folded and the "!" dropped.
    loginUserField.text = "Bảo_Anh!";
    click(330, 525);  // the new-account button
    dialogFrame();
  }
  void TearDown() override {
    // Ends a hold first, so the hook is not still waiting when the server is taken down.
    holdCheck = false;
    zt::unlink();
    net.connected = false;
    proto.reset();
    // The base TearDown does not name the registration state, so it is reset here before the call
    // to it.
    regUserField = regPwField = regPw2Field = TextField{};
    regMsg.clear();
    regCheckedName.clear();
    nameCheckJob.reset();
    EntryTest::TearDown();
  }
  // One frame of the login screen with its dialogs over it.
  static void dialogFrame() {
    // The scene and the dialogs read the same input, which is why it is cleared only after
    // modals() has run.
    networkStep();
    if (scene == Scene::Login) sceneLogin();
    modals();
    in = InputSnapshot{};
  }
  // Takes the place of frames(), which would not run the dialogs. It gives up after 5 s of real
  // time.
  static bool dialogFrames(const std::function<bool()>& pred) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
      dialogFrame();
      if (pred()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  static void pressCheck() {
    // click() sends the press through frame(), which does not call modals(). The dialog therefore
    // meets the button in the dialogFrame() below, which carries the release.
    click(540, 233);
    dialogFrame();
  }
  static void pressOk() {
    click(340, 418);
    dialogFrame();
  }
  // Counts requests as the client makes them, so an entry refused by the dialog itself leaves the
  // count at 0.
  static size_t registrations() {
    size_t n = 0;
    for (const json& c : netRequestLog) n += c.value("url", std::string()) == "/api/register";
    return n;
  }

  std::atomic<int> checks{0};
  std::atomic<bool> holdCheck{false};
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(NewAccount, OpensWithTheLoginNameFoldedAndEmptyMaskedPasswords) {
  EXPECT_EQ(modal, Dialog::NewAccount);
  EXPECT_EQ(regUserField.text, "Bao_Anh");
  EXPECT_EQ(focusField, &regUserField);
  EXPECT_TRUE(regPwField.password && regPw2Field.password);
  EXPECT_EQ(regPwField.maxLen, 12u);
  EXPECT_EQ(regUserField.maxLen, 16u);
}

// The length limits are tried on both sides: 16 characters pass and 17 fail, and two are too few.
// "ăbc" has three letters and still fails, because "ă" is not a plain letter.
TEST_F(NewAccount, NameRules) {
  const struct {
    const char* name;
    bool valid;
  } cases[] = {{"abcdefghijklmnop", true}, {"abcdefghijklmnopq", false}, {"ab", false},
               {"a_b", true},              {"ăbc", false},               {"a b", false}};
  for (const auto& c : cases) EXPECT_EQ(regNameValid(c.name), c.valid) << c.name;
  regUserField.text = "ab";
  pressCheck();
  EXPECT_EQ(regMsg, "Tên 3–16 ký tự: chữ, số, dấu _.");
  // The name is refused before a request is made, so the server has seen no check.
  EXPECT_EQ(checks, 0);
}

TEST_F(NewAccount, TheCheckSaysTakenOrFreeAndTypingDropsIt) {
  regUserField.text = "demo";
  pressCheck();
  ASSERT_TRUE(dialogFrames([] { return !nameCheckJob; }));
  EXPECT_EQ(regMsg, "Tên \"demo\" đã có người đăng ký.");
  EXPECT_EQ(regMsgColor.g, kRegProblem.g);

  // One frame after the name changes, the verdict on the old name must be gone, or it would seem
  // to speak of the new one.
  regUserField.text = "maytrang9";
  dialogFrame();
  EXPECT_TRUE(regMsg.empty()) << "the name changed since the check";
  pressCheck();
  ASSERT_TRUE(dialogFrames([] { return !nameCheckJob; }));
  EXPECT_EQ(regMsg, "Tên \"maytrang9\" chưa có ai dùng — đăng ký được.");
  EXPECT_EQ(regMsgColor.g, kRegFree.g);

  regUserField.text = "maytrang";
  dialogFrame();
  EXPECT_TRUE(regMsg.empty());
  EXPECT_TRUE(regCheckedName.empty());
}

TEST_F(NewAccount, TwoQuickPressesSendOneCheck) {
  // Keeps the first check open while the second press comes. Without the hold the first answer
  // could arrive in between, and a second check would then be in order.
  holdCheck = true;
  regUserField.text = "suongmai";
  pressCheck();
  EXPECT_EQ(regMsg, "Đang kiểm tra…");
  pressCheck();
  holdCheck = false;
  ASSERT_TRUE(dialogFrames([] { return !nameCheckJob; }));
  EXPECT_EQ(checks, 1);
}

// "ơươăâ" is five letters in ten bytes: a byte count would let it through the 6–12 rule, a letter
// count refuses it. The third pair has six letters on each side, so the length passes and the
// mismatch is what refuses it.
TEST_F(NewAccount, PasswordsCountLettersAndMustMatch) {
  regUserField.text = "hoaxuan";
  const struct {
    const char* pw;
    const char* again;
    const char* msg;
  } refused[] = {{"ơươăâ", "ơươăâ", "Mật khẩu 6–12 ký tự."},
                 {"", "", "Mật khẩu 6–12 ký tự."},
                 {"ơươăâê", "ơươăâe", "Hai lần nhập mật khẩu không khớp."}};
  for (const auto& c : refused) {
    regPwField.text = c.pw;
    regPw2Field.text = c.again;
    pressOk();
    EXPECT_EQ(regMsg, c.msg) << c.pw;
  }
  EXPECT_EQ(registrations(), 0u);
  regPwField.text = regPw2Field.text = "ơươăâê";  // six letters, twelve bytes
  pressOk();
  EXPECT_EQ(registrations(), 1u);
}

TEST_F(NewAccount, RegisteringLogsInThroughTheLoginRequest) {
  // Stands for a second spelling left from an earlier login. Registering must drop it, so that it
  // cannot be tried for the new account.
  loginAltPassword = "stale";
  regUserField.text = "hoaxuan";
  regPwField.text = regPw2Field.text = "xuan2024";
  pressOk();
  EXPECT_EQ(loginUserField.text, "hoaxuan");
  EXPECT_TRUE(loginAltPassword.empty());
  // The registration runs as the login job, so its answer takes the same way to the channel screen
  // as a login.
  ASSERT_TRUE(loginJob);
  EXPECT_EQ(registrations(), 1u);
  ASSERT_TRUE(dialogFrames([] { return scene == Scene::Channel; })) << regMsg;
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(loggedIn);
  EXPECT_TRUE(regPwField.text.empty() && regPw2Field.text.empty());
  EXPECT_TRUE(proto->hasAccount("hoaxuan"));
}

TEST_F(NewAccount, ATakenNameLandsInTheDialogInRed) {
  // SetUp registered "demo" on the server, so the refusal comes from there and not from the
  // dialog's own rules.
  regUserField.text = "demo";
  regPwField.text = regPw2Field.text = "khac1234";
  pressOk();
  ASSERT_TRUE(dialogFrames([] { return !regMsg.empty(); }));
  EXPECT_EQ(regMsg, errText("USERNAME_TAKEN"));
  EXPECT_EQ(regMsgColor.r, kRegProblem.r);
  EXPECT_EQ(regMsgColor.g, kRegProblem.g);
  EXPECT_EQ(modal, Dialog::NewAccount);
  EXPECT_EQ(scene, Scene::Login);
}

TEST_F(NewAccount, CancelForgetsThePasswordsAndReturnsToTheLoginName) {
  // Passwords and message are filled first so that the clearing on cancel can be seen.
  regPwField.text = regPw2Field.text = "bimat123";
  regMsg = "x";
  in.escape = true;
  dialogFrame();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(regPwField.text.empty() && regPw2Field.text.empty() && regMsg.empty());
  EXPECT_EQ(focusField, &loginUserField);
}

}  // namespace
