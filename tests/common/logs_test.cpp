// The data folder, log set-up and rotation, the guard logger and the small
// file helpers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "net/net.h"
#include "common/common.h"
#include "platform/platform.h"
#include "support/fixture.h"

namespace fs = std::filesystem;

namespace {

class LogsTest : public zt::DataDirTest {};

// Counts the places where `needle` occurs. The search resumes one character after the last hit, so
// overlapping hits count too; a needle ending in "\r\n" matches only at a line's end.
int countLines(const std::string& s, const std::string& needle) {
  int n = 0;
  for (size_t p = s.find(needle); p != std::string::npos; p = s.find(needle, p + 1)) ++n;
  return n;
}

TEST_F(LogsTest, DataFolderIsSdlPrefPathWithoutTrailingSlash) {
  EXPECT_EQ(narrow(dataFolder()), dataDir().string());
}

TEST_F(LogsTest, SetupCreatesPrivateLogFolderAndSetsPaths) {
  setupLogs();
  EXPECT_EQ(bootPath, (settingsDir() / "boot.txt").string());
  EXPECT_EQ(crashPath, (settingsDir() / "crash.txt").string());
  struct stat st;
  ASSERT_EQ(stat(settingsDir().c_str(), &st), 0);
  // The mask drops the file-type bits that st_mode also holds, leaving the rights: 0700 is full
  // access for the owner and none for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_FALSE(fs::exists(settingsDir() / ".wtest"));
}

// One start moves "run 1" over the older "run 0", so a single earlier run is kept. boot.txt is
// then absent until a line is logged.
TEST_F(LogsTest, BootLogRotatesOnEveryStart) {
  zt::writeText(settingsDir() / "boot.txt", "run 1\n");
  zt::writeText(settingsDir() / "boot_prev.txt", "run 0\n");
  setupLogs();
  EXPECT_EQ(zt::readText(settingsDir() / "boot_prev.txt"), "run 1\n");
  EXPECT_FALSE(fs::exists(settingsDir() / "boot.txt"));
}

TEST_F(LogsTest, CrashLogRotatesOnlyAbove256KiB) {
  struct Case {
    size_t size;
    bool rotated;
  };
  // 262144 is 256 * 1024: a log of exactly that size stays, and one byte more moves it to
  // crash_old.txt.
  for (Case c : {Case{262144, false}, Case{262145, true}}) {
    // Starts the case without the folder, so files left by the case before cannot decide the
    // checks.
    fs::remove_all(settingsDir());
    zt::writeText(settingsDir() / "crash.txt", std::string(c.size, 'x'));
    setupLogs();
    EXPECT_EQ(fs::exists(settingsDir() / "crash_old.txt"), c.rotated) << c.size;
    EXPECT_EQ(fs::exists(settingsDir() / "crash.txt"), !c.rotated) << c.size;
  }
}

TEST_F(LogsTest, LinesCarryTicksAndScene) {
  // Fixes the clock so that the whole line can be compared. Both logs begin with the ticks; the
  // crash log adds the scene as a number, 3 for Scene::Room.
  platform::setTestTicks(1234);
  setupLogs();
  scene = Scene::Room;
  bootLog("hello");
  crashLog("boom");
  EXPECT_EQ(zt::readText(settingsDir() / "boot.txt"), "1234 hello\r\n");
  EXPECT_EQ(zt::readText(settingsDir() / "crash.txt"), "1234 scene 3 boom\r\n");
}

TEST_F(LogsTest, UnusableDataFolderTurnsLogsOff) {
  // A file where SDL wants to create its folder: SDL has no preference path.
  setenv("XDG_DATA_HOME", (home / "file").c_str(), 1);
  zt::writeText(home / "file", "x");
  EXPECT_TRUE(dataFolder().empty());
  setupLogs();
  // Empty paths are how the logs are turned off, and the bootLog call below runs in that state.
  EXPECT_TRUE(bootPath.empty());
  EXPECT_TRUE(crashPath.empty());
  bootLog("nothing");  // must not crash or write anywhere
}

TEST_F(LogsTest, CaughtExceptionIsLoggedOncePerTagAndText) {
  setupLogs();
  std::runtime_error e("bad json");
  // Five equal reports must leave one line. The "api" report has the same text under another tag
  // and still gets its own line, so tag and text together decide what counts as a repeat.
  for (int i = 0; i < 5; ++i) logCaught("draw", e);
  logCaught("api", e);
  std::string log = zt::readText(settingsDir() / "crash.txt");
  EXPECT_EQ(countLines(log, "(đã bỏ qua) draw: bad json\r\n"), 1);
  EXPECT_EQ(countLines(log, "(đã bỏ qua) api: bad json\r\n"), 1);
}

TEST_F(LogsTest, TerminateHandlerWritesLastLine) {
  struct Case {
    // Throws the case's exception. Null stands for a call with no exception in flight; the lambdas
    // capture nothing, so they convert to this plain pointer.
    void (*raise)();
    const char* line;
  };
  const Case cases[] = {
      {[] { throw std::runtime_error("oops"); }, "terminate: oops"},
      {[] { throw 42; }, "terminate: unknown"},
      {nullptr, "terminate\r\n"},
  };
  for (const Case& c : cases) {
    fs::remove_all(settingsDir());
    // The statement runs in a child process, which has to die. Its crash.txt stays on disk, where
    // the parent reads it afterwards; the empty pattern accepts whatever the child prints.
    EXPECT_DEATH(
        {
          setupLogs();
          std::set_terminate(onTerminate);
          if (c.raise) {
            try {
              c.raise();
            } catch (...) {
              // Called inside the catch block, while the exception is still the current one and
              // its text can be had. The call after the `if` covers the case that throws nothing.
              onTerminate();
            }
          }
          onTerminate();
        },
        "");
    // Searched for, not compared whole, since ticks and scene stand before the text. The "\r\n" in
    // the last case proves that nothing follows the word "terminate" when there is no exception.
    EXPECT_NE(zt::readText(settingsDir() / "crash.txt").find(c.line), std::string::npos) << c.line;
  }
}

TEST(WideToUtf8, EncodesCodePointsAndTurnsBackslashesIntoSlashes) {
  struct Case {
    std::wstring in;
    std::string out;
  };
  // The first three cases need two, three and four bytes. 0x1F600 is held in a single wchar_t,
  // which works where that type has 32 bits, as on Linux.
  const Case cases[] = {
      {L"\u00e9", "\xC3\xA9"},
      {L"\u20ac", "\xE2\x82\xAC"},
      {std::wstring(1, static_cast<wchar_t>(0x1F600)), "\xF0\x9F\x98\x80"},
      {L"dir\\boot.txt", "dir/boot.txt"},
      {L"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(wideToUtf8(c.in.c_str()), c.out);
}

TEST_F(LogsTest, ReadWholeFile) {
  // A failed read must leave the old text in place, while reading an empty file succeeds and
  // clears it. The return value is therefore what tells a missing file from an empty one.
  std::string out = "kept";
  EXPECT_FALSE(readWholeFile((home / "missing").string(), out));
  EXPECT_EQ(out, "kept");
  EXPECT_FALSE(readWholeFile("", out));
  zt::writeText(home / "empty", "");
  EXPECT_TRUE(readWholeFile((home / "empty").string(), out));
  EXPECT_EQ(out, "");
  // 10000 is 2 * 4096 + 1808, so the last block is a short one and must be added at its true
  // length.
  std::string big(10000, 'z');  // several 4096-byte blocks
  zt::writeText(home / "big", big);
  EXPECT_TRUE(readWholeFile((home / "big").string(), out));
  EXPECT_EQ(out, big);
}

TEST_F(LogsTest, BackslashPathReachesTheFileSystemWithSlashes) {
  zt::writeText(home / "a" / "b.txt", "content");
  // On Linux a backslash is an ordinary character in a file name. Unless it is turned into a
  // slash, the open would look for one oddly named file instead of b.txt in folder "a".
  std::wstring wide = widen(home.string()) + L"\\a\\b.txt";
  FILE* f = wfopen(wide, L"rb");
  ASSERT_NE(f, nullptr);
  fclose(f);
  EXPECT_TRUE(renamePath(wide, widen(home.string()) + L"\\a\\c.txt"));
  EXPECT_TRUE(fileExists((home / "a" / "c.txt").string()));
  EXPECT_TRUE(deleteFile(widen(home.string()) + L"\\a\\c.txt"));
  // The file went with the call before, so a second delete has nothing to remove and reports
  // false.
  EXPECT_FALSE(deleteFile(widen(home.string()) + L"\\a\\c.txt"));
}

}  // namespace
