// The player menu, the block list and the report dialog: placement, the
// items a blocked player gets, what a block removes, and the report body.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "modals/modals.h"
#include "support/modals_fixture.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// Copies the bodies of the logged requests to `url`, in the order they were logged, so `[0]` is
// the oldest one since SetUp emptied the log.
std::vector<json> callsTo(const char* url) {
  std::vector<json> out;
  for (const json& r : netRequestLog)
    if (r["url"] == url) out.push_back(r["body"]);
  return out;
}

ChatLine lineFrom(const std::string& sender, bool system = false) {
  ChatLine l;
  l.sender = sender;
  l.text = "xin chào";
  l.system = system;
  return l;
}

// Runs the menu, block list and report dialogs as a logged-in player named "Cú Mèo". Requests are
// not answered by a server: a test reads them from netRequestLog and plays the reply by calling a
// pending call's callback itself.
class PlayerMenu : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/Etc/Dlg_RefusalList", 270, 340, {{20, 40, 90, 255}}},
                {"V/Etc/Dlg_RefusalListBt_Add", 60, 24, {{90, 90, 90, 255}, {}, {}, {}}},
                {"V/Dialog/Popup_ListDelete", 60, 24, {{90, 90, 90, 255}, {}, {}, {}}}});
    loggedIn = true;
    myName = "Cú Mèo";
    // Both lists are globals. Emptying them here makes the exact counts and the `back()` lookups
    // in a test refer to its own requests.
    netRequestLog.clear();
    pendingCalls.clear();
  }
  void TearDown() override {
    pendingCalls.clear();
    ModalTest::TearDown();
  }
  // Fills the menu's state before opening it, then draws one frame with the pointer at (x, y),
  // because playerMenuAtMouse ties the placement to the pointer. After that frame playerMenuX and
  // playerMenuY hold the corner that the tests click relative to. Without a known pid the requests
  // carry an empty string.
  void openAt(int x, int y, const std::string& name, bool pidKnown) {
    brState.playerMenuName = name;
    brState.playerMenuPid = pidKnown ? "p9" : "";
    brState.playerMenuGuest = pidKnown;
    brState.playerMenuScope = "pm";
    brState.playerMenuAtMouse = true;
    openDialog(Dialog::PlayerMenu);
    nextFrame();
    in.x = x;
    in.y = y;
    frame();
  }
  // Accepts the label in either of two colours, so the check does not depend on which of them an
  // item has in this frame.
  bool item(const char* label) { return drawn(label, 12, kWhite, true) || drawn(label, 12, {255, 240, 120, 255}, true); }
};

TEST_F(PlayerMenu, FourItemsNearTheCornerArePlacedInside) {
  openAt(700, 580, "Rùa Xanh", false);
  // The pointer is at (700, 580), so the menu has been moved 126 pixels left and 74 up to fit.
  EXPECT_EQ(brState.playerMenuX, 574);
  EXPECT_EQ(brState.playerMenuY, 506);
  for (const char* label : {"Thì thầm", "Chặn", "Xem thông tin", "Báo cáo"}) EXPECT_TRUE(item(label)) << label;
}

TEST_F(PlayerMenu, ABlockedPlayerIsUnblockedWithoutAQuestion) {
  blockedNames = {"Rùa Xanh"};
  openAt(100, 100, "Rùa Xanh", true);
  EXPECT_TRUE(item("Bỏ chặn"));
  EXPECT_TRUE(item("Báo cáo"));
  EXPECT_FALSE(item("Thì thầm"));
  EXPECT_FALSE(item("Xem thông tin"));
  // Items are 21 pixels apart: offsets 10, 31 and 73 hit the first, second and fourth. For a
  // blocked player the first item is the unblock, and its request leaves without a Confirm dialog
  // in between.
  clickAt(brState.playerMenuX + 60, brState.playerMenuY + 10);  // first item
  EXPECT_EQ(modal, Dialog::None);
  ASSERT_EQ(callsTo("/api/block").size(), 1u);
  EXPECT_EQ(callsTo("/api/block")[0], (json{{"op", "del"}, {"name", "Rùa Xanh"}, {"pid", "p9"}}));
}

TEST_F(PlayerMenu, BlockingAsksFirstThenPurgesThePlayerEverywhere) {
  openAt(100, 100, "Rùa Xanh", false);
  clickAt(brState.playerMenuX + 60, brState.playerMenuY + 31);  // "Chặn"
  ASSERT_EQ(modal, Dialog::Confirm);
  // Opening the question must not send anything. The request leaves when onConfirm runs, which the
  // test calls directly instead of clicking the dialog's button.
  EXPECT_TRUE(callsTo("/api/block").empty());
  ASSERT_TRUE(onConfirm);
  onConfirm();
  ASSERT_EQ(callsTo("/api/block").size(), 1u);
  // The chat, whisper and invite state is planted after the request and before its reply, so what
  // disappears below was removed by the reply handler. The lobby covers a plain sender, one with a
  // "[Riêng] " prefix, a system line under the same name and another player; the last two must
  // survive.
  chatLobby = {lineFrom("Rùa Xanh"), lineFrom("[Riêng] Rùa Xanh"), lineFrom("Rùa Xanh", true), lineFrom("Sóc")};
  guildState.chat = {lineFrom("[Hội] Rùa Xanh")};
  pmLog["Rùa Xanh"] = {lineFrom("Rùa Xanh")};
  pmUnread["Rùa Xanh"] = 1;
  pmFrom = "Rùa Xanh";
  pmTo = "Rùa Xanh";
  invite = {{"from", "Rùa Xanh"}, {"code", "R1"}};
  openDialog(Dialog::Whisper);
  pendingCalls.back().callback({{"ok", true}, {"blocks", json::array({{{"name", "Rùa Xanh"}, {"pid", "p9"}}})}});
  ASSERT_EQ(chatLobby.size(), 2u);
  EXPECT_TRUE(chatLobby[0].system);
  EXPECT_EQ(chatLobby[1].sender, "Sóc");
  EXPECT_TRUE(guildState.chat.empty());
  EXPECT_FALSE(pmLog.count("Rùa Xanh"));
  EXPECT_FALSE(pmUnread.count("Rùa Xanh"));
  // The whisper dialog closes because pmTo is the blocked player. The next test keeps it open with
  // a different pmTo.
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(pmFrom.empty());
  EXPECT_TRUE(invite.is_null());
  EXPECT_TRUE(blockedNames.count("Rùa Xanh"));
  EXPECT_EQ(toastText, "Đã chặn Rùa Xanh.");
}

TEST_F(PlayerMenu, BlockingAnotherPlayerLeavesTheWhisperDialogOpen) {
  pmTo = "Sóc";
  openDialog(Dialog::Whisper);
  // The reply handler is called directly, with the blocked name differing from pmTo, so a
  // successful block has no reason to close the dialog.
  onBlockReply({{"ok", true}, {"blocks", json::array()}}, "Rùa Xanh", true);
  EXPECT_EQ(modal, Dialog::Whisper);
  // A refused block shows the text for its error code instead of the success notice.
  onBlockReply({{"ok", false}, {"error", "BLOCK_FULL"}}, "Rùa Xanh", true);
  EXPECT_EQ(toastText, "Danh sách chặn đã đầy (tối đa 200 người).");
}

TEST_F(PlayerMenu, TheBlockListScrollsOneRowForSevenNamesAndRefusesOneself) {
  brState.blocks = json::array();
  for (int i = 0; i < 7; ++i) brState.blocks.push_back({{"name", "Tên " + std::to_string(i)}, {"pid", ""}});
  brState.listScroll = 0;
  openDialog(Dialog::BlockList);
  nextFrame();
  in.x = 400;
  in.y = 300;
  in.wheel = -4;
  frame();
  // Seven names leave one row beyond the view, so a wheel turn of -4 stops at 1.
  EXPECT_EQ(brState.listScroll, 1);
  // The list shrinks: the next frame clamps the scroll.
  brState.blocks.erase(brState.blocks.begin());
  nextFrame();
  frame();
  EXPECT_EQ(brState.listScroll, 0);
  // This is the name SetUp gave to myName. The refusal happens before any request is made, and the
  // field is emptied as well.
  blockAddField.text = "Cú Mèo";
  clickAt(436, 388);  // add
  EXPECT_EQ(toastText, "Không thể chặn chính mình.");
  EXPECT_TRUE(blockAddField.text.empty());
  EXPECT_TRUE(callsTo("/api/block").empty());
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(PlayerMenu, AReportCarriesTheReasonCodeTheNoteAndTheScope) {
  openAt(100, 100, "Rùa Xanh", false);
  clickAt(brState.playerMenuX + 60, brState.playerMenuY + 73);  // "Báo cáo"
  ASSERT_EQ(modal, Dialog::Report);
  EXPECT_EQ(brState.reportScope, "pm");
  // The same spot is clicked again below once a reason is chosen. The first click must leave the
  // dialog open, which shows that the missing reason blocked it and not a wrong position.
  clickAt(300, 380 + 10);
  EXPECT_EQ(modal, Dialog::Report) << "no reason: OK is disabled";
  clickAt(389 + 10, 267 + 44 + 5);  // "Khác"
  EXPECT_EQ(brState.reportReason, 5);
  clickAt(300, 390);
  EXPECT_EQ(modal, Dialog::None);
  ASSERT_EQ(callsTo("/api/report").size(), 1u);
  // Reason index 5 travels as the code "other", the pid is empty because the menu was opened
  // without one, and the scope is the "pm" that openAt put into the menu state.
  EXPECT_EQ(callsTo("/api/report")[0],
            (json{{"name", "Rùa Xanh"}, {"pid", ""}, {"reason", "other"}, {"scope", "pm"}, {"note", ""}}));
  // The dialog has already closed when the refusal arrives, so the toast is what tells the player.
  // reportSending must drop on failure too.
  pendingCalls.back().callback({{"ok", false}, {"error", "REPORT_SELF"}});
  EXPECT_EQ(toastText, "Không thể báo cáo chính mình.");
  EXPECT_FALSE(brState.reportSending);
  loggedIn = false;
  openReport("Rùa Xanh", "", "card");
  EXPECT_EQ(toastText, "Hãy đăng nhập để gửi báo cáo.");
}

}  // namespace
