// Whole-file writes replace a file in one step: a write that fails part way
// leaves the old content, never a half-written file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/common.h"
#include "support/fixture.h"

namespace fs = std::filesystem;

namespace {

class AtomicWriteTest : public zt::DataDirTest {
 protected:
  std::string path(const char* name) { return (home / name).string(); }
};

TEST_F(AtomicWriteTest, NoTemporaryFileIsLeftBehind) {
  std::string p = path("volume.txt");
  writeFile(p, "30 0\n");
  writeSecretFile(path("session.txt"), "token");
  EXPECT_EQ(zt::readText(p), "30 0\n");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(home)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"session.txt", "volume.txt"}));
}

TEST_F(AtomicWriteTest, WriteCutShortKeepsTheOldContent) {
  std::string p = path("keymap.txt"), secret = path("session.txt");
  zt::writeText(p, "KEYMAP1 16 old");
  zt::writeText(secret, "old token");
  // The disk "fills up" after 8 bytes of any file.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit: a lowered hard limit could never be raised again
  // and would cut short every later write of this process.
  rlimit before;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit limit{8, before.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  writeFile(p, std::string(4096, 'x'));
  writeSecretFile(secret, "a much longer new token");
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(zt::readText(p), "KEYMAP1 16 old");
  EXPECT_EQ(zt::readText(secret), "old token");
  EXPECT_FALSE(fs::exists(p + ".tmp"));
  EXPECT_FALSE(fs::exists(secret + ".tmp"));
}

TEST_F(AtomicWriteTest, UnwritableTemporaryKeepsTheOldContent) {
  std::string p = path("padmap.txt");
  zt::writeText(p, "old");
  fs::create_directory(p + ".tmp");
  writeFile(p, "new");
  EXPECT_EQ(zt::readText(p), "old");
}

TEST_F(AtomicWriteTest, TemporaryLeftByACrashIsReplaced) {
  std::string p = path("session.txt");
  zt::writeText(p + ".tmp", "half a tok");
  fs::permissions(p + ".tmp", fs::perms::all);
  writeSecretFile(p, "token");
  EXPECT_EQ(zt::readText(p), "token");
  EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::exists(p + ".tmp"));
  writeFile(path("macro.txt"), "");
  EXPECT_TRUE(fs::exists(path("macro.txt")));
  EXPECT_EQ(fs::file_size(path("macro.txt")), 0u);
}

TEST_F(AtomicWriteTest, MissingFolderWritesNothing) {
  writeFile(path("nowhere/volume.txt"), "1 2\n");
  EXPECT_FALSE(fs::exists(home / "nowhere"));
}

}  // namespace
