// The daily quests seen, read from "quest_seen.txt" for the current user and
// server day.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "community/community.h"
#include "support/lobby_fixture.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"

namespace {

using Ids = std::set<std::string>;

// The user name and quests.data["day"] form the key "An|2026-12-16", which must equal the file's
// first line for its ids to count. Tests write the file with write() and compare the set that
// questSeenLoad() leaves in questSeen.
class QuestSeen : public zt::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    std::filesystem::create_directories(settingsDir());
    sessionPath = (settingsDir() / "session.txt").string();
    myName = "An";
    quests.data = {{"day", "2026-12-16"}};
  }
  void write(const std::string& text) {
    // Binary mode keeps "\r\n" and "\n" exactly as given. The temporary stream closes at the end
    // of the statement, so the file is complete before it is loaded.
    std::ofstream(questSeenPath(), std::ios::binary) << text;
  }
  // Loads afresh, as a new user or day would.
  Ids load() {
    // A real key contains "|", so this value never matches one and the file is read again.
    questSeenKey = "(none)";
    questSeenLoad();
    return questSeen;
  }
};

TEST_F(QuestSeen, PathLiesBesideTheSession) {
  EXPECT_EQ(questSeenPath(), (settingsDir() / "quest_seen.txt").string());
  sessionPath = "C:\\data\\session.txt";
  EXPECT_EQ(questSeenPath(), "C:\\data\\quest_seen.txt");
  sessionPath = "session.txt";
  EXPECT_EQ(questSeenPath(), "quest_seen.txt");
  // No data folder: no file anywhere, and nothing counts as seen.
  sessionPath.clear();
  EXPECT_EQ(questSeenPath(), "");
  questSeenKey = "(none)";
  // A leftover id shows that the load empties the set rather than leaving it alone.
  questSeen = {"17"};
  questSeenLoad();
  EXPECT_TRUE(questSeen.empty());
}

TEST_F(QuestSeen, IdsOfTheCurrentKeyOnly) {
  const std::string key = "An|2026-12-16\n";
  struct Case {
    const char* name;
    std::string text;
    Ids ids;
  };
  const std::vector<Case> cases{
      {"written form", key + "17,22,", {"17", "22"}},
      {"line breaks", key + "17\r\n22\r\n", {"17", "22"}},
      {"no trailing separator", key + "17,,22", {"17", "22"}},
      {"empty ids", key + ",,\n,", {}},
      {"key line only", "An|2026-12-16", {}},
      {"other day", "An|2026-12-15\n17,22,", {}},
      {"other user", "Bình|2026-12-16\n17,", {}},
      {"byte-exact ids", key + "a b,ÂN,", {"a b", "ÂN"}},
  };
  for (const Case& c : cases) {
    write(c.text);
    EXPECT_EQ(load(), c.ids) << c.name;
    // The key is taken even when the file belongs to another user or day, so a mismatch is not
    // read again on each call.
    EXPECT_EQ(questSeenKey, "An|2026-12-16") << c.name;
  }
}

TEST_F(QuestSeen, FileIsReadOncePerKeyAndANewDayEmptiesTheSet) {
  write("An|2026-12-16\n17,22,");
  questSeenLoad();
  EXPECT_EQ(questSeen, (Ids{"17", "22"}));
  // The same key does not read the file again.
  write("An|2026-12-16\n99,");
  questSeenLoad();
  EXPECT_EQ(questSeen, (Ids{"17", "22"}));
  // The file still names the 16th, so the new key finds no ids in it.
  quests.data["day"] = "2026-12-17";
  questSeenLoad();
  EXPECT_TRUE(questSeen.empty());
  EXPECT_EQ(questSeenKey, "An|2026-12-17");
}

TEST_F(QuestSeen, MissingFileAndMissingDataStillMakeAKey) {
  myName.clear();
  quests.data = nullptr;
  questSeen = {"old"};
  questSeenLoad();
  EXPECT_EQ(questSeenKey, "|");
  EXPECT_TRUE(questSeen.empty());
  // With no user and no day the key is a bare "|", and a file with that first line still matches.
  write("|\n5,");
  questSeenKey.clear();
  questSeenLoad();
  EXPECT_EQ(questSeen, Ids{"5"});
  quests.data = {{"day", 20261216}};  // not text: no day
  // An empty key differs from "|" and forces another read. The numeric day counts as empty, so the
  // same file matches and gives 5 again.
  questSeenKey.clear();
  questSeenLoad();
  EXPECT_EQ(questSeen, Ids{"5"});
}

}  // namespace
