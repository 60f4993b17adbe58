/*
 * Builds a headless entry screen for a test and takes it down again. SetUp opens the software
 * canvas, pins the test clock, writes the demo packs and loads gfx from them; TearDown resets the
 * globals the screens share, so a login, dialog or toast does not reach the next test. In between,
 * a test fills the global `in` and calls frame(), which steps the network, runs the login or
 * channel scene and clears the input. click() and frames() are built on frame().
 */
#include "entry_fixture.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "records/records.h"
#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "input/input.h"
#include "common/common.h"
#include "support/canvas.h"
#include "support/clicks.h"
#include "app/app.h"

namespace zt {

void EntryTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(board.open()) << SDL_GetError();
  surface = board.surface;
  soft = board.renderer;
  canvasRect = {0, 0, 800, 600};
  // A month after the opening: no opening notice, saved sessions resume.
  platform::setTestTicks(100000);
  platform::setTestUnix(kServerOpensAt + 30 * 86400);
  in = InputSnapshot{};
  std::filesystem::create_directories(settingsDir());
  // create_directories leaves the mode to the umask, so the owner-only mode is set explicitly.
  chmod(settingsDir().c_str(), 0700);
  sessionPath = (settingsDir() / "session.txt").string();
  ASSERT_TRUE(zt::writeDemoPacks(dataDir()));
  ASSERT_TRUE(gfx.init(soft, dataDir().string() + "/taffo.dat"));
  netSentLog.clear();
  netRequestLog.clear();
  scene = Scene::Login;
}

void EntryTest::TearDown() {
  if (SDL_IsTextInputActive()) SDL_StopTextInput();
  board.close();
  surface = nullptr;
  soft = nullptr;

  scene = Scene::Login;
  closeDialog();
  overlayOpen = clickTaken = false;
  setFocus(nullptr);
  imeRectOwner = nullptr;
  loginUserField = TextField{};
  loginPwField = TextField{};
  // A fresh TextField does not carry these flags over, so they are set again after the reset.
  loginPwField.password = true;
  loginUserField.userName = true;
  loginJob.reset();
  autoLoginJob.reset();
  loginAltPassword.clear();
  loginSentUser.clear();
  loggedIn = false;
  myName = "Khách";
  myCid = "C00";
  PROF = nullptr;
  net.token.clear();
  channels = json::array();
  channel = nullptr;
  chTab = "free";
  rpgChannel = false;
  hcMode = false;
  modeSwitchAt = channelListAt = 0;
  channelPage.clear();
  toastText.clear();
  toastUntil = 0;
  blockedNames.clear();
  pendingCalls.clear();
  netSentLog.clear();
  netRequestLog.clear();
  in = InputSnapshot{};
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void EntryTest::click(int x, int y) {
  in = InputSnapshot{};
  pressFrame(x, y, frame);
  releaseInput(x, y);
}

void EntryTest::frame() {
  networkStep();
  if (scene == Scene::Login) sceneLogin();
  // A second `if` and not an `else`: when sceneLogin() switches to the channels, the channel
  // screen runs in the same frame.
  if (scene == Scene::Channel) sceneChannel();
  in = InputSnapshot{};
}

bool EntryTest::frames(const std::function<bool()>& pred, int ms) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    // The frame comes before the deadline test, so even ms = 0 gives one frame and one look at
    // `pred`.
    frame();
    if (pred()) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

uint32_t EntryTest::pixel(int x, int y) { return zt::readPixel(soft, x, y); }

std::vector<json> sentOfType(const std::string& t) {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

}  // namespace zt
