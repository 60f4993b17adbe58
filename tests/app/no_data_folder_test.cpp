// Start-up when SDL gives no data folder: the client runs without logs,
// settings or a saved session, and touches no folder at all (the paths it
// would build without one lead into the root and the working folder).
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/app.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> envOf(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

void restoreEnv(const char* name, const std::optional<std::string>& v) {
  if (v) setenv(name, v->c_str(), 1);
  else unsetenv(name);
}

class NoDataFolderTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    savedHome = envOf("HOME");
    oldCwd = fs::current_path();
    // Relative paths would land here.
    cwd = home / "cwd";
    fs::create_directories(cwd);
    fs::current_path(cwd);
    platform::setFileAccessHook([this](const std::string& p) { touched.push_back(p); });
    platform::setTestUnix(kServerOpensAt + 100);  // a saved token would be used
    // Entries created, removed or renamed in the root folder while the
    // client starts (only visible where the run may write there).
    watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch >= 0) inotify_add_watch(watch, "/", IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO);
  }
  void TearDown() override {
    if (watch >= 0) close(watch);
    platform::setFileAccessHook(nullptr);
    zt::endClientRun();
    fs::current_path(oldCwd);
    restoreEnv("HOME", savedHome);
    net.token.clear();
    DataDirTest::TearDown();
  }
  std::vector<std::string> rootChanges() {
    std::vector<std::string> names;
    if (watch < 0) return names;
    alignas(inotify_event) char buf[4096];
    ssize_t n;
    while ((n = read(watch, buf, sizeof buf)) > 0) {
      for (char* p = buf; p < buf + n;) {
        auto* e = reinterpret_cast<inotify_event*>(p);
        names.push_back(e->len ? e->name : "/");
        p += sizeof(inotify_event) + e->len;
      }
    }
    return names;
  }
  // Start-up and a few passes of the loop, then every check.
  void runAndCheck() {
    ASSERT_TRUE(dataFolder().empty());
    ASSERT_EQ(startUp(), -1);
    EXPECT_EQ(scene, Scene::Update);  // the first scene is reached
    EXPECT_TRUE(bootPath.empty());
    EXPECT_TRUE(crashPath.empty());
    EXPECT_TRUE(packDir.empty());
    EXPECT_TRUE(sessionPath.empty());
    EXPECT_TRUE(windowPath.empty());
    EXPECT_TRUE(volumePath.empty());
    EXPECT_EQ(net.token, "");
    EXPECT_EQ(autoLoginJob, nullptr);
    // The display switches are kept beside the volumes: nowhere now.
    saveDisplayFlags();
    loadDisplayFlags();
    startFrameLoop();
    for (int i = 0; i < 3; ++i) {
      platform::advanceTestTicks(16);
      ASSERT_TRUE(framePass());
    }
    for (const std::string& p : touched) ADD_FAILURE() << "file access without a data folder: " << p;
    EXPECT_TRUE(fs::is_empty(cwd));
    for (const std::string& n : rootChanges()) ADD_FAILURE() << "changed in the root folder: " << n;
  }

  std::optional<std::string> savedHome;
  fs::path oldCwd, cwd;
  std::vector<std::string> touched;
  int watch = -1;
};

TEST_F(NoDataFolderTest, HomeAndXdgUnset) {
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  runAndCheck();
}

TEST_F(NoDataFolderTest, XdgDataHomeIsAFile) {
  zt::writeText(home / "file", "x");
  setenv("XDG_DATA_HOME", (home / "file").c_str(), 1);
  runAndCheck();
  EXPECT_EQ(zt::readText(home / "file"), "x");
}

}  // namespace
