// Fixture of the application update's tests: the data updater's fixture
// (canvas, loopback web host, test clock) with the check taken out of the
// updater scene, TMPDIR pointed at the test's own folder, and the browser
// and the shell command caught by hooks.
#pragma once
#include <string>
#include <vector>

#include "update_fixture.h"

namespace zt {

class AppUpdateTest : public UpdateTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Serves `image` at "/dl/img.dmg" and an accepted announcement of
  // `version` for it, installable in place from a fake bundle.
  void offerImage(const std::string& image, const std::string& version = "3.0.1");
  // One frame: the tick, then the panel (when it shows) at the mouse.
  void frame();
  // Clicks (x, y) in the next frame.
  void clickAt(int x, int y);
  // Frames until `done`; false after `maxMs` of real time.
  bool ticksUntil(const std::function<bool()>& done, int maxMs = 10000);
  // Requests the web server got for `path`.
  int requestsFor(const std::string& path);

  std::filesystem::path tmp;  // TMPDIR of the test
  std::string outerTmp;
  bool hadOuterTmp = false;
  std::vector<std::string> opened;    // addresses handed to the browser
  std::vector<std::string> commands;  // command lines handed to the shell
  int commandResult = 0;
};

}  // namespace zt
