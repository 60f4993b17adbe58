// The match keys beyond movement: the bomb key held with punch, remote
// bombs and season-2 shots; the item panel's tap, hold and moves; item
// slot keys, the use key, cycling with the controller, the emote key, the
// hidden spectator's Escape and struggling out of a bubble.
#include <gtest/gtest.h>

#include "match/match.h"
#include "gfx/gfx.h"
#include "match/match_support.h"
#include "screens/room/room.h"
#include "input/input.h"
#include "ui/ui.h"

namespace {

constexpr int kBombAction = 4, kPanelAction = 14;

class KeyActions : public zt::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    scene = Scene::Match;
    W.grid.assign(13, std::vector<int32_t>(15, 0));
    Pl me;
    me.id = "me";
    me.x = me.y = 20;
    me.facing = "Up";
    W.players = {me};
    pred.active = true;
    pred.x = pred.y = 20;
    serverTs = 0;
  }
  void TearDown() override {
    hold(kBombAction, false);
    hold(kPanelAction, false);
    sheets.clear();
    MatchTest::TearDown();
  }
  // A loaded sheet of that name, as the sprite cache keeps it.
  void haveSheet(const std::string& name) { sheets.have(name); }
  zt::CachedSheets sheets;
  static Pl& me() { return W.players.front(); }
  static void hold(int action, bool held) { zt::sdlHeld(keyMap[static_cast<size_t>(action)][0], held); }
  // One frame of the key steps at `t` with these presses.
  static void frame(uint32_t t, std::vector<int32_t> keys = {}) {
    at(t);
    in.keys = std::move(keys);
    matchSlotPanelKey();
    bombKeyStep();
    matchKeyActions();
    in.keys.clear();
  }
  static size_t sent(const char* t) { return zt::sentOfType(t).size(); }
};

TEST_F(KeyActions, APunchWaitsLongerBeforeTheSameCell) {
  me().punch = true;
  hold(kBombAction, true);
  frame(100000, {' '});
  EXPECT_EQ(sent("bomb"), 1u);
  frame(100300);
  frame(100599);
  EXPECT_EQ(sent("bomb"), 1u);
  frame(100600);
  EXPECT_EQ(sent("bomb"), 2u);
}

TEST_F(KeyActions, HeldBombKeyFiresRemoteBombsFrom500MsAtMostEvery100) {
  Bomb b;
  b.id = 5;
  b.rm = true;
  b.col = 4;
  W.bombs = {b};
  remoteBombIds = {5};
  hold(kBombAction, true);
  frame(100000, {' '});
  ASSERT_EQ(sent("bomb"), 1u);
  for (uint32_t t = 100020; t < 100500; t += 20) frame(t);
  EXPECT_EQ(sent("bomb"), 1u);  // remote bombs out: no bombs by holding either
  frame(100500);
  EXPECT_EQ(sent("bomb"), 2u);
  frame(100560);
  EXPECT_EQ(sent("bomb"), 2u);
  frame(100600);
  EXPECT_EQ(sent("bomb"), 3u);
  // Another key while holding suspends it until the next press.
  frame(100620, {'1'});
  frame(100800);
  EXPECT_EQ(sent("bomb"), 3u);
}

TEST_F(KeyActions, ASeasonTwoPlayerShootsEvery190MsAndSpaceLaysNothing) {
  me().s2hp = 2;
  frame(100000, {' '});
  EXPECT_EQ(sent("bomb"), 0u);
  hold(kBombAction, true);
  for (uint32_t t = 100020; t <= 100400; t += 20) frame(t);
  EXPECT_EQ(sent("bomb"), 2u);  // at 100020 and 100220
  frame(100420);
  EXPECT_EQ(sent("bomb"), 3u);
}

TEST_F(KeyActions, APanelTapStaysOpenAHeldPanelClosesAndAMoveFires) {
  loadout = {{"shield", 2}, {"needle", 1}};
  slotKeys = {"needle", "", "", "shield"};
  // A tap shorter than 780 ms leaves it open for the arrows.
  hold(kPanelAction, true);
  frame(100000, {SDLK_LALT});
  ASSERT_TRUE(itemPanelOpen);
  hold(kPanelAction, false);
  frame(100300);
  EXPECT_TRUE(itemPanelOpen);
  frame(100320, {SDLK_ESCAPE});
  EXPECT_FALSE(itemPanelOpen);
  // Held a second and let go without moving: closed, nothing chosen.
  hold(kPanelAction, true);
  frame(101000, {SDLK_LALT});
  frame(102000);
  hold(kPanelAction, false);
  frame(102020);
  EXPECT_FALSE(itemPanelOpen);
  EXPECT_EQ(itemPick3, -1);
  // Moved right while held, then let go: slot 3 is chosen.
  hold(kPanelAction, true);
  frame(103000, {SDLK_LALT});
  frame(103100, {SDLK_RIGHT, 'd'});
  EXPECT_EQ(itemPanelCell, std::make_pair(2, 0));
  frame(103150, {SDLK_LEFT});
  hold(kPanelAction, false);
  frame(103200);
  EXPECT_FALSE(itemPanelOpen);
  EXPECT_EQ(itemPick3, itemKindOf("shield"));
  EXPECT_EQ(sent("use"), 0u);
  // Ctrl in the panel chooses and uses.
  frame(104000, {SDLK_LALT});
  hold(kPanelAction, false);
  frame(104020, {SDLK_UP, SDLK_LCTRL});
  EXPECT_FALSE(itemPanelOpen);
  ASSERT_EQ(sent("use"), 1u);
  EXPECT_EQ(zt::sentOfType("use")[0]["cid"], "needle");
}

TEST_F(KeyActions, SlotKeysPlayEmotesAndPinItemsUsedOnlyWhenOwned) {
  loggedIn = true;
  PROF = {{"emotes", {"H065"}}};
  slotKeys = {"emo:H065", "shield", "needle"};
  loadout = {{"shield", 0}, {"needle", 3}};
  frame(100000, {'2'});
  EXPECT_EQ(itemSel, itemKindOf("shield"));
  EXPECT_EQ(itemPick3, itemKindOf("shield"));
  EXPECT_TRUE(netSentLog.empty());
  frame(100100, {SDLK_KP_3});
  ASSERT_EQ(sent("use"), 1u);
  EXPECT_EQ(zt::sentOfType("use")[0], (json{{"t", "use"}, {"cid", "needle"}, {"f", "Up"}}));
  // The emote slot: played only when the character can show it.
  frame(100200, {'1'});
  EXPECT_EQ(sent("emote"), 0u);
  haveSheet("Emotion/icon_H065");
  frame(100300, {'1'});
  ASSERT_EQ(sent("emote"), 1u);
  EXPECT_EQ(zt::sentOfType("emote")[0]["code"], "H065");
}

TEST_F(KeyActions, CyclingTakesTheSlotItemsFirst) {
  loadout = {{"dart", 1}, {"shield", 1}, {"needle", 2}, {"potion", 0}};
  slotKeys = {"potion", "needle", "shield", "needle"};
  const int32_t needle = itemKindOf("needle"), shield = itemKindOf("shield"), dart = itemKindOf("dart");
  padItemStep = 1;
  frame(100000);
  EXPECT_EQ(currentUseItem(), needle);
  padItemStep = 1;
  frame(100020);
  EXPECT_EQ(currentUseItem(), shield);
  padItemStep = 1;
  frame(100040);
  EXPECT_EQ(currentUseItem(), dart);  // then the table's order
  EXPECT_EQ(itemPick2, dart);
  padItemStep = 1;
  frame(100060);
  EXPECT_EQ(currentUseItem(), needle);  // round again
  padItemStep = -1;
  frame(100080);
  EXPECT_EQ(currentUseItem(), dart);
  EXPECT_EQ(padItemStep, 0);
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(KeyActions, TheEmoteKeyOpensThePanelOrSaysWhyNot) {
  frame(100000, {'e'});
  EXPECT_FALSE(emoteBar);
  EXPECT_EQ(useNotice, "Đăng nhập để dùng biểu cảm.");
  EXPECT_EQ(useNoticeUntil, 102500u);
  loggedIn = true;
  frame(100100, {'e'});
  EXPECT_EQ(useNotice, "Chưa có biểu cảm — mua ở Cửa hàng › NHÂN VẬT › Biểu cảm.");
  PROF = {{"emotes", {"H065"}}};
  frame(100200, {'e'});
  EXPECT_TRUE(emoteBar);
  EXPECT_EQ(emotePanelSeen, 100200u);
  frame(100300, {SDLK_ESCAPE});
  EXPECT_FALSE(emoteBar);
}

TEST_F(KeyActions, AHiddenGameMasterLeavesWithEscapeUnlessADialogIsUp) {
  PROF = {{"gm", 0}};  // a flag sent as the number 0 is no game master
  W.players.clear();
  frame(99900, {SDLK_ESCAPE});
  EXPECT_EQ(sent("room_leave"), 0u);
  PROF = {{"gm", true}};
  openDialog(Dialog::Options);  // the options dialog leaves the controls live
  frame(100000, {SDLK_ESCAPE});
  EXPECT_EQ(sent("room_leave"), 0u);
  closeDialog();
  frame(100100, {SDLK_ESCAPE, SDLK_LALT});
  EXPECT_EQ(sent("room_leave"), 1u);
  EXPECT_EQ(toastText, "GM: đã thôi xem trận.");
  EXPECT_FALSE(itemPanelOpen);  // the rest of the keys were dropped
}

TEST_F(KeyActions, TrappedArrowsAndLettersStruggle) {
  frame(100000, {SDLK_LEFT, 'w'});
  EXPECT_EQ(sent("mash"), 0u);
  me().trapped = true;
  frame(100100, {SDLK_LEFT, 'w', 'x', SDLK_DOWN});
  EXPECT_EQ(sent("mash"), 3u);
}

}  // namespace
