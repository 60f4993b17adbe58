// The display and volume settings files, the system line, and the settings
// of the input layer being in effect once start-up is done.
#include <gtest/gtest.h>

#include "app/app.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Puts settings files in a scratch folder, runs the load and save functions on them, and compares
// the global flags, volumes and paths they share. Those globals outlive a test, so the set-up puts
// back the ones these tests change most. A second fixture runs the whole of startUp() instead and
// checks what the input settings hold afterwards.
class SettingsFilesTest : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    // hienthiPath() is derived from this path, so setting it also decides where the display flags
    // are read and written.
    volumePath = (home / "volume.txt").string();
    showNames = showMyName = showDeco = true;
    displayFlagsLoaded = false;
    toastText.clear();
    chatLobby.clear();
    chatRoom.clear();
  }
};

// The folder part is kept up to the last slash of either kind, and a bare file name gives a bare
// file name.
TEST_F(SettingsFilesTest, DisplayFileLiesBesideTheVolumeFile) {
  struct {
    const char* volume;
    const char* hienthi;
  } cases[] = {
      {"/a/b/volume.txt", "/a/b/hienthi.txt"},
      {"C:\\x\\volume.txt", "C:\\x\\hienthi.txt"},
      {"/a\\b/volume.txt", "/a\\b/hienthi.txt"},
      {"volume.txt", "hienthi.txt"},
      {"", ""},  // no data folder: nothing is read or written
  };
  for (const auto& c : cases) {
    volumePath = c.volume;
    EXPECT_EQ(hienthiPath(), c.hienthi) << c.volume;
  }
}

// The first two numbers are required and the third is optional: "0 1" turns names off and leaves
// deco on, while "0" alone changes nothing. Any nonzero number, even -1, counts as on. "0 x 0"
// stops at the x, so it has only one number.
TEST_F(SettingsFilesTest, DisplayFileNeedsTwoNumbers) {
  struct Case {
    const char* content;  // null: no file
    bool names, myName, deco;
  } cases[] = {
      {nullptr, true, true, true}, {"0 1", false, true, true},  {"0 0 0\n", false, false, false},
      {"5 -1 0", true, true, false}, {"1", true, true, true},  {"0", true, true, true},
      {"abc", true, true, true},   {"0 x 0", true, true, true}, {"", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "(no file)");
    // Without this the "no file" case could read the file of an earlier case.
    std::filesystem::remove(home / "hienthi.txt");
    if (c.content) zt::writeText(home / "hienthi.txt", c.content);
    showNames = showMyName = showDeco = true;
    displayFlagsLoaded = false;
    loadDisplayFlags();
    // Set even when the file is missing or malformed: the defaults then count as loaded.
    EXPECT_TRUE(displayFlagsLoaded);
    EXPECT_EQ(showNames, c.names);
    EXPECT_EQ(showMyName, c.myName);
    EXPECT_EQ(showDeco, c.deco);
  }
}

TEST_F(SettingsFilesTest, NumbersPastTheIntRangeStickAtItsEnds) {
  // Cut to 32 bits, 4294967296 (2^32) and its negative would both become 0 and switch the flags
  // off; held at the ends of int they stay nonzero.
  zt::writeText(home / "hienthi.txt", "4294967296 1 -4294967296\n");
  loadDisplayFlags();
  EXPECT_TRUE(showNames) << "not 0";
  EXPECT_TRUE(showDeco);
  loaTranPath = (home / "loa.txt").string();
  seasonFxPath = (home / "season.txt").string();
  windowPath = (home / "window.txt").string();
  zt::writeText(loaTranPath, "4294967297");
  zt::writeText(seasonFxPath, "4294967296");
  // Wrapped, these would be 10 and 100, both believable volumes. Held at the int ends and then to
  // 0..100 they come out as 100 and 0.
  zt::writeText(volumePath, "4294967306 -4294967196\n");
  zt::writeText(windowPath, "4294967299");
  // A known value beforehand shows that the rejected number leaves the mode untouched.
  winMode = 1;
  loadStartSettings();
  EXPECT_FALSE(speakerLines) << "not 1";
  EXPECT_FALSE(seasonFxOff) << "not 0";
  EXPECT_EQ(gfx.musicVol, 100);
  EXPECT_EQ(gfx.sfxVol, 0);
  EXPECT_EQ(winMode, 1) << "no window mode";
  loaTranPath.clear();
  seasonFxPath.clear();
  windowPath.clear();
}

TEST_F(SettingsFilesTest, SavedFilesReadBack) {
  showNames = false;
  saveDisplayFlags();
  EXPECT_EQ(zt::readText(home / "hienthi.txt"), "0 1 1\n");
  // Two different values, so that writing the volumes in the wrong order would show.
  gfx.setMusicVol(30);
  gfx.setSfxVol(0);
  saveVolumes();
  EXPECT_EQ(zt::readText(home / "volume.txt"), "30 0\n");
}

TEST_F(SettingsFilesTest, NoVolumePathNoVolumeFile) {
  volumePath.clear();
  saveVolumes();
  // The whole folder is checked, so a file written under some other name fails too.
  EXPECT_TRUE(std::filesystem::is_empty(home));
}

TEST_F(SettingsFilesTest, SystemLineGoesWhereThePlayerLooks) {
  platform::setTestTicks(1000);
  scene = Scene::Lobby;
  showSystemLine("sảnh");
  ASSERT_EQ(chatLobby.size(), 1u);
  EXPECT_EQ(chatLobby[0].text, "sảnh");
  EXPECT_EQ(chatLobby[0].sender, "");
  EXPECT_TRUE(chatLobby[0].system);
  // Room and Match share one list, hence two lines after both passes.
  for (Scene s : {Scene::Room, Scene::Match}) {
    scene = s;
    showSystemLine("phòng");
  }
  EXPECT_EQ(chatRoom.size(), 2u);
  EXPECT_EQ(toastText, "");
  for (Scene s : {Scene::Login, Scene::Channel, Scene::Shop, Scene::Update, Scene::Plaza, Scene::Picture}) {
    scene = s;
    // The scene's number makes each text unique, so a toast left by the previous scene cannot pass
    // for this one.
    showSystemLine("thông báo " + std::to_string(static_cast<int>(s)));
    EXPECT_EQ(toastText, "thông báo " + std::to_string(static_cast<int>(s)));
    // The test clock stands at 1000, so the toast lasts 3200 ms.
    EXPECT_EQ(toastUntil, 4200u);
  }
  EXPECT_EQ(chatLobby.size(), 1u);
  EXPECT_EQ(chatRoom.size(), 2u);
}

class InputStartupTest : public zt::DataDirTest {
 protected:
  void TearDown() override {
    zt::endClientRun();
    DataDirTest::TearDown();
  }
};

TEST_F(InputStartupTest, SettingsOfThePreviousRunAreInEffect) {
  // Only one entry is given: 9 and 10 land in keyMap[0], and keyMap[1] must keep its default.
  zt::writeText(settingsDir() / "keymap.txt", "KEYMAP1 1 9 10\n");
  zt::writeText(settingsDir() / "padmap.txt", "PADMAP1 2 1 5 OFF 1\n");
  zt::writeText(settingsDir() / "macro.txt", "xin chào\nbye\n");
  zt::writeText(settingsDir() / "macctrl.txt", "MACCTRL1 1\n");
  ASSERT_EQ(startUp(), -1);
  EXPECT_EQ(keyMap[0], (std::array<int32_t, 2>{9, 10}));
  EXPECT_EQ(keyMap[1], kDefaultKeyMap[1]);
  EXPECT_EQ(padLayout, 2);
  EXPECT_EQ(padButtons[0], 5);
  EXPECT_TRUE(padOff);
  EXPECT_EQ(macros[0], "xin chào");
  EXPECT_EQ(macros[1], "bye");
  EXPECT_TRUE(ctrlNoticeOff);
  // The paths are kept for the dialogs that rewrite the files.
  EXPECT_EQ(keymapPath, (settingsDir() / "keymap.txt").string());
  EXPECT_EQ(padmapPath, (settingsDir() / "padmap.txt").string());
  EXPECT_EQ(macroPath, (settingsDir() / "macro.txt").string());
  EXPECT_EQ(macCtrlPath, (settingsDir() / "macctrl.txt").string());
  // Derived from volumePath, so this also shows that start-up pointed that path at the settings
  // folder.
  EXPECT_EQ(hienthiPath(), (settingsDir() / "hienthi.txt").string());
}

TEST_F(InputStartupTest, MissingSettingsLeaveTheDefaults) {
  ASSERT_EQ(startUp(), -1);
  EXPECT_EQ(keyMap, kDefaultKeyMap);
  EXPECT_EQ(padButtons, kDefaultPadButtons);
  EXPECT_EQ(padLayout, 0);
  EXPECT_FALSE(padOff);
  EXPECT_FALSE(ctrlNoticeOff);
  for (const std::string& m : macros) EXPECT_EQ(m, "");
}

}  // namespace
