// The map catalogues against the loopback test server over TLS: the object
// map families of "omaps" and the tower data of GET "/api/tower" reach the
// select-map list.
#include <gtest/gtest.h>

#include "common/common.h"
#include "demo/rooms/rooms.h"
#include "link/link.h"
#include "net/net.h"
#include "records/records.h"
#include "screens/maps/map_dialogs.h"
#include "screens/maps/room_map.h"
#include "support/room_map_fixture.h"
#include "support/server_link.h"

namespace {

class MapLink : public zt::RoomMapTest {
 protected:
  // The account has to exist before the login, and the login needs the link. The job is already
  // done when logInCall returns, so its status can be read without pumping.
  void SetUp() override {
    RoomMapTest::SetUp();
    ts::ProtocolOptions opts;
    ts::addDemoRoomMap(opts);
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"An"})");
    zt::linkTo(*proto);
    auto job = zt::logInCall("an", "secret1");
    ASSERT_TRUE(job->done.load());
    ASSERT_EQ(job->status, 200) << job->result.dump();
    sessionPath = (home / "session.txt").string();
  }
  void TearDown() override {
    // The link was made to *proto, so it is cut before the server object is destroyed.
    zt::unlink();
    proto.reset();
    RoomMapTest::TearDown();
  }
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(MapLink, TheFamiliesArriveOnceAskedAndFillTheList) {
  room = {{"room", {{"mode", "AIB"}}}};
  // Emptied so that whatever the checks find has come from the server.
  omapsCat = json::array();
  gtxMaps.clear();
  std::vector<MapChoice> list;
  buildMapChoices(list);  // asks for the catalogue
  ASSERT_TRUE(zt::pumpUntil([] { return omapsCat.size() == 6; }));
  EXPECT_EQ(gtxMaps, (std::set<std::string>{"Clover"}));
  EXPECT_EQ(aibxMaps, (std::set<std::string>{"Clover", "Ladder"}));
  // Of the families, Camp alone is open, so its maps are listed while the others show just their
  // heading.
  selMapOpen = {"F:Camp"};
  list.clear();
  buildMapChoices(list);
  std::vector<std::string> keys;
  for (const MapChoice& c : list) keys.push_back(c.key);
  // Four of the six families appear. Clover and Ladder, the two in aibxMaps, are left out because
  // the room's mode is AIB.
  EXPECT_EQ(keys, (std::vector<std::string>{"*", "FAV", "F:Camp", "F:Camp:*", "M:Camp01", "M:Camp02", "M:Camp03",
                                            "M:Camp04", "F:Forest", "F:Fm_Forest", "F:Reef"}));
  // Index 5 is "M:Camp02".
  EXPECT_EQ(list[5].maxPlayers, 6);
}

TEST_F(MapLink, TheTowerReplyBecomesTheMonsterList) {
  room = {{"room", {{"mode", "BOSS"}, {"vmap", "MonPen07"}}}};
  // Without old tower data, the object checked below can only be the reply.
  towerInfo = nullptr;
  openSelMap(true, "MM:MonPen07");
  ASSERT_EQ(pendingCalls.size(), 1u);
  ASSERT_TRUE(zt::pumpUntil([] { return pendingCalls[0].job->done.load(); }));
  // The test runs the callback itself once the job is done. The entry is copied first, since
  // clearing the list destroys it, and the list is emptied before the callback runs.
  PendingCall call = pendingCalls[0];
  pendingCalls.clear();
  call.callback(call.job->result);
  ASSERT_TRUE(towerInfo.is_object());
  EXPECT_EQ(towerInfo["ok"], true);
  std::vector<MapChoice> list;
  buildMapChoices(list);
  ASSERT_FALSE(list.empty());
  // openSelMap opened this group for MonPen07, so its maps follow the heading. MonPen01 is
  // followed directly by MonPen07: numbers in between are not filled in.
  EXPECT_EQ(list[0].key, "C:MonPen");
  EXPECT_EQ(list[0].label, "Chim cánh cụt");
  EXPECT_EQ(list[1].key, "MR:MonPen:*");
  EXPECT_EQ(list[2].key, "MM:MonPen01");
  EXPECT_EQ(list[3].key, "MM:MonPen07");
  EXPECT_EQ(list[3].level, 3);
  EXPECT_EQ(mapRankMark("MonPen07"), "A");
}

TEST_F(MapLink, TheTerrainChooserAsksForTheLayoutsOnce) {
  mapsCat = json::object();
  // Both draws happen before the reply is pumped in, so the second one finds the catalogue still
  // empty and must not ask again.
  terrainView = true;
  terrainChooserDraw();
  terrainChooserDraw();
  ASSERT_TRUE(zt::pumpUntil([] { return mapsCat.contains("village"); }));
  EXPECT_EQ(mapsCat["village"].size(), 20u);
  // A layout is one string with a character per cell, 15 x 13 = 195.
  EXPECT_EQ(mapsCat["village"][0].get<std::string>().size(), 15u * 13u);
  terrainChooserDraw();
  EXPECT_EQ(mapsCat["village"].size(), 20u) << "no second request emptied it";
}

}  // namespace
