// The create dialogs and the tower stage dialog against the loopback test
// server over TLS: each kind of room is made as asked, a solo stage starts
// without the waiting room, a bonus entry spends its key, and a failed tower
// request is asked again.
#include <gtest/gtest.h>

#include "common/common.h"
#include "demo/rooms/rooms.h"
#include "input/input.h"
#include "link/link.h"
#include "modals/modals.h"
#include "net/net.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "screens/maps/maps.h"
#include "screens/maps/room_map.h"
#include "support/modals_fixture.h"
#include "support/server_link.h"

namespace {

const SDL_Color kLinkCheck{200, 200, 200, 255};

class CreateLink : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    std::vector<zt::ModalSheet> sheets = {
        {"V/Etc/BtCheckBox", 16, 16, {kLinkCheck, kLinkCheck, kLinkCheck, kLinkCheck, kLinkCheck}}};
    // With the styled dialog's art the lobby gets the styled dialog, else the inline one.
    if (styled) sheets.push_back({"V/Lobby/Dlg_LB-NMCreate", 470, 460, {{30, 60, 120, 255}}});
    loadSheets(sheets);
    ts::resetDemoTower();
    ts::ProtocolOptions opts;
    ts::addDemoRoomMap(opts);
    ts::addDemoRooms(
        opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); },
        [this](int peer) { return proto ? proto->idOf(peer) : std::string(); },
        [this](std::function<void(ts::Peer&)> step) { if (proto) proto->server().post(std::move(step)); });
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", R"({"username":"an","level":7})");
    zt::linkTo(*proto);
    loggedIn = true;
    myName = "an";
    auto job = zt::logInCall("an", "secret1");
    ASSERT_TRUE(job->done.load());
    ASSERT_EQ(job->status, 200) << job->result.dump();
    myPid.clear();
    net.send({{"t", "hello"}, {"token", net.token}, {"name", myName}, {"cid", myCid}});
    ASSERT_TRUE(zt::pumpUntil([] { return !myPid.empty(); }));
    omapsAsked = true;
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    ts::resetDemoTower();
    ModalTest::TearDown();
  }
  // Runs the finished REST callbacks as the frame loop does.
  bool towerReplied() {
    if (!zt::pumpUntil([] { return !pendingCalls.empty() && pendingCalls.back().job->done.load(); })) return false;
    PendingCall call = pendingCalls.back();
    pendingCalls.clear();
    call.callback(call.job->result);
    return true;
  }
  const json& roomRec() { return jsonnum::at(room, "room"); }
  // Waits for the room the last request made, then leaves it.
  bool inNewRoom(const std::function<bool(const json&)>& check) {
    const json before = jsonnum::at(roomRec(), "code");
    const bool ok = zt::pumpUntil([&] { return roomRec().is_object() && jsonnum::at(roomRec(), "code") != before; });
    if (!ok || !check(roomRec())) return false;
    net.send({{"t", "room_leave"}});
    return zt::pumpUntil([] { return !room.is_object(); });
  }
  std::unique_ptr<ts::Protocol> proto;
  bool styled = false;
};

class CreateLinkStyled : public CreateLink {
 protected:
  void SetUp() override {
    styled = true;
    CreateLink::SetUp();
  }
};

TEST_F(CreateLinkStyled, TheLadderAndMonsterVariantsMakeTheirRooms) {
  // Ladder: sizes "1 : 1" and "2 : 2".
  chTab = "ladder";
  openDialog(Dialog::RoomCreate);
  nextFrame();
  frame();
  clickAt(192 + 269 + 5, 179 + 103 + 5);
  keys(true, false);
  EXPECT_TRUE(inNewRoom([](const json& r) {
    return r["mode"] == "TEAM" && r["cap"] == 4 && r["lad"] == 2 && r["lmask"] == 3 && r["ofam"] == "Ladder";
  })) << room.dump();
  chTab = "free";
  openDialog(Dialog::RoomCreate);
  createMode = "BOSS";
  keys(true, false);
  EXPECT_TRUE(inNewRoom([](const json& r) { return r["mode"] == "BOSS" && r["stage"] == 9999; })) << room.dump();
}

TEST_F(CreateLink, TheServerMakesEachKindOfRoomAsAsked) {
  // A tower stage.
  openDialog(Dialog::RoomCreate);
  createType = 1;
  monKind = 0;
  towerInfo = {{"stage", 4}, {"chapters", json::array({{{"name", "Đồi Gió"}, {"count", 10}}})}};
  clickAt(315, 432);
  EXPECT_TRUE(inNewRoom([](const json& r) { return r["mode"] == "BOSS" && r["stage"] == 5; })) << room.dump();
  // An adventure chapter.
  openDialog(Dialog::RoomCreate);
  createType = 2;
  towerInfo = ts::demoTower();
  rpgChapterSel = 0;
  rpgDiffSel = 2;
  clickAt(315, 432);
  EXPECT_TRUE(inNewRoom([](const json& r) { return r["vmap"] == "RPG01@2"; })) << room.dump();
  // A versus room with a password.
  openDialog(Dialog::RoomCreate);
  createType = 0;
  createMode = "FFA";
  createCap = 6;
  roomPwField.text = "kin-dao";
  clickAt(315, 424);
  EXPECT_TRUE(inNewRoom([](const json& r) { return r["locked"] == true && r["cap"] == 6; })) << room.dump();
}

TEST_F(CreateLink, ASoloStageStartsWithoutTheWaitingRoom) {
  towerInfo = ts::demoTower();
  openDialog(Dialog::TowerStages);
  clickAt(421, 386);
  ASSERT_TRUE(startAfterJoin);
  ASSERT_TRUE(zt::pumpUntil([] { return !startAfterJoin; }));
  EXPECT_TRUE(leaveToLobby);
  // The room's record may come in a later read than the join.
  ASSERT_TRUE(zt::pumpUntil([] { return jsonnum::at(room, "room").is_object(); }));
  EXPECT_EQ(jsonnum::at(jsonnum::at(room, "room"), "stage"), 13);
  EXPECT_FALSE(sent("room_start").empty());
  // The server took the start of a room of one.
  ASSERT_TRUE(zt::pumpUntil([] {
    for (const ChatLine& l : chatRoom)
      if (l.text.find("Trận đấu bắt đầu") != std::string::npos) return true;
    return false;
  }));
}

TEST_F(CreateLink, ABonusEntrySpendsTheKeyAndAFailedTowerRequestIsAskedAgain) {
  ts::failNextTowerRequests(1);
  openDialog(Dialog::RoomCreate);
  createType = 0;
  clickAt(450, 150);  // "ĐÁNH QUÁI"
  ASSERT_TRUE(towerReplied());
  EXPECT_TRUE(towerInfo.is_null());
  clickAt(450, 150);
  ASSERT_TRUE(towerReplied());
  ASSERT_TRUE(towerInfo.is_object());
  EXPECT_EQ(towerInfo["bonusKeys"], 1);
  monKind = 4;
  monMapSel = 0;
  clickAt(315, 432);
  EXPECT_EQ(modal, Dialog::None);
  ASSERT_TRUE(zt::pumpUntil([] { return jsonnum::at(jsonnum::at(room, "room"), "vmap") == "MonBonus01"; }));
  ASSERT_TRUE(zt::pumpUntil([] { return towerInfo["bonusKeys"] == 0; }));
  EXPECT_TRUE(sent("room_create").empty());
}

}  // namespace
