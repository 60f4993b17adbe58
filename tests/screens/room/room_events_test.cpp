// The room record and the ways into a room: room updates and the welcome
// line, the scene rules, map changes asked for, the rooms the client starts
// itself, the matchmaking queue, the ranked search, the map catalogues and
// emotes.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "records/dispatch_support.h"
#include "gfx/gfx.h"
#include "common/common.h"
#include "app/app.h"

namespace {

using zt::sentOfType;

// A room update as the network layer delivers it.
json update(const std::string& code, const std::string& name = "Phòng vui", const std::string& state = "WAITING",
            json players = json::array()) {
  return {{"t", "room_update"},
          {"rev", 3},
          {"room", {{"code", code}, {"name", name}, {"mode", "FFA"}, {"state", state}, {"vmap", nullptr}}},
          {"players", std::move(players)}};
}

class RoomEvents : public zt::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    scene = Scene::Lobby;
    netRequestLog.clear();
    forgetTowerRequests();
  }
  void TearDown() override {
    forgetTowerRequests();
    pendingCalls.clear();
    netRequestLog.clear();
    DispatchTest::TearDown();
  }
  static std::vector<std::string> roomTexts() {
    std::vector<std::string> out;
    for (const ChatLine& l : chatRoom) out.push_back(l.text);
    return out;
  }
};

TEST_F(RoomEvents, NewRoomClearsTheChatAndWelcomes) {
  pendingJoinCode = "101";
  chatRoom.push_back(zt::chatLine("Lan", "phòng cũ"));
  json ev = update("101", "Vào chơi vui vẻ nào!");
  ev["extra"] = {1, 2};
  handle(ev);
  EXPECT_TRUE(pendingJoinCode.empty());
  EXPECT_EQ(room, ev);  // kept whole, members the client does not read too
  ASSERT_EQ(chatRoom.size(), 1u);
  EXPECT_TRUE(chatRoom[0].system);
  EXPECT_EQ(chatRoom[0].text, "Chào mừng đến phòng 101 — Vào chơi vui vẻ nào!. Chủ phòng bấm ô trống để thêm MÁY.");
  EXPECT_EQ(scene, Scene::Room);

  // The same room again: the chat stays, nothing is added, the record is replaced.
  chatRoom.push_back(zt::chatLine("Lan", "chào"));
  json again = update("101", "Đổi tên");
  handle(again);
  EXPECT_EQ(roomTexts().size(), 2u);
  EXPECT_EQ(room, again);

  // Another code is another room.
  handle(update("102", "__practice"));
  EXPECT_EQ(roomTexts(), std::vector<std::string>{"Trận đã sẵn sàng — bấm Enter để trò chuyện."});
}

TEST_F(RoomEvents, WhenTheWaitingRoomOpens) {
  struct Case {
    Scene scene;
    bool sameRoom;
    const char* state;
    bool leaveToLobby;
    Scene want;
  };
  const Case cases[] = {
      {Scene::Lobby, false, "WAITING", false, Scene::Room},
      {Scene::Lobby, false, "IN_MATCH", false, Scene::Lobby},  // a running room is seen from the lobby
      {Scene::Lobby, false, "WAITING", true, Scene::Lobby},
      {Scene::Match, true, "WAITING", false, Scene::Match},
      {Scene::Match, false, "WAITING", false, Scene::Match},
      {Scene::Shop, true, "WAITING", false, Scene::Shop},  // stepped into the shop from this room
      {Scene::Shop, false, "WAITING", false, Scene::Room},
      {Scene::Plaza, false, "WAITING", false, Scene::Room},
      {Scene::Channel, true, "WAITING", false, Scene::Room},
  };
  for (const Case& c : cases) {
    room = c.sameRoom ? update("101") : json();
    scene = c.scene;
    leaveToLobby = c.leaveToLobby;
    handle(update("101", "Phòng vui", c.state));
    EXPECT_EQ(scene, c.want) << static_cast<int>(c.scene) << " " << c.sameRoom << " " << c.state << " "
                             << c.leaveToLobby;
  }
}

TEST_F(RoomEvents, UpdateWithoutRoomThrowsBeforeAnySceneChange) {
  pendingJoinCode = "101";
  EXPECT_ANY_THROW(handle(json{{"t", "room_update"}, {"players", json::array()}}));
  EXPECT_TRUE(pendingJoinCode.empty());
  EXPECT_TRUE(room.is_null());  // the name read of a new room threw first
  EXPECT_EQ(scene, Scene::Lobby);

  handle(update("101"));
  scene = Scene::Lobby;
  json broken = {{"t", "room_update"}, {"room", "101"}};
  EXPECT_ANY_THROW(handle(broken));
  EXPECT_EQ(scene, Scene::Lobby);
}

TEST_F(RoomEvents, AskedMapChanges) {
  struct Case {
    uint32_t askedAgo;
    const char* before;
    const char* askRoom;
    json vmap;
    const char* code;
    const char* notice;
    bool askKept;
  };
  const Case cases[] = {
      // The change arrived: no notice, the ask lives on until it runs out.
      {1000, "RPG01@1", "101", "RPG01@2", "101", "", true},
      // Run out: dropped silently, whatever the room says.
      {6500, "RPG01@1", "101", "MonBig07", "101", "", false},
      {6000, "RPG01@1", "101", "MonBig07", "101", "", false},
      // Another room with the old map: the player moved on.
      {1000, "RPG01@1", "101", "RPG01@1", "102", "", false},
      // Refused: the room kept another map.
      {1000, "RPG01@1", "101", "RPG01@1", "101",
       "Độ khó vừa chọn chưa mở cho bạn — máy chủ đổi sang Phiêu lưu · Vừa.", false},
      {5999, "", "101", "MonBig07", "101", "Phiêu lưu Phiêu lưu · Khó chưa mở cho bạn — phòng dùng bản đồ khác.",
       false},
      {1000, "", "101", nullptr, "101", "Phiêu lưu Phiêu lưu · Khó chưa mở cho bạn — phòng dùng bản đồ khác.", false},
      {1000, "", "101", "RPG02@2", "101", "Phiêu lưu Phiêu lưu · Khó chưa mở cho bạn — phòng dùng bản đồ khác.",
       false},
      // The same map at another difficulty: the notice names the server's choice.
      {1000, "RPG01@1", "101", "RPG01@9", "101",
       "Độ khó vừa chọn chưa mở cho bạn — máy chủ đổi sang Phiêu lưu · Anh hùng.", false},
  };
  for (const Case& c : cases) {
    toastText.clear();
    room = nullptr;
    vmapAskAt = nowTicks() - c.askedAgo;
    vmapAsked = "RPG01@2";
    vmapBefore = c.before;
    vmapAskRoom = c.askRoom;
    json ev = update(c.code);
    ev["room"]["vmap"] = c.vmap;
    handle(ev);
    EXPECT_EQ(toastText, c.notice) << c.askedAgo << " " << c.vmap.dump() << " " << c.code;
    EXPECT_EQ(vmapAskAt != 0, c.askKept) << c.askedAgo << " " << c.vmap.dump() << " " << c.code;
  }
  // Without an ask nothing is checked.
  toastText.clear();
  vmapAskAt = 0;
  handle(update("101"));
  EXPECT_EQ(toastText, "");
}

TEST_F(RoomEvents, RoomsTheClientMadeItselfStartOnJoining) {
  // An ordinary join sends nothing.
  handle({{"t", "room_joined"}, {"code", "101"}});
  EXPECT_TRUE(netSentLog.empty());
  EXPECT_FALSE(leaveToLobby);

  startAfterJoin = true;
  handle({{"t", "room_joined"}, {"code", "202"}});
  EXPECT_FALSE(startAfterJoin);
  EXPECT_TRUE(leaveToLobby);
  ASSERT_EQ(netSentLog.size(), 1u);
  EXPECT_EQ(netSentLog[0], (json{{"t", "room_start"}}));

  netSentLog.clear();
  leaveToLobby = false;
  practiceAfterJoin = true;
  handle({{"t", "room_joined"}, {"code", "203"}});
  EXPECT_FALSE(practiceAfterJoin);
  EXPECT_TRUE(leaveToLobby);
  std::vector<std::string> types;
  for (const json& m : netSentLog) types.push_back(m["t"]);
  EXPECT_EQ(types, (std::vector<std::string>{"room_add_bot", "room_add_bot", "room_add_bot", "room_start"}));

  // One-shot: the next join starts nothing.
  netSentLog.clear();
  handle({{"t", "room_joined"}, {"code", "204"}});
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(RoomEvents, MatchmakingQueue) {
  handle({{"t", "queue_status"}, {"count", 5}});
  EXPECT_EQ(queueCount, 5);
  handle({{"t", "queue_status"}});
  EXPECT_EQ(queueCount, 0);
  for (const char* t : {"queue_left", "match_found"}) {
    openDialog(Dialog::QuickMatch);
    handle({{"t", t}});
    EXPECT_EQ(modal, Dialog::None) << t;
    openDialog(Dialog::RoomPassword);  // another dialog stays
    handle({{"t", t}});
    EXPECT_EQ(modal, Dialog::RoomPassword) << t;
  }
  EXPECT_EQ(toastText, "Đã tìm thấy trận!");
}

TEST_F(RoomEvents, RankedSearchNotices) {
  struct Case {
    int st;
    const char* msg;
    const char* vs;
    const char* notice;
  };
  const Case cases[] = {
      {1, "", "", "Không tìm được đội đối thủ phù hợp."},
      {1, "Thử lại sau", "", "Thử lại sau"},
      {2, "", "", "Đã huỷ tìm đối thủ."},
      {3, "", "", "Có người rời phòng — thôi tìm đối thủ."},
      {4, "", "", "Có người không hợp đẳng của kênh."},
      {4, "Đẳng 3 trở lên", "", "Đẳng 3 trở lên"},
      {5, "", "Đội Rồng", "Đã tìm thấy đội đối thủ: Đội Rồng"},
      {5, "", "", "Đã tìm thấy đội đối thủ"},
      {5, "chuẩn bị", "Đội Rồng", "Đã tìm thấy đội đối thủ: Đội Rồng · chuẩn bị"},
      {5, "chuẩn bị", "", "Đã tìm thấy đội đối thủ · chuẩn bị"},
      {6, "", "", "Chưa có đội người cùng kênh ghép — đấu với ĐỘI MÁY (ít điểm hơn)."},
      {7, "", "", ""},
      {-1, "lạ", "", "lạ"},
  };
  for (const Case& c : cases) {
    toastText = "cũ";
    toastUntil = 0;
    handle({{"t", "ladder_wait"}, {"st", c.st}, {"msg", c.msg}, {"vs", c.vs}, {"secs", 0}});
    EXPECT_EQ(toastText, c.notice) << c.st << " " << c.msg;
    EXPECT_EQ(toastUntil, nowTicks() + 3200) << c.st;
  }
}

TEST_F(RoomEvents, RankedSearchStartCountsBackTheSecondsWaited) {
  toastText = "cũ";
  handle({{"t", "ladder_wait"}, {"st", 0}, {"secs", 12}});
  EXPECT_EQ(ladder.waitSince, 100000u - 12000u);
  EXPECT_EQ(toastText, "cũ");  // no notice
  handle({{"t", "ladder_wait"}});
  EXPECT_EQ(ladder.waitSince, 100000u);
  // Early in the clock the start wraps; the time waited still comes out right.
  platform::setTestTicks(5000);
  handle({{"t", "ladder_wait"}, {"st", 0}, {"secs", 65535}});
  EXPECT_EQ(nowTicks() - ladder.waitSince, 65535000u);
}

TEST_F(RoomEvents, GradeAfterARankedMatch) {
  PROF = {{"username", "An"}, {"lad", "none"}};
  ladder.infoAt = 777;
  handle({{"t", "ladder_stat"}, {"grade", 3}, {"wp", 1200}, {"gud", 1}});
  EXPECT_EQ(PROF["lad"], (json{{"g", 3}, {"wp", 1200}, {"played", true}}));
  EXPECT_EQ(toastText, "Chúc mừng! Bạn đã lên Siêu cấp 3!");
  EXPECT_EQ(ladder.infoAt, 0u);

  PROF["lad"]["hide"] = true;
  handle({{"t", "ladder_stat"}, {"grade", 102}, {"gud", -1}});
  EXPECT_EQ(PROF["lad"], (json{{"g", 102}, {"wp", 0}, {"played", true}, {"hide", true}}));
  EXPECT_EQ(toastText, "Bạn đã xuống 4 cấp.");

  toastText.clear();
  handle({{"t", "ladder_stat"}, {"grade", 102}, {"gud", 0}});
  EXPECT_EQ(toastText, "");

  // A guest has no profile to write into.
  PROF = nullptr;
  handle({{"t", "ladder_stat"}, {"grade", 5}, {"gud", 2}});
  EXPECT_TRUE(PROF.is_null());
  EXPECT_EQ(toastText, "Chúc mừng! Bạn đã lên Siêu cấp 5!");
}

TEST_F(RoomEvents, MapCatalogues) {
  handle({{"t", "maps"}, {"maps", {{"FFA", {"village"}}}}});
  EXPECT_EQ(mapsCat, (json{{"FFA", {"village"}}}));
  handle({{"t", "maps"}});
  EXPECT_EQ(mapsCat, json::object());

  gtxMaps = {"old"};
  handle({{"t", "omaps"}, {"fams", {{{"f", "Fm_Forest"}}}}, {"gtx", {"Gtx01", 4, "Gtx02"}}, {"aibx", {"Ai01", nullptr}}});
  EXPECT_EQ(omapsCat, (json{{{"f", "Fm_Forest"}}}));
  EXPECT_EQ(gtxMaps, (std::set<std::string>{"Gtx01", "Gtx02"}));
  EXPECT_EQ(aibxMaps, (std::set<std::string>{"Ai01"}));
  handle({{"t", "omaps"}, {"gtx", "Gtx01"}});
  EXPECT_EQ(omapsCat, json::array());
  EXPECT_TRUE(gtxMaps.empty());
  EXPECT_TRUE(aibxMaps.empty());
}

TEST_F(RoomEvents, EmoteRepeatWhileItPlaysIsIgnored) {
  gfx.spriteManifest = {{"Emotion/C00-EmotionH009LayerStatic", {{"seq", json::parse("[[0,10],[1,10]]")}}}};
  handle({{"t", "emote"}, {"pid", "p1"}, {"code", "H009"}, {"st", 2}});
  ASSERT_EQ(emoteShow.count("p1"), 1u);
  EXPECT_EQ(emoteShow["p1"].code, "H009");
  EXPECT_EQ(emoteShow["p1"].start, 100000u);
  EXPECT_EQ(emoteShow["p1"].st, 2);
  EXPECT_EQ(emoteSfx["p1"], -1);  // no sound loaded

  // 100 ms later the same emote plays on (it lasts 600 ms).
  platform::setTestTicks(100100);
  emoteSfx["p1"] = 5;
  handle({{"t", "emote"}, {"pid", "p1"}, {"code", "H009"}, {"st", 3}});
  EXPECT_EQ(emoteShow["p1"].start, 100000u);
  EXPECT_EQ(emoteShow["p1"].st, 2);
  EXPECT_EQ(emoteSfx["p1"], 5);  // its sound untouched

  // Another code replaces it and restarts the sound.
  handle({{"t", "emote"}, {"pid", "p1"}, {"code", "H016"}, {"st", 1}});
  EXPECT_EQ(emoteShow["p1"].code, "H016");
  EXPECT_EQ(emoteShow["p1"].start, 100100u);
  EXPECT_EQ(emoteSfx["p1"], -1);

  // Once it has played out, the same code starts again: at exactly its length it still plays.
  platform::setTestTicks(100000);
  handle({{"t", "emote"}, {"pid", "p2"}, {"code", "H009"}});
  platform::setTestTicks(100600);
  handle({{"t", "emote"}, {"pid", "p2"}, {"code", "H009"}, {"st", 4}});
  EXPECT_EQ(emoteShow["p2"].start, 100000u);
  platform::setTestTicks(100601);
  handle({{"t", "emote"}, {"pid", "p2"}, {"code", "H009"}, {"st", 4}});
  EXPECT_EQ(emoteShow["p2"].start, 100601u);
  EXPECT_EQ(emoteShow["p2"].st, 4);
  // A player with no art at all is held back 2200 ms.
  gfx.spriteManifest = json::object();
  handle({{"t", "emote"}, {"pid", "p3"}, {"code", "Z001"}});
  platform::setTestTicks(102801);
  handle({{"t", "emote"}, {"pid", "p3"}, {"code", "Z001"}});
  EXPECT_EQ(emoteShow["p3"].start, 100601u);
  platform::setTestTicks(102802);
  handle({{"t", "emote"}, {"pid", "p3"}, {"code", "Z001"}});
  EXPECT_EQ(emoteShow["p3"].start, 102802u);
}

TEST_F(RoomEvents, ALongPlayerListIsHeldWhereTheRoomIsKept) {
  // The player comes after the cut: only the players kept are looked through.
  myPid = "me";
  json players = json::array();
  for (size_t i = 0; i < kRoomMaxRows; ++i)
    players.push_back({{"id", "p" + std::to_string(i)}, {"name", "Khách"}, {"deco", json::array({"D1", "D2"})}});
  players.push_back({{"id", "me"}, {"name", "Tôi"}});
  handle(update("101", "Phòng đông", "WAITING", players));
  ASSERT_EQ(jsonnum::at(room, "players").size(), kRoomMaxRows);
  EXPECT_EQ(room["players"][0], players[0]);
  EXPECT_EQ(room["players"][kRoomMaxRows - 1]["id"], "p" + std::to_string(kRoomMaxRows - 1));
  EXPECT_EQ(room["room"]["code"], "101");
  EXPECT_EQ(scene, Scene::Room);
  myPid.clear();
}

}  // namespace
