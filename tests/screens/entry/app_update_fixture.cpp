/*
 * Turns everything the application update would touch outside the process, namely the temporary
 * folder, the browser and the shell, towards the test's own folder and two recording vectors.
 * SetUp puts this in place and TearDown takes it away before the base fixture goes down. In
 * between, frame() runs one tick and one banner draw, and clickAt() and ticksUntil() are built on
 * it.
 */
#include "app_update_fixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "net/http.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"

namespace zt {

void AppUpdateTest::SetUp() {
  UpdateTest::SetUp();
  scene = Scene::Lobby;
  appUpdRequested = true;  // tests of the check itself clear it
  tmp = home / "tmp";
  std::filesystem::create_directories(tmp);
  if (const char* t = std::getenv("TMPDIR")) {
    outerTmp = t;
    hadOuterTmp = true;
  }
  setenv("TMPDIR", tmp.c_str(), 1);
  platform::setOpenUrlHook([this](const std::string& url) { opened.push_back(url); });
  platform::setShellCommandHook([this](const std::string& cmd) {
    commands.push_back(cmd);
    return commandResult;
  });
}

void AppUpdateTest::TearDown() {
  // The job is a global that outlives the fixture, and a test may end with a download still under
  // way.
  releaseDownload(appUpdDlJob);
  platform::setOpenUrlHook(nullptr);
  platform::setShellCommandHook(nullptr);
  if (hadOuterTmp)
    setenv("TMPDIR", outerTmp.c_str(), 1);
  else
    unsetenv("TMPDIR");
  UpdateTest::TearDown();
}

void AppUpdateTest::offerImage(const std::string& image, const std::string& version) {
  if (!server) serve();
  server->file("/dl/img.dmg", image);
  std::filesystem::create_directories(tmp / "Apps" / "Zindra.app");
  ASSERT_TRUE(appUpdTakeManifest(
      {{"version", version}, {"url", server->url("/dl/img.dmg")}, {"sha256", sha256Hex(image)}}));
  // Set after the manifest is taken, so these values hold whatever accepting it leaves there.
  appUpdAppPath = (tmp / "Apps" / "Zindra.app").string();
  appUpdCanInstall = true;  // this system has no bundle of its own to replace
}

void AppUpdateTest::frame() {
  ::renderer = canvas;
  appUpdTick();
  drawAppUpdateBanner();
  // The input is global too; a click left set would press again in the next frame.
  in.click = in.leftPressed = false;
}

void AppUpdateTest::clickAt(int x, int y) {
  in.x = x;
  in.y = y;
  in.click = true;
  frame();
}

bool AppUpdateTest::ticksUntil(const std::function<bool()>& done, int maxMs) {
  // The limit is real time because the loopback transfer runs in real time, while the test clock
  // moves 16 ms per frame.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    frame();
    platform::advanceTestTicks(16);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

int AppUpdateTest::requestsFor(const std::string& path) {
  int n = 0;
  for (const auto& r : server->requests())
    if (r.target == path) ++n;
  return n;
}

}  // namespace zt
