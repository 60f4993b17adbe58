// Over the plaza map: the list of players, the minimap, the chat commands,
// the player menu, and the click and Escape left to an open dialog.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "match/match.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "plaza_fixture.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

using PlazaPanels = zt::PlazaSceneTest;

// The messages of one type in everything the client sent, oldest first.
std::vector<json> allSentOf(const std::string& t) {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

void addPlayers(zt::PlazaPeer& peer, int n) {
  for (int i = 0; i < n; ++i)
    peer.push({{"t", "sq_user"},
               {"u", {{"id", "p-" + std::to_string(i)}, {"name", "Khách " + std::to_string(i)}, {"x", 100}, {"y", 100}}}});
}

TEST_F(PlazaPanels, TheListScrollsToItsLastTenWithMeFirst) {
  peer.join({{"users", json::array()}});
  addPlayers(peer, 24);
  ASSERT_EQ(W.players.size(), 25u);
  frame();
  EXPECT_TRUE(drew("1-10/25"));
  EXPECT_TRUE(zt::textCached("Cò Trắng", 11, {255, 255, 0, 255}, true));
  EXPECT_TRUE(zt::textCached("25 người trong khu", 10, {255, 255, 255, 255}, false));
  wheel(80, 400, -50);
  EXPECT_EQ(SQS.listScroll, 15);
  EXPECT_TRUE(drew("16-25/25"));
  wheel(80, 400, 3);
  EXPECT_EQ(SQS.listScroll, 12);
}

TEST_F(PlazaPanels, MyOwnRowIsNotClickableAnotherOpensTheMenu) {
  peer.join();
  mouse(80, 302 + 5, true);
  EXPECT_TRUE(SQS.selectedId.empty());
  mouse(80, 325 + 5, true);
  EXPECT_EQ(SQS.selectedId, "p-hoa");
  EXPECT_EQ(SQS.popupX, 147);
  EXPECT_EQ(SQS.popupY, 325);
  // The menu stays open on the frame of the click that opened it.
  frame();
  EXPECT_EQ(SQS.selectedId, "p-hoa");
}

TEST_F(PlazaPanels, ASmallCellOverTheGridTakesTheHoverAndTheClick) {
  json areas = json::array();
  for (int i = 0; i < 13; ++i) areas.push_back("Khu vườn " + std::to_string(i));
  areas[0] = "Quảng Trường Gốc";
  areas[12] = "Quán Trà Mây";
  peer.join({{"areas", areas}});
  // Area 12's cell (639, 32, 20, 17) lies inside grid square 0.
  mouse(645, 40, false);
  EXPECT_TRUE(drew("Quán Trà Mây · bấm để tới"));
  EXPECT_FALSE(drew("Quảng Trường Gốc · bấm để tới"));
  mouse(645, 40, true);
  std::vector<json> area = sentOf("sq_area");
  ASSERT_EQ(area.size(), 1u);
  EXPECT_EQ(area[0], (json{{"t", "sq_area"}, {"area", 12}}));
  EXPECT_TRUE(SQS.joining);
  // While it is outstanding no other area is asked for.
  mouse(700, 40, true);
  EXPECT_TRUE(sentOf("sq_area").empty());
  // The current area (2) only says so.
  SQS.joining = false;
  mouse(740, 40, true);
  EXPECT_TRUE(drew("Khu vườn 2 · bạn đang ở đây"));
  EXPECT_TRUE(sentOf("sq_area").empty());
}

TEST_F(PlazaPanels, ChatCommands) {
  struct Case {
    const char* typed;
    json sent;            // the message the text becomes; null for none
    const char* notice;   // the notice line after it; null: not looked at
  };
  const Case cases[] = {
      {"/loa Cá to bán đây", {{"t", "mega"}, {"text", "Cá to bán đây"}}, ""},
      {"/go", nullptr, "Gõ /go <số phòng>, vd /go 123"},
      {"/go 123", {{"t", "room_join"}, {"code", "R123"}, {"password", ""}}, nullptr},
      {"/go123", {{"t", "chat"}, {"text", "/go123"}}, ""},
      {"/moi Lục Bình", {{"t", "sq_invite"}, {"name", "Lục Bình"}}, ""},
      {"/theo Lục Bình", {{"t", "sq_follow"}, {"name", "Lục Bình"}}, ""},
      {"/theo", {{"t", "chat"}, {"text", "/theo"}}, ""},
      {"chào", {{"t", "chat"}, {"text", "chào"}}, ""},
      {"", nullptr, ""},
  };
  peer.join();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    netSentLog.clear();
    toastText.clear();
    setFocus(&plazaChatField);
    plazaChatField.text = c.typed;
    in.enter = true;
    frame();
    std::vector<json> out;
    for (const json& m : netSentLog)
      if (m.value("t", std::string()) != "sq_pos") out.push_back(m);
    if (c.sent.is_null()) {
      EXPECT_TRUE(out.empty());
    } else {
      EXPECT_EQ(out, std::vector<json>{c.sent});
    }
    if (c.notice) {
      EXPECT_EQ(toastText, c.notice);
    }
    EXPECT_TRUE(plazaChatField.text.empty());
    EXPECT_EQ(focusField, nullptr);  // Enter gives the keyboard up
  }
  // The button sends too and leaves the field the keyboard.
  netSentLog.clear();
  setFocus(&plazaChatField);
  plazaChatField.text = "xin chào";
  mouse(760, 553, true);
  EXPECT_EQ(allSentOf("chat"), std::vector<json>{json({{"t", "chat"}, {"text", "xin chào"}})});
  EXPECT_EQ(focusField, &plazaChatField);
}

TEST_F(PlazaPanels, EscapeClosesOnlyTheMenu) {
  peer.join();
  SQS.selectedId = "p-hoa";
  SQS.popupX = 300, SQS.popupY = 200;
  frame();
  escape();
  EXPECT_TRUE(SQS.selectedId.empty());
  EXPECT_EQ(scene, Scene::Plaza);
  EXPECT_TRUE(SQS.leftPanelOpen);
  EXPECT_TRUE(SQS.miniMapOpen);
  EXPECT_EQ(modal, Dialog::None);
  // A later click outside the box closes it too, one inside does not.
  SQS.selectedId = "p-hoa";
  frame();
  mouse(310, 205, true);
  EXPECT_EQ(SQS.selectedId, "p-hoa");
  mouse(500, 100, true);
  EXPECT_TRUE(SQS.selectedId.empty());
}

TEST_F(PlazaPanels, WhisperSetsTheUnreadCountNotTheLines) {
  peer.join();
  pmUnread["Hoa Sen Nhỏ"] = 5;
  SQS.selectedId = "p-hoa";
  SQS.popupX = 300, SQS.popupY = 200;
  frame();
  mouse(300 + 60, 200 + 24 + 22 + 10, true);
  EXPECT_EQ(pmUnread.at("Hoa Sen Nhỏ"), 0);
  EXPECT_EQ(pmLog.count("Hoa Sen Nhỏ"), 0u);
  EXPECT_EQ(modal, Dialog::Whisper);
  EXPECT_EQ(pmTo, "Hoa Sen Nhỏ");
  EXPECT_EQ(focusField, &pmField);
  EXPECT_EQ(pmField.maxLen, 120u);
  EXPECT_TRUE(SQS.selectedId.empty());
}

TEST_F(PlazaPanels, ViewItemsAsksForThemAndCloses) {
  peer.join();
  SQS.selectedId = "p-hoa";
  SQS.popupX = 300, SQS.popupY = 200;
  frame();
  mouse(360, 200 + 24 + 66 + 10, true);
  EXPECT_EQ(sentOf("sq_items"), std::vector<json>{json({{"t", "sq_items"}, {"id", "p-hoa"}})});
  EXPECT_TRUE(SQS.selectedId.empty());
}

TEST_F(PlazaPanels, UnderTheItemsDialogTheListAndMinimapIgnoreItsClick) {
  peer.join();
  SQS.items = {{"t", "sq_items"}, {"name", "Hoa Sen Nhỏ"}, {"items", json::array()}};
  mouse(80, 325 + 5, true);
  EXPECT_TRUE(SQS.selectedId.empty());
  mouse(700, 40, true);
  EXPECT_TRUE(sentOf("sq_area").empty());
  EXPECT_TRUE(SQS.items.is_object());
  // The dialog itself still takes the click.
  mouse(400, 428, true);
  EXPECT_TRUE(SQS.items.is_null());
}

}  // namespace
