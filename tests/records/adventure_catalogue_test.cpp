// The adventure catalogue's lookups with and without the server's catalogue,
// and how often the catalogue is asked for.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "records/records.h"

namespace {

// Checks the item lookups against rqState.cat, which a test sets directly, and rqCatLoad against
// the request log. Requests stay in pendingCalls until answerAll gives them a reply, so a test
// controls how long a load is under way. The clock is the test clock and moves only when a test
// advances it, which makes the ten-minute limit exact to the millisecond. The login flag is not
// reset between tests, so those that log in log out again at the end.
class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    rqState = RqState{};
    platform::setTestTicks(5000000);
    netRequestLog.clear();
    pendingCalls.clear();
  }
  void TearDown() override {
    rqState = RqState{};
    pendingCalls.clear();
    platform::clearTestClock();
  }
  // Address and whole body must match, so another operation sent to the same address is not
  // counted.
  static int catalogueAsks() {
    int n = 0;
    for (const json& r : netRequestLog)
      if (r["url"] == "/api/rpgeq" && r["body"] == json{{"op", "cat"}}) ++n;
    return n;
  }
  // Runs the callbacks of the requests in flight with `reply`.
  static void answerAll(const json& reply) {
    // The calls are moved out first because a callback may start a new request, and growing
    // pendingCalls during the loop would break the iteration.
    std::vector<PendingCall> calls = std::move(pendingCalls);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    pendingCalls.clear();
    for (PendingCall& c : calls)
      if (c.callback) c.callback(reply);
  }
};

TEST_F(Catalogue, BuiltInIconsWithoutACatalogue) {
  EXPECT_TRUE(rqItemDef(300001).is_null());
  EXPECT_EQ(rqItemName(300001), "#300001");
  struct Case {
    int64_t id;
    const char* icon;   // rqItemIcon
    const char* equip;  // equipIconPath
  };
  // The cases sit on the edges of the id ranges. Gear icons count from 1 within their range:
  // armour starts at 301012, so 301017 is 301017 - 301012 + 1 = 6, "ItemArmor_06". Only
  // equipIconPath knows gear; for other items it gives the same as rqItemIcon. An id outside the
  // ranges gives an empty path.
  const Case cases[] = {
      {300000, "V/Item/NeedleRPG", "V/Item/NeedleRPG"},
      {300001, "V/Item/ResurrectionItemRPG", "V/Item/ResurrectionItemRPG"},
      {300009, "V/Item/DrillRPG", "V/Item/DrillRPG"},
      {300010, "", ""},
      {303000, "V/Item/SkillDirBomb", "V/Item/SkillDirBomb"},
      {303104, "V/Item/SkillChargeDash", "V/Item/SkillChargeDash"},
      {305009, "V/Item/SkillConfuse", "V/Item/SkillConfuse"},
      {303010, "", ""},
      {305010, "", ""},
      {301000, "", "V/Item/ItemHelmet_01"},
      {301005, "", "V/Item/ItemHelmet_06"},
      {301006, "", ""},  // between the helmets and the armour
      {301011, "", ""},
      {301012, "", "V/Item/ItemArmor_01"},
      {301017, "", "V/Item/ItemArmor_06"},
      {301024, "", "V/Item/ItemWeapon_01"},
      {301030, "", "V/Item/ItemWeapon_07"},
      {301031, "", ""},
      {302003, "", "V/Item/ItemPieceG_001"},
      {302007, "", "V/Item/ItemPieceY_001"},
      {302005, "", ""},
      {-1, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rqItemIcon(c.id), c.icon) << c.id;
    EXPECT_EQ(equipIconPath(c.id), c.equip) << c.id;
  }
}

TEST_F(Catalogue, TheCatalogueNamesAndIconsComeFirst) {
  // Entries are keyed by the id as text, and an icon path gains "V/" in front. The helmet 301000
  // shows that a catalogue icon also beats the built-in gear icon.
  rqState.cat = {{"items",
                  {{"300001", {{"icon", "Item/NewRevive"}, {"name", "Hồi sinh"}}},
                   {"301000", {{"icon", "Item/GoldHelmet"}, {"name", 7}}},
                   {"300002", {{"icon", 5}, {"name", "Nhân sâm"}}}}}};
  EXPECT_EQ(rqItemDef(300001)["name"], "Hồi sinh");
  EXPECT_EQ(rqItemName(300001), "Hồi sinh");
  EXPECT_EQ(rqItemIcon(300001), "V/Item/NewRevive");
  EXPECT_EQ(equipIconPath(301000), "V/Item/GoldHelmet");
  EXPECT_EQ(rqItemName(301000), "#301000");  // a name that is no string
  // An icon that is no string falls back to the built-in one, while the name of the same entry is
  // still good.
  EXPECT_EQ(rqItemIcon(300002), "V/Item/ItemWildGinsengRPG");
  EXPECT_TRUE(rqItemDef(999).is_null());
  // Any level missing or of another type reads as null.
  for (json broken : {json(nullptr), json::array(), json{{"items", 3}}, json{{"items", json::array({1})}}}) {
    rqState.cat = broken;
    EXPECT_TRUE(rqItemDef(300001).is_null()) << broken;
    EXPECT_EQ(rqItemIcon(300001), "V/Item/ResurrectionItemRPG");
  }
}

TEST_F(Catalogue, AskedAtMostOnceInTenMinutesOnceKnown) {
  loggedIn = false;
  rqCatLoad();
  EXPECT_EQ(catalogueAsks(), 0);

  loggedIn = true;
  rqCatLoad();
  // Sent nothing, although no catalogue is known yet: a load under way blocks the next.
  rqCatLoad();  // the first is still on its way
  EXPECT_EQ(catalogueAsks(), 1);
  answerAll({{"ok", true}, {"cat", {{"items", json::object()}}}});
  EXPECT_TRUE(rqState.cat.is_object());

  // Exactly 600000 ms is still too soon; the request goes out at 600001.
  platform::advanceTestTicks(600000);
  rqCatLoad();
  EXPECT_EQ(catalogueAsks(), 1);
  platform::advanceTestTicks(1);
  rqCatLoad();
  EXPECT_EQ(catalogueAsks(), 2);
  answerAll({{"ok", true}});
  loggedIn = false;
}

// The ten-minute wait applies only once a catalogue is held. The clock stands still here, so the
// second request shows that a failed reply starts no wait.
TEST_F(Catalogue, WithoutACatalogueEveryAnsweredCallAsksAgain) {
  loggedIn = true;
  rqCatLoad();
  answerAll({{"ok", false}, {"error", "HTTP_500"}});
  rqCatLoad();
  EXPECT_EQ(catalogueAsks(), 2);
  answerAll({{"ok", false}});
  loggedIn = false;
}

TEST_F(Catalogue, GoesOutWhileAnotherAdventureRequestIsUnderWay) {
  loggedIn = true;
  // The busy flag belongs to other requests: the load neither waits for it nor clears it.
  rqState.busy = true;
  rqCatLoad();
  EXPECT_EQ(catalogueAsks(), 1);
  EXPECT_TRUE(rqState.busy);
  answerAll({{"ok", true}});
  loggedIn = false;
}

}  // namespace
