// The ladder room: the match-size boxes and their notices, the room grade,
// the map cycle, the opponent search overlay with its cancel, auto-ready,
// who may open the player popup, and closed slots.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "support/layouts_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "screens/room/room_layouts.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

using zt::greySheet;

const SDL_Color kRed{200, 30, 30, 255}, kBlue{30, 30, 200, 255};

json player(const std::string& id, bool host = false, bool bot = false, bool ready = false) {
  return {{"id", id}, {"name", "Tên " + id}, {"host", host}, {"bot", bot}, {"ready", ready}};
}

class LadderRoom : public zt::LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    loadArt({greySheet("V/Etc/BtCheckBox", 16, 16, 5), greySheet("V/Prepare/PRE_Bt_Selectmap", 60, 30),
             greySheet("V/Prepare/PRE_Bt_Start", 100, 40), greySheet("V/Prepare/PRE_Bt_Ready", 100, 40),
             greySheet("V/Prepare/PRE_Bt_CheckBox", 20, 20, 5),
             {"V/Prepare/PRE_Bt_Slot-Open", 100, 100, {kRed}},
             {"V/Prepare/PRE_Bt_Slot-Close", 100, 100, {kBlue, kBlue, kBlue}}});
    myPid = "p1";
  }
  // A room hosted by `host` with these players and room members.
  void ladderRoom(const std::string& host, const json& players, json extra = json::object()) {
    json rec = {{"code", "R012"}, {"name", "Leo"}, {"host", host}, {"cap", 3}, {"lad", 2}};
    rec.update(extra);
    setRoom(rec, players);
  }
  void frame() { drawRoomLadder(); }
  void clickFrame(int x, int y) {
    clickAt(x, y);
    frame();
  }
};

TEST_F(LadderRoom, SizeBoxesFollowTheHostsChoiceAndRefuseBadOnes) {
  struct Case {
    json extra;
    json players;
    int box;              // 0 1:1, 1 2:2, 2 3:3
    int sentMask;         // -1: nothing sent
    std::string notice;
  };
  const std::vector<Case> cases = {
      // The server has not set a mask: the room's own size shows and is fixed.
      {{{"lad", 2}}, json::array({player("p1", true)}), 0, -1, ""},
      {{{"lad", 2}}, json::array({player("p1", true)}), 1, -1, ""},
      // Unticking the only size.
      {{{"lmask", 2}}, json::array({player("p1", true)}), 1, -1, "Phải tích ít nhất 1 cỡ trận."},
      // Three players need 3:3.
      {{{"lmask", 7}}, json::array({player("p1", true), player("p2"), player("p3")}), 2, -1,
       "Phòng đang có 3 người — phải tích cỡ trận từ 3:3 trở lên."},
      {{{"lmask", 7}}, json::array({player("p1", true), player("p2"), player("p3")}), 0, 6, ""},
      {{{"lmask", 1}}, json::array({player("p1", true)}), 2, 5, ""},
  };
  for (const Case& c : cases) {
    netSentLog.clear();
    toastText.clear();
    ladderRoom("p1", c.players, c.extra);
    clickFrame(500 + 57 * c.box + 4, 285);
    std::vector<json> info = sent("room_info");
    if (c.sentMask < 0) {
      EXPECT_TRUE(info.empty()) << c.extra.dump();
    } else {
      ASSERT_EQ(info.size(), 1u) << c.extra.dump();
      EXPECT_EQ(info[0], (json{{"t", "room_info"}, {"name", ""}, {"lmask", c.sentMask}}));
    }
    EXPECT_EQ(toastText, c.notice);
  }
  // A guest never changes them.
  netSentLog.clear();
  ladderRoom("p2", json::array({player("p1"), player("p2", true)}), {{"lmask", 3}});
  clickFrame(504, 285);
  EXPECT_TRUE(sent("room_info").empty());
}

TEST_F(LadderRoom, RoomGradeAveragesThePeopleNotTheBots) {
  auto graded = [](std::initializer_list<int> grades, bool withBot = false) {
    json list = json::array();
    for (int g : grades) list.push_back({{"lgrade", g}});
    if (withBot) list.push_back({{"lgrade", 1}, {"bot", true}});
    return list;
  };
  EXPECT_EQ(ladderRoomGrade(graded({0})), 101);
  EXPECT_EQ(ladderRoomGrade(graded({3, 4})), 4);          // 3.5 rounds up
  EXPECT_EQ(ladderRoomGrade(graded({105, 105, 1})), 106);  // -1/3 rounds to 0
  EXPECT_EQ(ladderRoomGrade(graded({103}, true)), 103);
  EXPECT_EQ(ladderRoomGrade(graded({1, 1})), 1);
  EXPECT_EQ(ladderRoomGrade(graded({10, 7})), 9);
  EXPECT_EQ(ladderRoomGrade(json::array()), 101);
  EXPECT_EQ(ladderRoomGrade(json::array({"not a player"})), 101);
}

TEST_F(LadderRoom, RoomGradeOfOutOfRangeGradesStaysUnranked) {
  // A huge grade is above every rank and a huge negative one below: neither
  // may wrap into the other side or a real rank.
  const std::pair<json, bool> cases[] = {
      {1e300, true}, {-1e300, false}, {json(uint64_t{1} << 63), true}, {json(INT32_MIN), false}};
  for (const auto& [value, above] : cases) {
    for (int others : {0, 2}) {
      json list = json::array({{{"lgrade", value}}});
      for (int i = 0; i < others; ++i) list.push_back({{"lgrade", 3}});
      const int g = ladderRoomGrade(list);
      EXPECT_FALSE((g >= 1 && g <= 10) || (g >= 101 && g <= 105)) << value << " " << g;
      EXPECT_EQ(g > 105, above) << value << " " << g;
    }
  }
}

TEST_F(LadderRoom, MapButtonStepsThroughTheLadderFamilyAndBackToAutomatic) {
  const json fams = json::parse(R"([{"id":"Other","maps":["X1"]},{"id":"Ladder","maps":["L1","L2",3,"L3"]}])");
  const std::vector<std::pair<std::string, std::string>> steps = {
      {"", "L1"}, {"L1", "L2"}, {"L2", "L3"}, {"L3", ""}, {"Gone", "L1"}};
  for (const auto& [from, to] : steps) EXPECT_EQ(ladderNextMap(fams, from), to) << from;
  // Before the families arrive the cycle has its five built-in maps.
  EXPECT_EQ(ladderNextMap(nullptr, ""), "Ladder01");
  EXPECT_EQ(ladderNextMap(json::array({{{"id", "Ladder"}, {"maps", json::array()}}}), "Ladder05"), "");

  omapsCat = fams;
  ladderRoom("p1", json::array({player("p1", true)}), {{"omap", "L3"}});
  clickFrame(650, 432);
  ASSERT_EQ(sent("room_map").size(), 1u);
  EXPECT_EQ(sent("room_map")[0], (json{{"t", "room_map"}, {"map", "village"}, {"layout", -1}, {"ofam", "Ladder"},
                                       {"omap", ""}}));
  // The basic channel keeps low levels on random maps.
  netSentLog.clear();
  channel = {{"id", "lad0"}};
  ladderRoom("p1", json::array({{{"id", "p1"}, {"host", true}, {"level", 9}}}));
  clickFrame(650, 432);
  EXPECT_TRUE(sent("room_map").empty());
  EXPECT_EQ(toastText, "Kênh Siêu cấp cơ bản: dưới cấp 16 chỉ đánh bản đồ ngẫu nhiên (như bản gốc).");
}

TEST_F(LadderRoom, SearchOverlayShieldsTheRoomAndEscCancelsForTheHost) {
  ladderRoom("p1", json::array({player("p1", true), player("p2")}), {{"lstate", 1}});
  roomMenuFor = "p2";
  clickFrame(520, 500);  // the start button
  EXPECT_TRUE(sent("room_start").empty());
  EXPECT_TRUE(roomMenuFor.empty());
  EXPECT_TRUE(in.click);  // handed back for whatever lies above the room

  // Without its sprites the overlay counts from 0: the start is set only
  // by the sprite overlay. Esc sends the cancel once, without a callback.
  ladder.waitSince = 100000 - 12000;
  nextFrame();
  in.escape = true;
  frame();
  EXPECT_FALSE(in.escape);
  // The character chooser of the frame asks for its catalogue too.
  std::vector<json> ladderCalls;
  for (const json& r : netRequestLog)
    if (r.value("url", "").find("/api/ladder") != std::string::npos) ladderCalls.push_back(r);
  ASSERT_EQ(ladderCalls.size(), 1u);
  EXPECT_EQ(ladderCalls[0].value("method", ""), "POST");
  EXPECT_EQ(ladderCalls[0]["body"], (json{{"op", "cancel"}}));
  EXPECT_TRUE(zt::textCached("12 giây · ESC: huỷ tìm", 12, Color{255, 255, 255, 255}, true));

  // A guest's Esc does nothing; the guest sees the time without the hint.
  netRequestLog.clear();
  myPid = "p2";
  nextFrame();
  in.escape = true;
  frame();
  EXPECT_TRUE(in.escape);
  EXPECT_TRUE(netRequestLog.empty());
  EXPECT_TRUE(zt::textCached("12 giây", 12, Color{255, 255, 255, 255}, true));

  // The first frame after the search resets its start.
  ladderRoom("p1", json::array({player("p1", true), player("p2")}), {{"lstate", 0}});
  nextFrame();
  frame();
  EXPECT_EQ(ladder.waitSince, 0u);
}

// Packs without the waiting-room art: the start and ready buttons are the
// plain look's, with the same behaviour, disabled while searching.
class LadderRoomPlain : public LadderRoom {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    loadArt({greySheet("V/Etc/BtCheckBox", 16, 16, 5)});
    myPid = "p1";
  }
};

TEST_F(LadderRoomPlain, ItsPlainButtonStartsTheSearchOrGetsReady) {
  const json players = json::array({player("p1", true), player("p2")});
  ladderRoom("p1", players);
  clickFrame(600, 520);
  EXPECT_EQ(sent("room_start").size(), 1u);
  EXPECT_TRUE(zt::textCached("BẮT ĐẦU", 18, Color{255, 255, 255, 255}, true));

  myPid = "p2";
  nextFrame();
  clickFrame(600, 520);
  ASSERT_EQ(sent("room_ready").size(), 1u);
  EXPECT_EQ(sent("room_ready")[0]["ready"], true);

  myPid = "p1";
  ladderRoom("p1", players, {{"lstate", 1}});
  nextFrame();
  clickFrame(600, 520);
  EXPECT_EQ(sent("room_start").size(), 1u) << "searching: the button is off";
}

TEST_F(LadderRoom, AutoReadyGoesOutAtMostOncePer1501ms) {
  ladderRoom("p2", json::array({player("p2", true), player("p1")}));
  autoReady = true;
  const std::vector<std::pair<uint32_t, size_t>> steps = {{0, 1}, {1000, 1}, {500, 1}, {1, 2}, {1500, 2}, {1, 3}};
  for (const auto& [advance, total] : steps) {
    platform::advanceTestTicks(advance);
    nextFrame();
    frame();
    EXPECT_EQ(sent("room_ready").size(), total) << "after +" << advance;
  }
  EXPECT_EQ(sent("room_ready")[0], (json{{"t", "room_ready"}, {"ready", true}}));
  // Not once the server reports the player ready, nor while searching, nor for the host.
  netSentLog.clear();
  platform::advanceTestTicks(5000);
  ladderRoom("p2", json::array({player("p2", true), player("p1", false, false, true)}));
  frame();
  ladderRoom("p2", json::array({player("p2", true), player("p1")}), {{"lstate", 1}});
  frame();
  ladderRoom("p1", json::array({player("p1", true)}));
  frame();
  EXPECT_TRUE(sent("room_ready").empty());
}

TEST_F(LadderRoom, OnlyTheHostOpensTheMenuOfABot) {
  for (const std::string& host : {std::string("p2"), std::string("p1")}) {
    ladderRoom(host, json::array({player("p2", host == "p2"), player("p1", host == "p1"), player("b1", false, true)}));
    nextFrame();
    in.x = 264 + 80;  // slot 2's figure
    in.y = 150;
    in.rightClick = true;
    frame();
    EXPECT_EQ(in.rightClick, host == "p2") << "host " << host;
  }
}

TEST_F(LadderRoom, ClosedAndEmptySlots) {
  ladderRoom("p1", json::array(), {{"cap", 0}});
  frame();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pixel(132 * i + 60, 120), zt::argb(kRed)) << i;
  ladderRoom("p1", json::array(), {{"cap", 2}});
  frame();
  EXPECT_EQ(pixel(60, 120), zt::argb(kBlue));
  EXPECT_EQ(pixel(192, 120), zt::argb(kBlue));
  EXPECT_EQ(pixel(324, 120), zt::argb(kRed));
  EXPECT_TRUE(zt::textCached("Trống", 12, Color{234, 252, 255, 140}, true));
}

}  // namespace
