// The emote panel: its height by the number of emotes, the hints without
// any, a click playing an emote, the match's own closing rules; and the
// sending of an emote with its refusals and the stop before it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "records/records.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "support/room_scene_fixture.h"
#include "screens/room/room.h"
#include "input/input.h"
#include "common/common.h"

namespace {

class EmotePanel : public zt::RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    platform::setTestTicks(100000);
    netSentLog.clear();
    loggedIn = true;
    emoteBar = true;
    mouse(0, 0);
  }
  static json emotes(int n) {
    json list = json::array();
    for (int i = 0; i < n; ++i) list.push_back("E" + std::to_string(i));
    return list;
  }
  void draw() {
    nextFrame();
    drawEmotePanel(80, 86);
  }
};

TEST_F(EmotePanel, RowsFollowTheEmotesUpToFour) {
  struct Case {
    int n, h;
  };
  for (const Case& c : {Case{0, 76}, Case{8, 76}, Case{9, 120}, Case{40, 208}}) {
    PROF = {{"emotes", emotes(c.n)}};
    draw();
    EXPECT_EQ(emotePanelRect.h, c.h) << c.n;
    EXPECT_EQ(emotePanelRect.w, 364);
  }
  // Elements that are not texts are no emotes.
  PROF = {{"emotes", {1, nullptr, "H065"}}};
  draw();
  EXPECT_TRUE(drawn("BIỂU CẢM · bấm để diễn", 11, {255, 225, 138, 255}, true));
}

TEST_F(EmotePanel, WithoutEmotesTheBuyOrLoginHint) {
  PROF = {{"emotes", json::array()}};
  draw();
  // Shrunk, then cut to the panel's width where the font is wide.
  bool hint = false;
  for (int size = 9; size <= 11; ++size)
    for (const std::string& t : zt::cachedTexts(size, {255, 255, 255, 255}, false))
      hint = hint || std::string("Chưa có biểu cảm — mua ở Cửa hàng > NHÂN VẬT > Biểu cảm.").starts_with(t.substr(0, 20));
  EXPECT_TRUE(hint);
  loggedIn = false;
  draw();
  EXPECT_TRUE(drawn("Đăng nhập để dùng biểu cảm.", 11, {255, 255, 255, 255}, false));
  EXPECT_TRUE(emoteBar);
}

TEST_F(EmotePanel, OnlyTheFirst32AreCellsAndAClickPlaysOne) {
  loadSheets({{"Emotion/icon_E33", 8, 8, {{255, 0, 0, 255}}}, {"Emotion/icon_E2", 8, 8, {{255, 0, 0, 255}}}});
  PROF = {{"emotes", emotes(40)}};
  // Cell 33 would sit in a fifth row: nothing there, a click changes nothing.
  mouse(80 + 6 + 44 * 1 + 20, 86 + 24 + 44 * 4 + 20, true);
  draw();
  EXPECT_TRUE(sent("emote").empty());
  // Cell 2 in the first row.
  nextFrame();
  mouse(80 + 6 + 44 * 2 + 20, 86 + 24 + 20, true);
  drawEmotePanel(80, 86);
  ASSERT_EQ(sent("emote").size(), 1u);
  EXPECT_EQ(sent("emote")[0]["code"], "E2");
  EXPECT_FALSE(emoteBar);
  EXPECT_TRUE(clickTaken);
}

TEST_F(EmotePanel, InAMatchAClickOutsideOrFourIdleSecondsClose) {
  scene = Scene::Match;
  PROF = {{"emotes", emotes(3)}};
  emotePanelSeen = 100000;
  mouse(120, 120);  // over the panel, moved long ago
  lastMouseMoveAt = 99000;
  platform::setTestTicks(103999);
  draw();
  EXPECT_TRUE(emoteBar);
  platform::setTestTicks(104000);
  draw();
  EXPECT_FALSE(emoteBar);
  // A movement over it keeps it.
  emoteBar = true;
  lastMouseMoveAt = 103500;
  platform::setTestTicks(107000);
  draw();
  EXPECT_TRUE(emoteBar);
  EXPECT_EQ(emotePanelSeen, 103500u);
  // A click elsewhere that nothing took.
  mouse(600, 500, true);
  drawEmotePanel(80, 86);
  EXPECT_FALSE(emoteBar);
  EXPECT_TRUE(clickTaken);
  // The room keeps it open however long.
  scene = Scene::Room;
  emoteBar = true;
  platform::setTestTicks(200000);
  draw();
  EXPECT_TRUE(emoteBar);
}

TEST_F(EmotePanel, SendingStopsAWalkerAndRefusesWhenThePlayerCannot) {
  loadSheets({{"Emotion/icon_H065", 8, 8, {{255, 0, 0, 255}}}});
  scene = Scene::Match;
  myPid = "me";
  Pl me;
  me.id = "me";
  W.players = {me};
  sendEmote("H065");
  ASSERT_EQ(netSentLog.size(), 1u);  // standing: the emote alone
  inDx = 1;
  sendEmote("H065");
  ASSERT_EQ(netSentLog.size(), 3u);
  EXPECT_EQ(netSentLog[1], (json{{"t", "input"}, {"dx", 0}, {"dy", 0}}));
  EXPECT_EQ(netSentLog[2], (json{{"t", "emote"}, {"code", "H065"}}));
  EXPECT_EQ(inDx, 0);
  for (int i = 0; i < 3; ++i) {
    netSentLog.clear();
    toastText.clear();
    W.players[0] = me;
    if (i == 0) W.players[0].trapped = true;
    if (i == 1) W.players[0].dead = true;
    if (i == 2) W.players[0].ride = "owl";
    sendEmote("H065");
    EXPECT_TRUE(netSentLog.empty()) << i;
    EXPECT_EQ(toastText, "Không diễn biểu cảm được lúc này.");
  }
  W.players[0] = me;
  sendEmote("Z999");
  EXPECT_EQ(toastText, "Nhân vật đang dùng không diễn được biểu cảm này.");
  EXPECT_TRUE(netSentLog.empty());
  sendEmote("");
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(EmotePanel, TheDemoPackHasAnIconForEveryDemoEmote) {
  loadDemo();
  PROF = {{"emotes", {"H065", "H066", "H067", "H068", "H069", "H070", "H071", "H072", "H073", "H074"}}};
  room = zt::roomWith("FFA", 4, {zt::player("p2", "Bạn")});
  mouse(400, 500);
  frame();  // the room draws it under its emote button
  ASSERT_TRUE(emoteBar);
  if (const char* shot = std::getenv("ZX_SHOT")) SDL_SaveBMP(surface, shot);
  for (const json& e : PROF["emotes"]) EXPECT_TRUE(hasEmotion("C00", e.get<std::string>())) << e;
  // The second cell's face in its own blue.
  const uint32_t c = pixel(80 + 6 + 44 + 20, 86 + 24 + 20);
  EXPECT_EQ(c & 0xffffff, 0x78c8ffu) << std::hex << c;
}

}  // namespace
