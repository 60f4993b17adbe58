// Arrivals in the room: the entry effect of each newcomer, the greeting when
// the couple partner walks in, and the time-bomb record's reset.
#include <gtest/gtest.h>

#include "records/records.h"
#include "records/dispatch_support.h"
#include "match/match.h"
#include "common/common.h"
#include "app/app.h"
#include "screens/room/room.h"

namespace {

json arrivingPlayer(const std::string& id, const std::string& name) { return {{"id", id}, {"name", name}}; }

json arrivalUpdate(const std::string& code, json players) {
  return {{"t", "room_update"},
          {"room", {{"code", code}, {"name", "Phòng"}, {"state", "WAITING"}}},
          {"players", std::move(players)}};
}

class RoomArrivals : public zt::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    myPid = "me";
    myName = "An";
    scene = Scene::Lobby;
  }
  static std::vector<std::string> stamped() {
    std::vector<std::string> out;
    for (const auto& [name, at] : roomArrivalAt) out.push_back(name);
    return out;
  }
};

TEST_F(RoomArrivals, OnlyNewcomersAreStamped) {
  // Entering a room with three players stamps only the player.
  handle(arrivalUpdate("101", {arrivingPlayer("p1", "Lan"), arrivingPlayer("me", "An"), arrivingPlayer("p2", "Minh")}));
  EXPECT_EQ(stamped(), std::vector<std::string>{"An"});
  EXPECT_EQ(roomArrivalAt["An"], 100000u);

  // A fourth player appears.
  platform::setTestTicks(101000);
  handle(arrivalUpdate("101", {arrivingPlayer("p1", "Lan"), arrivingPlayer("me", "An"), arrivingPlayer("p2", "Minh"), arrivingPlayer("p3", "Tú")}));
  EXPECT_EQ(stamped(), (std::vector<std::string>{"An", "Tú"}));
  EXPECT_EQ(roomArrivalAt["Tú"], 101000u);
  EXPECT_EQ(roomArrivalAt["An"], 100000u);

  // Lan leaves and comes back: stamped again, her effect plays again.
  roomArrivalShown = {"Lan", "An"};
  handle(arrivalUpdate("101", {arrivingPlayer("me", "An"), arrivingPlayer("p2", "Minh"), arrivingPlayer("p3", "Tú")}));
  platform::setTestTicks(102000);
  handle(arrivalUpdate("101", {arrivingPlayer("me", "An"), arrivingPlayer("p2", "Minh"), arrivingPlayer("p3", "Tú"), arrivingPlayer("p1", "Lan")}));
  EXPECT_EQ(roomArrivalAt["Lan"], 102000u);
  EXPECT_EQ(roomArrivalShown, std::set<std::string>{"An"});
}

TEST_F(RoomArrivals, OnlyThePlayersOfTheRoomKeepTheirArrival) {
  handle(arrivalUpdate("101", {arrivingPlayer("me", "An")}));
  handle(arrivalUpdate("101", {arrivingPlayer("me", "An"), arrivingPlayer("p1", "Lan")}));
  // A run through many rooms keeps no name of the rooms before.
  for (int i = 0; i < 50; ++i) {
    const std::string n = std::to_string(i);
    handle(arrivalUpdate("2" + n, {arrivingPlayer("me", "An")}));
    handle(arrivalUpdate("2" + n, {arrivingPlayer("me", "An"), arrivingPlayer("q" + n, "Khách " + n)}));
  }
  EXPECT_EQ(stamped(), (std::vector<std::string>{"An", "Khách 49"}));
  roomArrivalShown = {"Lan", "An", "Khách 49"};
  handle(arrivalUpdate("249", {arrivingPlayer("me", "An"), arrivingPlayer("q49", "Khách 49")}));
  EXPECT_EQ(roomArrivalShown, (std::set<std::string>{"An", "Khách 49"}));
}

TEST_F(RoomArrivals, RecordsWithoutIdOrNameAndOddLists) {
  roomArrivals(json::array({arrivingPlayer("", "Ma"), "p9", 7, arrivingPlayer("p4", ""), {{"name", "Ẩn"}}}), false);
  EXPECT_TRUE(roomArrivalAt.empty());
  EXPECT_EQ(roomSeenIds, std::set<std::string>{"p4"});
  roomArrivals(json::object(), false);
  EXPECT_TRUE(roomSeenIds.empty());
  // Fresh without the player in the list: nobody is stamped.
  roomArrivals(json::array({arrivingPlayer("p5", "Lan")}), true);
  EXPECT_TRUE(roomArrivalAt.empty());
  EXPECT_EQ(roomSeenIds, std::set<std::string>{"p5"});
}

TEST_F(RoomArrivals, CouplePartnerIsGreetedOnceWhenWalkingIn) {
  PROF = {{"couple", {{"partner", "Mai"}}}};
  // Mai is already there when the player comes in: no greeting.
  handle(arrivalUpdate("101", {arrivingPlayer("p1", "Mai"), arrivingPlayer("me", "An")}));
  ASSERT_EQ(chatRoom.size(), 1u);  // the welcome line only

  // Into another room, where Mai arrives later.
  handle(arrivalUpdate("102", {arrivingPlayer("me", "An")}));
  handle(arrivalUpdate("102", {arrivingPlayer("me", "An"), arrivingPlayer("p1", "Mai")}));
  ASSERT_EQ(chatRoom.size(), 2u);
  EXPECT_TRUE(chatRoom[1].system);
  EXPECT_TRUE(chatRoom[1].sender.empty());
  EXPECT_EQ(chatRoom[1].text, "Mai — người yêu của An — đã vào phòng.");
  // Listed again: greeted once only.
  handle(arrivalUpdate("102", {arrivingPlayer("me", "An"), arrivingPlayer("p1", "Mai"), arrivingPlayer("p2", "Lan")}));
  EXPECT_EQ(chatRoom.size(), 2u);
}

TEST_F(RoomArrivals, NoGreetingWithoutPartnerOrForOneself) {
  struct Case {
    json prof;
    json arriving;
  };
  const Case cases[] = {
      {nullptr, arrivingPlayer("p1", "Mai")},
      {{{"couple", nullptr}}, arrivingPlayer("p1", "Mai")},
      {{{"couple", {{"partner", ""}}}}, arrivingPlayer("p1", "")},
      {{{"couple", {{"partner", "Mai"}}}}, arrivingPlayer("p1", "Lan")},
      {{{"couple", {{"partner", "Mai"}}}}, arrivingPlayer("me", "Mai")},  // the own entry, whatever its name
      {{{"couple", {{"partner", "Mai"}}}}, {{"name", "Mai"}}},  // no id
  };
  int n = 0;
  for (const Case& c : cases) {
    PROF = c.prof;
    std::string code = "R" + std::to_string(n++);
    chatClear(chatRoom);
    room = arrivalUpdate(code, {arrivingPlayer("p9", "Vy")});
    coupleArrivalCheck(room["players"]);
    room = arrivalUpdate(code, {arrivingPlayer("p9", "Vy"), c.arriving});
    coupleArrivalCheck(room["players"]);
    EXPECT_TRUE(chatRoom.empty()) << c.prof.dump() << " " << c.arriving.dump();
  }
  // Outside a room nothing is in the list to greet.
  room = nullptr;
  coupleArrivalCheck("Mai");
  EXPECT_TRUE(chatRoom.empty());
}

TEST_F(RoomArrivals, TimeBombResetEmptiesTheRecord) {
  bossTb = TbState{true, "spin", "p1", "p2", 1200, 5, 6, 3};
  resetBossTb();
  EXPECT_FALSE(bossTb.active);
  EXPECT_TRUE(bossTb.phase.empty() && bossTb.cur.empty() && bossTb.holder.empty());
  EXPECT_EQ(bossTb.elapsed, 0);
  EXPECT_EQ(bossTb.startTicks, 0u);
  EXPECT_EQ(bossTb.elapsedTicks, 0u);
  EXPECT_EQ(bossTb.cautionChannel, -1);
  // With no sound playing nothing is stopped, and it stays empty.
  resetBossTb();
  EXPECT_EQ(bossTb.cautionChannel, -1);
}

}  // namespace
