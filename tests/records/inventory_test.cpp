// The inventory reply: the bag and the worn character it stores, and the
// seen counts that decide which items are new.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "common/common.h"
#include "support/calls.h"
#include "support/fixture.h"

namespace {

// An entry keyed "cons:dart" gets the id "xdart" and a separate cons field "dart". The id differs
// on purpose: the tag "cons:dart" expected by the tests can then only come from the cons field.
json bagOf(std::initializer_list<std::pair<const char*, int>> items) {
  json list = json::array();
  for (auto [id, count] : items) {
    const std::string key = id;
    if (key.rfind("cons:", 0) == 0)
      list.push_back({{"id", "x" + key.substr(5)}, {"cons", key.substr(5)}, {"count", count}});
    else
      list.push_back({{"id", key}, {"count", count}});
  }
  return list;
}

// Starts each test as an account that has not looked at its bag yet. The session path has to be
// set because the file of seen counts lies beside it; without a path nothing would be written.
class InventoryReply : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    std::filesystem::create_directories(settingsDir());
    sessionPath = (settingsDir() / "session.txt").string();
    myInfo = MyInfo();
    newTags.clear();
    newTagsUser.clear();
    newTagsOk = false;
    ownedCountsVersion = -1;
    loggedIn = true;
    // The name decides the file that tagFile() reads: "an" is the bytes 61 6e, hence
    // newtag_616e.txt.
    myName = "an";
    toastText.clear();
    platform::setTestTicks(5000);
  }
  static void reply(const json& items, const json& equipped = json::object()) {
    inventoryReply({{"ok", true}, {"items", items}, {"equipped", equipped}});
  }
  std::string tagFile() const { return zt::readText(settingsDir() / "newtag_616e.txt"); }
  // New means that some are owned and fewer were seen, or none at all. Seen 3 and owned 4 is new;
  // seen 4 and owned 4 is not, nor is a stack counted 0.
  static bool isNew(const std::string& tag) {
    auto seen = newTags.find(tag);
    auto owned = ownedCounts.find(tag);
    return owned != ownedCounts.end() && owned->second > 0 && (seen == newTags.end() || seen->second < owned->second);
  }
};

TEST_F(InventoryReply, FirstLookMarksEverythingSeenAndLaterChangesFollowTheBag) {
  newTags["~rpg:u7"] = 1;  // the adventure bag's own mark
  reply(bagOf({{"item:1", 5}, {"cons:dart", 2}}));
  // The adventure mark set before the reply is not in this file: the first look starts from the
  // account's stored counts, and there are none yet.
  EXPECT_EQ(tagFile(), "NT1|an\ncons:dart\t2\nitem:1\t5\n");
  EXPECT_FALSE(isNew("item:1"));
  EXPECT_FALSE(isNew("cons:dart"));

  // A file on disk: the adventure mark read back with it stays untouched.
  newTags["~rpg:u7"] = 1;
  newTagsSave();
  // Using some lowers the seen count; getting one more is new.
  reply(bagOf({{"item:1", 3}, {"cons:dart", 2}}));
  // The seen count drops from 5 to 3 with the bag. Had it stayed at 5, the fourth item below would
  // not show as new.
  EXPECT_EQ(newTags["item:1"], 3);
  reply(bagOf({{"item:1", 4}, {"cons:dart", 2}}));
  EXPECT_TRUE(isNew("item:1"));
  // A stack that leaves the bag is forgotten, so its return is new.
  reply(bagOf({{"item:1", 4}}));
  // A kept count of 2 would hide the single dart that comes back next.
  EXPECT_EQ(newTags.count("cons:dart"), 0u);
  reply(bagOf({{"item:1", 4}, {"cons:dart", 1}}));
  EXPECT_TRUE(isNew("cons:dart"));
  // This key never appears in the bag, yet dropping the counts of vanished stacks must pass it
  // over.
  EXPECT_EQ(newTags["~rpg:u7"], 1);
  EXPECT_NE(tagFile().find("~rpg:u7\t1\n"), std::string::npos);
}

TEST_F(InventoryReply, AnotherPlayersFileIsLoadedWhenTheNameChanges) {
  reply(bagOf({{"item:1", 1}}));
  myName = "binh";
  zt::writeText(settingsDir() / "newtag_62696e68.txt", "NT1|binh\nitem:9\t1\n");
  reply(bagOf({{"item:9", 2}, {"item:1", 1}}));
  EXPECT_EQ(newTagsUser, "binh");
  // The stored file says one was seen and the bag holds two. The other item is new as well, since
  // only the previous player had seen it.
  EXPECT_TRUE(isNew("item:9"));
  EXPECT_TRUE(isNew("item:1"));
}

TEST_F(InventoryReply, StoresTheWornCharacterWithItsPrefix) {
  struct Case {
    json equipped;
    const char* character;
  };
  const Case cases[] = {
      {{{"character", "C05"}}, "char:C05"},
      {{{"character", "char:C07"}}, "char:C07"},
      {json::object(), "char:C00"},
      {nullptr, "char:C00"},
      {"C05", "char:C00"},  // not an object: read as none
      {{{"character", 5}}, "char:C00"},
  };
  // State is not reset between cases, so the default after "char:C07" also shows that a reply
  // without a character replaces the worn one.
  for (const Case& c : cases) {
    json result = {{"ok", true}, {"items", json::array()}};
    // The null case leaves the key out of the reply altogether.
    if (!c.equipped.is_null()) result["equipped"] = c.equipped;
    inventoryReply(result);
    EXPECT_EQ(myInfo.equipped["character"], c.character) << c.equipped.dump();
  }
}

TEST_F(InventoryReply, AFailedLoadKeepsTheBagAndSaysWhy) {
  reply(bagOf({{"item:1", 2}}), {{"character", "C05"}});
  const json items = myInfo.items;
  const uint32_t loadedAt = invLoadedAt;
  const int32_t version = myInfo.itemsVersion;
  // The clock moves on so that a failed reply which stamped a new load time would be noticed.
  platform::advanceTestTicks(1000);
  myInfo.loading = true;
  inventoryReply({{"ok", false}, {"error", "NET_ERROR"}});
  EXPECT_FALSE(myInfo.loading);
  EXPECT_EQ(myInfo.items, items);
  EXPECT_EQ(myInfo.equipped["character"], "char:C05");
  EXPECT_EQ(invLoadedAt, loadedAt);
  EXPECT_EQ(myInfo.itemsVersion, version);
  EXPECT_EQ(newTags["item:1"], 2);
  EXPECT_EQ(toastText, errText("NET_ERROR"));
}

TEST_F(InventoryReply, CountsStacksByTagAndSkipsNonsense) {
  myInfo.items = json::array({{{"id", "a"}, {"count", 2}},
                              {{"id", "a"}},                      // no count: one
                              {{"id", "b"}, {"count", -4}},       // negative: none
                              {{"cons", "dart"}, {"count", 1.7}},  // the consumable key names it
                              {{"count", 3}},                     // no tag at all
                              "junk"});
  ownedCountsBuild();
  // The two "a" stacks add up to 2 + 1 = 3, and 1.7 is cut to 1. The negative stack still gets an
  // entry, held at 0, while the last two elements get none.
  EXPECT_EQ(ownedCounts, (std::map<std::string, int64_t>{{"a", 3}, {"b", 0}, {"cons:dart", 1}}));
}

// The consumables reply takes its list under "items" before "consumables";
// elements that are not objects are passed over.
TEST_F(InventoryReply, ConsumableNamesComeFromItemsBeforeConsumables) {
  struct Case {
    json reply;
    json names;
  };
  const json items = json::array({{{"id", "dart"}, {"name", "Phi tiêu gỗ"}}, 7, {{"id", "radar"}}});
  const json other = json::array({{{"id", "shield"}, {"name", "Khiên bong bóng"}}});
  const Case cases[] = {
      {{{"ok", true}, {"items", items}, {"consumables", other}}, {{"dart", "Phi tiêu gỗ"}, {"radar", ""}}},
      {{{"ok", true}, {"consumables", other}}, {{"shield", "Khiên bong bóng"}}},
      {{{"ok", true}}, json::object()},
  };
  for (const Case& c : cases) {
    pendingCalls.clear();
    // Emptied before each case so that names can only come from this reply. A good reply without a
    // list must leave an empty object, not null.
    consNames = nullptr;
    consumablesRequest();
    zt::answerNewestCall(c.reply);
    EXPECT_EQ(consNames, c.names) << c.reply.dump();
  }
  pendingCalls.clear();
  consNames = nullptr;
}

}  // namespace
