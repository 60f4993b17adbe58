// The bag's actions against the loopback test server over TLS: equip, take
// off, use, discard and bulk delete, with the bag and the profile following.
#include <gtest/gtest.h>

#include "records/records.h"
#include "net/net.h"
#include "profile/profile.h"
#include "profile_server.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "support/fixture.h"

namespace {

// Runs the bag's calls against a server started for each test. A call's answer comes later, so
// tests wait with settleCalls() before they read myInfo, PROF or the notice.
class BagLink : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    ASSERT_TRUE(server.start(settingsDir()));
    myInfo = MyInfo();
    bagMarks.clear();
    bagMultiSelect = false;
    toastText.clear();
    closeDialog();
    // Loads the bag the tests look items up in; without the wait below, itemOf() could still find
    // nothing.
    myLoad();
    ASSERT_TRUE(zt::settleCalls());
  }
  void TearDown() override {
    server.stop();
    DataDirTest::TearDown();
  }
  // Returns a copy, or null for an id not in the bag. The copy does not follow later reloads, so
  // look the item up again after each settled call.
  static json itemOf(const std::string& id) {
    for (const json& it : myInfo.items)
      if (it.value("id", "") == id) return it;
    return nullptr;
  }
  static int64_t invCount(const std::string& id) {
    const json& inv = PROF["inventory"];
    return inv.contains(id) ? inv[id].get<int64_t>() : 0;
  }
  zt::ProfileServer server;
};

TEST_F(BagLink, EquipTakeOffUseAndDiscardFollowTheServer) {
  const json wing = itemOf("deco:b03");
  ASSERT_TRUE(wing.is_object());
  bagEquip(wing);
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_TRUE(itemInUse(itemOf("deco:b03")));
  bagUnequip(itemOf("deco:b03"));
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_FALSE(itemInUse(itemOf("deco:b03")));

  bagEquip(itemOf("use:chest"));
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(toastText, "Mở Rương Gỗ Lim: Vàng x500, Bình Gió x1");
  EXPECT_EQ(itemOf("use:chest")["count"], 2);

  bagEquip(itemOf("use:goldcap"));
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(goldCapN, 1);
  EXPECT_EQ(PROF["gcap_n"], 1);

  // The discard waits in onConfirm until the player agrees; calling it stands for that answer.
  bagDiscard(itemOf("use:chest"));
  ASSERT_TRUE(onConfirm);
  onConfirm();
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(toastText, "Đã xóa Rương Gỗ Lim");
  EXPECT_TRUE(itemOf("use:chest").is_null());
  EXPECT_EQ(invCount("use:chest"), 0);
}

TEST_F(BagLink, BulkDeleteIsAllOrNothingAndNamesTheFailingItem) {
  const json mega = itemOf("use:mega"), chest = itemOf("use:chest");
  json ghost = {{"id", "use:none"}, {"name", "Bóng Ma"}};
  bagMarks = {"use:mega", "use:none"};
  bagBulk("discard", {mega, ghost});
  onConfirm();
  ASSERT_TRUE(zt::settleCalls());
  // One unknown id refuses the whole request: both marks stay and the megaphones are still there.
  EXPECT_EQ(toastText, errText("NO_ITEM") + " (Bóng Ma) — chưa đổi gì.");
  EXPECT_EQ(bagMarks.size(), 2u);
  EXPECT_TRUE(itemOf("use:mega").is_object());

  bagBulk("discard", {mega, chest});
  onConfirm();
  ASSERT_TRUE(zt::settleCalls());
  // The notice counts pieces, not entries: two entries make 5.
  EXPECT_EQ(toastText, "Đã xóa 5 cái");
  EXPECT_TRUE(bagMarks.empty());
  EXPECT_TRUE(itemOf("use:mega").is_null());
  EXPECT_EQ(invCount("use:chest"), 0);
}

TEST_F(BagLink, QuickSlotsAreKeptByTheServer) {
  itemSlotSet(2, "radar");
  ASSERT_TRUE(zt::settleCalls());
  // Slots count from 0. "cons:radar" in slot 0 is a different value from "radar", so it stays
  // where it is instead of being swapped.
  EXPECT_EQ(PROF["itemslots"], json::array({"cons:radar", nullptr, "radar", nullptr, nullptr}));
  // An empty id clears the slot, which the profile then holds as null.
  itemSlotSet(2, "");
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(PROF["itemslots"][2], nullptr);
}

}  // namespace
