// Start-up from a bare process to the first frame: settings, the saved
// session, the repair of an interrupted update and the first scene.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "modals/modals.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "common/common.h"
#include "support/fixture.h"
#include "support/server_link.h"
#include "screens/maps/maps.h"

namespace fs = std::filesystem;

namespace {

// Runs startUp() on files written into the test's data folder, then checks the globals, the boot
// log and the message boxes it leaves. A result of -1 means that the client goes on to its frame
// loop; the fatal case gives exit code 1 instead. Settings files and the test clock must be in
// place before the call, because start-up reads them. A test that starts the client more than once
// calls endRun() in between, and the files stay for the next start.
class StartupTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    // The boxes are recorded instead of shown, so a test can read them. The hook captures this
    // fixture and must be removed before the fixture goes away.
    platform::setMessageBoxHook([this](bool error, const std::string& title, const std::string& text) {
      boxes.push_back({error, title, text});
    });
    // The first frames reach for the update host and the lobby: loopback
    // ports that refuse at once, so no lookup of a far host holds a worker
    // past the test.
    savedHost = net.host;
    savedPort = net.port;
    net.host = L"127.0.0.1";
    net.port = 1;
    zt::linkNowhere();
  }
  // Undoes SetUp roughly in reverse: the client run and its update job end while the loopback
  // addresses are still in force, and the real host and port return after that.
  void TearDown() override {
    platform::setMessageBoxHook(nullptr);
    endRun();
    // A weak pointer watches the job without keeping it alive. It is taken before the reset, after
    // which the global may no longer lead to the job.
    std::weak_ptr<HttpJob> manifest = updManifestJob;
    updaterReset();
    EXPECT_TRUE(zt::waitReleased(manifest));
    zt::unlink();
    net.host = savedHost;
    net.port = savedPort;
    DataDirTest::TearDown();
  }
  std::wstring savedHost;
  int savedPort = 0;
  void endRun() { zt::endClientRun(); }
  std::string bootLogText() { return zt::readText(settingsDir() / "boot.txt"); }
  // Matches any part of the log, so the expected strings carry their "\r\n" to pin down where the
  // line ends.
  bool bootLogHas(const std::string& s) { return bootLogText().find(s) != std::string::npos; }

  struct Box {
    bool error;
    std::string title, text;
  };
  std::vector<Box> boxes;
};

// Without the marker file a missing main pack is not fatal, since the updater can still be
// reached: start-up logs the failure, shows no box and goes on.
TEST_F(StartupTest, WithoutMarkerReachesTheUpdaterEvenWithoutMainPack) {
  ASSERT_EQ(startUp(), -1);
  EXPECT_EQ(scene, Scene::Update);
  EXPECT_FALSE(mainPackOk);
  EXPECT_TRUE(boxes.empty());
  // Stops the test here on null, before the title is read from the window.
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Zindra Zedire 2.9.5");
  EXPECT_EQ(packDir, dataDir().string() + "/");
  EXPECT_TRUE(bootLogHas("start 2.9.5\r\n"));
  EXPECT_TRUE(bootLogHas("pack FAIL taffo.dat (thiếu)\r\n"));
  EXPECT_TRUE(bootLogHas("init ok 2.9.5\r\n"));
  EXPECT_TRUE(bootLogHas("vào màn cập nhật\r\n"));
  // The frame loop runs over the first scene.
  startFrameLoop();
  EXPECT_TRUE(framePass());
  EXPECT_EQ(shutDown(), 0);
}

TEST_F(StartupTest, MarkerWithUnreadableMainPackIsFatal) {
  // The marker is empty: its presence counts, not its content.
  zt::writeText(dataDir() / "BAN_THU.txt", "");
  zt::writeText(dataDir() / "taffo.dat", "not a pack");
  EXPECT_EQ(startUp(), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].error);
  EXPECT_EQ(boxes[0].title, "Zindra Zedire");
  // The message names the folder the pack belongs in.
  EXPECT_EQ(boxes[0].text, "Không đọc được taffo.dat (đặt vào thư mục " + packDir + ").");
  // The log tells a pack that is there but unreadable from one that is absent, which the test
  // above sees as "(thiếu)".
  EXPECT_TRUE(bootLogHas("pack FAIL taffo.dat (hỏng)\r\n"));
}

TEST_F(StartupTest, EditFieldsGetTheirSettings) {
  ASSERT_EQ(startUp(), -1);
  EXPECT_TRUE(loginPwField.password);
  // The two flags are separate: the login name follows the user name rule without being limited to
  // letters and digits.
  EXPECT_TRUE(loginUserField.userName);
  EXPECT_FALSE(loginUserField.alnumOnly);
  EXPECT_EQ(chatField.maxLen, 120u);
  EXPECT_EQ(roomNameField.maxLen, 30u);
  EXPECT_EQ(roomPwField.maxLen, 8u);
}

TEST_F(StartupTest, WindowModeFromWindowTxt) {
  struct Case {
    const char* content;  // nullptr: no file
    int mode;
  };
  // Numbers out of range, 7 and -1, leave the mode alone, while text that is no number reads as 0
  // and is applied.
  const Case cases[] = {{nullptr, 5}, {"7", 5}, {"3", 3}, {"0", 0}, {"2\n", 2}, {"abc", 0}, {"-1", 5}};
  for (const Case& c : cases) {
    fs::remove(settingsDir() / "window.txt");
    if (c.content) zt::writeText(settingsDir() / "window.txt", c.content);
    // No case applies a 5 from its file, so a 5 afterwards proves that the file was ignored.
    winMode = 5;
    ASSERT_EQ(startUp(), -1);
    EXPECT_EQ(winMode, c.mode) << (c.content ? c.content : "(missing)");
    endRun();
  }
}

TEST_F(StartupTest, SpeakerAndSeasonSwitches) {
  struct Case {
    const char* loa;     // nullptr: no file
    const char* season;  // nullptr: no file
    bool speakerLines, seasonFxOff;
  };
  // The two switches have opposite defaults. Speaker lines need a file starting with 1. Season
  // effects stay on without a file, and a file with anything but 1, even an empty one, turns them
  // off.
  const Case cases[] = {
      {nullptr, nullptr, false, false}, {"1", "1", true, false}, {"2", "", false, true},
      {"1\n", "0", true, true},         {"x", "1", false, false},
  };
  for (const Case& c : cases) {
    // Files of the case before would otherwise still be there for a case that wants none.
    fs::remove(settingsDir() / "loa_tran.txt");
    fs::remove(settingsDir() / "hieuung_mua.txt");
    if (c.loa) zt::writeText(settingsDir() / "loa_tran.txt", c.loa);
    if (c.season) zt::writeText(settingsDir() / "hieuung_mua.txt", c.season);
    ASSERT_EQ(startUp(), -1);
    EXPECT_EQ(speakerLines, c.speakerLines) << (c.loa ? c.loa : "(missing)");
    EXPECT_EQ(seasonFxOff, c.seasonFxOff) << (c.season ? c.season : "(missing)");
    endRun();
  }
}

TEST_F(StartupTest, VolumesAppliedWhenTwoNumbersParse) {
  // Music comes first, then sound effects.
  zt::writeText(settingsDir() / "volume.txt", "40 70\n");
  ASSERT_EQ(startUp(), -1);
  EXPECT_EQ(gfx.musicVol, 40);
  EXPECT_EQ(gfx.sfxVol, 70);
}

TEST_F(StartupTest, SavedSessionWaitsForTheServerOpeningTime) {
  // The token is the first line without its trailing blanks, tab and carriage return, which leaves
  // "tok123".
  zt::writeText(settingsDir() / "session.txt", "tok123 \t\r\nsecond line\n");
  platform::setTestUnix(kServerOpensAt - 1);
  ASSERT_EQ(startUp(), -1);
  EXPECT_EQ(net.token, "");
  EXPECT_EQ(autoLoginJob, nullptr);
  // The session file is not rewritten for the second start: the early run held the token back but
  // did not delete it.
  endRun();

  // The opening second itself already counts as open.
  platform::setTestUnix(kServerOpensAt);
  ASSERT_EQ(startUp(), -1);
  EXPECT_EQ(net.token, "tok123");
  EXPECT_NE(autoLoginJob, nullptr);
  // The token never reaches the logs.
  EXPECT_EQ(bootLogText().find("tok123"), std::string::npos);
}

TEST_F(StartupTest, SessionWithoutLineBreakIsAllToken) {
  zt::writeText(settingsDir() / "session.txt", "abc");
  platform::setTestUnix(kServerOpensAt + 100);
  ASSERT_EQ(startUp(), -1);
  EXPECT_EQ(net.token, "abc");
}

TEST_F(StartupTest, EmptySessionSendsNothing) {
  zt::writeText(settingsDir() / "session.txt", "  \n");
  // The server is open, so the blank token is the one reason left for not logging in.
  platform::setTestUnix(kServerOpensAt + 100);
  ASSERT_EQ(startUp(), -1);
  EXPECT_EQ(autoLoginJob, nullptr);
}

TEST_F(StartupTest, ObsoleteFilesAreDeleted) {
  zt::writeText(dataDir() / "SDL2.dll", "old");
  zt::writeText(dataDir() / "taffo2x.dat", "old");
  // Shows that the clean-up goes by file name and spares other .dat files in the folder.
  zt::writeText(dataDir() / "keep.dat", "new");
  ASSERT_EQ(startUp(), -1);
  EXPECT_FALSE(fs::exists(dataDir() / "SDL2.dll"));
  EXPECT_FALSE(fs::exists(dataDir() / "taffo2x.dat"));
  EXPECT_TRUE(fs::exists(dataDir() / "keep.dat"));
}

// A swap cut short between its two renames left the main pack only as its
// ".old" copy: it is put back before the packs are loaded.
TEST_F(StartupTest, InterruptedUpdateIsRepairedBeforeThePacksLoad) {
  json manifest = {{"V/Etc/Probe", {{"frames", json::array()}}}};
  // A real pack, not filler text: after the rename it has to load for mainPackOk to hold.
  zt::writeText(dataDir() / "taffo.dat.old", mkpack::build({{"sprites/manifest.json", manifest.dump()}}));
  // The repair must remove this file, so that the restored files are checked again as the log line
  // announces.
  zt::writeText(dataDir() / "update_ok.txt", "2.9.5");
  mainPackOk = true;  // its value before start-up
  ASSERT_EQ(startUp(), -1);
  EXPECT_TRUE(mainPackOk);
  EXPECT_TRUE(fs::exists(dataDir() / "taffo.dat"));
  EXPECT_FALSE(fs::exists(dataDir() / "update_ok.txt"));
  EXPECT_TRUE(bootLogHas("cập nhật lần trước bị dở: đã khôi phục 1 file, sẽ kiểm lại\r\n"));
}

TEST_F(StartupTest, WithoutDataFolderStillReachesFirstScene) {
  // The data path names a regular file, so no folder can be made under it. Start-up then runs
  // without a boot log and still reaches the first scene.
  setenv("XDG_DATA_HOME", (home / "file").c_str(), 1);
  zt::writeText(home / "file", "x");
  ASSERT_EQ(startUp(), -1);
  EXPECT_TRUE(bootPath.empty());
  EXPECT_EQ(scene, Scene::Update);
}

}  // namespace
