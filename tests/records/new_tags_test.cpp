// The file of seen item counts: where it lies, what it holds, and what a
// damaged or foreign file gives.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "common/common.h"
#include "records/records.h"
#include "support/fixture.h"

namespace {

class NewTagFile : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    std::filesystem::create_directories(settingsDir());
    sessionPath = (settingsDir() / "session.txt").string();
    newTags.clear();
    newTagsUser = "an";
    newTagsGen = 0;
  }
  std::filesystem::path file() const { return settingsDir() / "newtag_616e.txt"; }
};

TEST_F(NewTagFile, LiesBesideTheSessionNamedByTheUsersBytes) {
  EXPECT_EQ(newTagsPath(), file().string());
  newTagsUser = "Bé Na";  // bytes above 0x7F are written as two digits each
  EXPECT_EQ(newTagsPath(), (settingsDir() / "newtag_42c3a9204e61.txt").string());
  newTagsUser = "Ab";
  EXPECT_EQ(newTagsPath(), (settingsDir() / "newtag_4162.txt").string());
  // Without a data folder there is no file, rather than one in the working folder.
  sessionPath.clear();
  EXPECT_EQ(newTagsPath(), "");
  EXPECT_FALSE(newTagsLoad());
  newTags["item:1"] = 1;
  newTagsSave();
  EXPECT_EQ(newTagsGen, 1);
}

TEST_F(NewTagFile, SavesInKeyOrderAndReadsItBack) {
  newTags = {{"item:1", 5}, {"cons:dart", 2}, {"~rpg:#", 1}};
  newTagsSave();
  EXPECT_EQ(zt::readText(file()), "NT1|an\ncons:dart\t2\nitem:1\t5\n~rpg:#\t1\n");
  EXPECT_EQ(newTagsGen, 1);
  newTags.clear();
  ASSERT_TRUE(newTagsLoad());
  EXPECT_EQ(newTags, (std::map<std::string, int64_t>{{"item:1", 5}, {"cons:dart", 2}, {"~rpg:#", 1}}));
}

// An id from the server holding a line break or a tab cannot forge lines.
TEST_F(NewTagFile, KeysHoldingItsSeparatorsAreNotStored) {
  newTags = {{"item:1", 5}, {"item:x\nforged", 7}, {"item:y\tforged\t7", 2}, {"item:z\r", 3}};
  newTagsSave();
  EXPECT_EQ(zt::readText(file()), "NT1|an\nitem:1\t5\n");
  newTags.clear();
  ASSERT_TRUE(newTagsLoad());
  EXPECT_EQ(newTags, (std::map<std::string, int64_t>{{"item:1", 5}}));
}

TEST_F(NewTagFile, ReadsDamagedLinesTolerantly) {
  struct Case {
    const char* content;
    bool loads;
    std::map<std::string, int64_t> tags;
  };
  const Case cases[] = {
      {"NT1|an\r\na\t3\r\nb\t -7x\nc\t\n\tnokey\nnotab\nd\t4\nd\t9", true, {{"a", 3}, {"b", -7}, {"c", 0}, {"d", 9}}},
      {"NT1|an\ne\t99999999999999999999999\n", true, {{"e", INT64_MAX}}},
      {"NT1|an\n~rpg:s100\t7\r\n", true, {{"~rpg:s100", 7}}},
      {"NT1|an", false, {}},             // no line end at all
      {"NT1|anh\na\t1\n", false, {}},    // another account's file
      {"", false, {}},
  };
  for (const Case& c : cases) {
    zt::writeText(file(), c.content);
    newTags = {{"stale", 1}};
    EXPECT_EQ(newTagsLoad(), c.loads) << c.content;
    EXPECT_EQ(newTags, c.tags) << c.content;
  }
}

}  // namespace
