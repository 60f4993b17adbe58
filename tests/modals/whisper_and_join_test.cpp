// The whisper dialog, joining a player's room, and the invitation and
// room prompts that end in a join.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "modals/modals.h"
#include "screens/lobby/lobby.h"
#include "support/fixture.h"
#include "support/modals_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"

namespace {

// Whispering needs a login, so the fixture logs the player in. The guest test takes that back.
class WhisperDialog : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/NM/Dlg_NM-MsgBt_Send", 100, 28, {{40, 160, 60, 255}, {}, {}, {}}}});
    loggedIn = true;
    myName = "Cú Mèo";
  }
};

TEST_F(WhisperDialog, ThirtyLinesShowTheNewestAtTheBottomAndNothingCountsUnread) {
  for (int i = 0; i < 30; ++i) {
    ChatLine l;
    l.sender = "Rùa Xanh";
    l.text = "dòng " + std::to_string(i);
    pmLog["Rùa Xanh"].push_back(l);
  }
  // Unread counts are cleared in two places: by openWhisper for older lines, and by each drawn
  // frame for lines that come in while the dialog is open.
  pmUnread["Rùa Xanh"] = 4;
  openWhisper("Rùa Xanh");
  EXPECT_EQ(modal, Dialog::Whisper);
  EXPECT_EQ(pmUnread["Rùa Xanh"], 0);
  EXPECT_EQ(focusField, &pmField);
  pmUnread["Rùa Xanh"] = 2;  // a line that arrived while open
  frame();
  EXPECT_EQ(pmUnread["Rùa Xanh"], 0);
  const Color partner{255, 225, 138, 255};
  EXPECT_TRUE(drawn("Rùa Xanh: dòng 29", 12, partner, false));
  EXPECT_TRUE(drawn("Rùa Xanh: dòng 19", 12, partner, false));
  EXPECT_FALSE(drawn("Rùa Xanh: dòng 5", 12, partner, false)) << "the oldest lines no longer fit";
}

// Whispers of 1 MB from ever new names: each line is held on arrival to
// what a row of the dialog shows (the row drawn as the whole line drew it),
// and the conversations kept are bounded, the oldest going first.
TEST_F(WhisperDialog, WhispersOf1MbFromNewNamesHoldWhatTheDialogShows) {
  std::string text;
  while (text.size() < 1000000) text += "Trò chuyện rất dài ";
  for (int i = 0; i < 120; ++i) {
    // The clock moves on between whispers, so each conversation has its own time and the oldest is
    // well defined.
    platform::advanceTestTicks(10);
    onPm({{"t", "pm"}, {"from", "Khách " + std::to_string(i)}, {"to", myName}, {"text", text}});
  }
  // 120 senders write once each, yet at most 50 conversations may stay.
  EXPECT_LE(pmLog.size(), 50u);
  EXPECT_FALSE(pmLog.count("Khách 0")) << "the oldest conversation went first";
  // Sizes are in bytes. Fifty uncut lines would take about 50 MB, far over the limit of 8 MiB. The
  // lobby chat is counted too, so whole texts kept there would also fail the test.
  size_t held = 0;
  for (const auto& [name, lines] : pmLog)
    for (const ChatLine& l : lines) held += l.sender.size() + l.text.size();
  for (const ChatLine& l : chatLobby) held += l.sender.size() + l.text.size();
  EXPECT_LT(held, size_t{8} << 20);
  // The row shows what the whole line showed: its start, cut with "…".
  ASSERT_TRUE(pmLog.count("Khách 119"));
  const Color partner{255, 225, 138, 255};
  // The text cache is emptied first, so it holds only what this one frame drew. Three sizes are
  // searched because the row may be drawn smaller to fit.
  auto rows = [&] {
    gfx.textCache.clear();
    frame();
    std::vector<std::string> shown;
    for (int size = 10; size <= 12; ++size)
      for (const std::string& t : zt::cachedTexts(size, partner, false)) shown.push_back(t);
    return shown;
  };
  openWhisper("Khách 119");
  const std::vector<std::string> heldRow = rows();
  ASSERT_EQ(heldRow.size(), 1u);
  EXPECT_TRUE(heldRow[0].starts_with("Khách 119: Trò chuyện")) << heldRow[0];
  // The whole text is put in place of the held one. An equal row shows that the cut on arrival
  // took away nothing the dialog would have drawn.
  pmLog["Khách 119"].back().text = text;
  EXPECT_EQ(rows(), heldRow);
  // These logs are globals that outlive the fixture, so they are emptied for the tests that
  // follow.
  closeDialog();
  pmLog.clear();
  pmUnread.clear();
  chatLobby.clear();
}

TEST_F(WhisperDialog, EnterSendsLikeTheButtonAndEscClosesWithoutSending) {
  openWhisper("Rùa Xanh");
  frame();
  EXPECT_TRUE(drawn("Chưa có tin nhắn. Gõ bên dưới rồi Enter.", 12, Color{159, 196, 240, 255}, false));
  // Opening a whisper is enough to create the partner's conversation, even with no lines in it.
  EXPECT_TRUE(pmLog.count("Rùa Xanh"));
  keys(true, false);
  EXPECT_TRUE(sent("pm").empty()) << "an empty line sends nothing";
  pmField.text = "chào";
  keys(true, false);
  pmField.text = "nữa";
  clickAt(310, 480);
  // The log records both requests although there is no connection, which is also why the toast
  // reports one missing.
  ASSERT_EQ(sent("pm").size(), 2u);
  EXPECT_EQ(sent("pm")[0], (json{{"t", "pm"}, {"to", "Rùa Xanh"}, {"text", "chào"}}));
  EXPECT_EQ(sent("pm")[1]["text"], "nữa");
  // Sending empties the field but keeps the focus, so the next line can be typed at once.
  EXPECT_TRUE(pmField.text.empty());
  EXPECT_EQ(focusField, &pmField);
  EXPECT_EQ(toastText, "Chưa kết nối máy chủ.");
  pmField.text = "chưa gửi";
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(sent("pm").size(), 2u);
  EXPECT_EQ(pmField.text, "chưa gửi") << "closing keeps the typed text";
}

TEST_F(WhisperDialog, GuestsAreToldToLogIn) {
  // The refusal comes before the dialog opens, so a guest gets only the toast.
  loggedIn = false;
  openWhisper("Rùa Xanh");
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(toastText, "Hãy đăng nhập để nhắn tin.");
}

TEST_F(WhisperDialog, JoiningOnesOwnRoomSendsNothing) {
  // The code alone does not decide it: the join is refused while the player is in the room scene
  // with that code. Back in the lobby the same code is sent.
  scene = Scene::Room;
  room = {{"room", {{"code", "R012"}}}};
  joinPlayerRoom("R012", false);
  EXPECT_EQ(toastText, "Bạn đang ở phòng này rồi.");
  EXPECT_TRUE(sent("room_join").empty());
  scene = Scene::Lobby;
  room = nullptr;
  // An open panel has to give way when the join is sent.
  openPanel(Panel::Profile);
  joinPlayerRoom("R012", false);
  ASSERT_EQ(sent("room_join").size(), 1u);
  EXPECT_EQ(panel, Panel::None);
  // The second argument marks a locked room. The code is kept for the password dialog and nothing
  // is sent yet, so the count stays at 1.
  joinPlayerRoom("R077", true);
  EXPECT_EQ(modal, Dialog::RoomPassword);
  EXPECT_EQ(joinCode, "R077");
  EXPECT_EQ(sent("room_join").size(), 1u);
}

TEST(RecordLine, DrawsAreShownOnlyWhenAsked) {
  EXPECT_EQ(winDrawLossText(0, 0, 0, false), "Thắng 0 Thua 0");
  EXPECT_EQ(winDrawLossText(12, 3, 5, true), "Thắng 12 Hòa 3 Thua 5");
  // The 7 is a sentinel: a fraction or a missing key must return false and leave the output
  // untouched.
  int64_t out = 7;
  EXPECT_FALSE(jsonnum::wholeAt(json{{"n", 1.5}}, "n", out));
  EXPECT_FALSE(jsonnum::wholeAt(json::array(), "n", out));
  EXPECT_EQ(out, 7);
  // JSON keeps unsigned and signed whole numbers as different types, and both must be accepted.
  EXPECT_TRUE(jsonnum::wholeAt(json{{"n", 5u}}, "n", out));
  EXPECT_EQ(out, 5);
  EXPECT_TRUE(jsonnum::wholeAt(json{{"n", -4}}, "n", out));
  EXPECT_EQ(out, -4);
}

TEST(PartnerReply, OnlyTheViewedPartnersAnswerIsKept) {
  const json user = {{"username", "Mây"}, {"level", 9}};
  // The view is waiting for one partner. Replies are matched by name, so an answer to an earlier
  // request cannot fill it.
  partnerView = {"Mây", nullptr, true};
  onPartnerReply("Gió", {{"ok", true}, {"user", {{"username", "Gió"}}}});
  EXPECT_TRUE(partnerView.loading) << "a late answer for another partner is ignored";
  EXPECT_TRUE(partnerView.user.is_null());
  // An error for the viewed partner still ends the loading, or the view would wait for ever. It
  // leaves the user null.
  onPartnerReply("Mây", {{"ok", false}, {"error", "USER_NOT_FOUND"}});
  EXPECT_FALSE(partnerView.loading);
  EXPECT_TRUE(partnerView.user.is_null());
  partnerView.loading = true;
  onPartnerReply("Mây", {{"ok", true}, {"user", user}});
  EXPECT_FALSE(partnerView.loading);
  EXPECT_EQ(partnerView.user, user);
  // The view is a global and this test has no fixture to reset it.
  partnerView = {};
}

class JoinPrompts : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/Lobby/Dlg_LB-RoomPw", 324, 160, {{20, 40, 90, 255}}}});
    loggedIn = true;
  }
};

TEST_F(JoinPrompts, TheRoomNumberIsNormalisedAndAnEmptyOneClosesSilently) {
  const struct {
    const char* typed;
    const char* code;
  } cases[] = {{" r 12 ", "R12"}, {"5", "R005"}, {"s7", "S07"}};
  for (const auto& c : cases) {
    // The log is emptied on every pass, so the count of one belongs to this case alone.
    netSentLog.clear();
    openDialog(Dialog::RoomNumber);
    frame();
    EXPECT_EQ(focusField, &roomNoField);
    roomNoField.text = c.typed;
    keys(true, false);
    ASSERT_EQ(sent("room_join").size(), 1u) << c.typed;
    EXPECT_EQ(sent("room_join")[0], (json{{"t", "room_join"}, {"code", c.code}, {"password", ""}}));
    EXPECT_EQ(pendingJoinCode, c.code);
    EXPECT_EQ(modal, Dialog::None);
    // The focus claim is let go when the dialog closes, and the next pass again expects the field
    // to have the focus.
    EXPECT_FALSE(roomJoinFocusFor.taken());
  }
  netSentLog.clear();
  openDialog(Dialog::RoomNumber);
  // Only spaces are left once the input is trimmed to nothing, so this counts as empty: the dialog
  // closes with no request and no toast.
  roomNoField.text = "   ";
  keys(true, false);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(sent("room_join").empty());
  EXPECT_TRUE(toastText.empty());
}

TEST_F(JoinPrompts, ThePasswordGoesWithTheCodeAndIsForgotten) {
  openDialog(Dialog::RoomPassword);
  // The password dialog does not ask for a code. It joins with the one stored here, which must be
  // set before OK is pressed.
  joinCode = "R042";
  pendingJoinCode = "R042";
  frame();
  EXPECT_EQ(focusField, &roomCodeField);
  EXPECT_TRUE(roomCodeField.password);
  roomCodeField.text = "bimat";
  clickAt(300, 318);  // OK
  ASSERT_EQ(sent("room_join").size(), 1u);
  EXPECT_EQ(sent("room_join")[0]["code"], "R042");
  EXPECT_EQ(sent("room_join")[0]["password"], "(hidden)") << "the test log never keeps a password";
  // Both the typed password and the pending code are cleared once the request is out, so neither
  // can slip into a later join.
  EXPECT_TRUE(roomCodeField.text.empty());
  EXPECT_TRUE(pendingJoinCode.empty());
}

TEST_F(JoinPrompts, AcceptingInTheShopGoesToTheLobbyFirstAndEscDeclines) {
  invite = {{"from", "Cáo Lửa"}, {"code", "R101"}, {"rname", "Vui thôi"}};
  scene = Scene::Shop;
  openDialog(Dialog::RoomInvite);
  frame();
  // Drawing the invitation must not accept it. The request goes out only after Enter.
  EXPECT_TRUE(sent("room_join").empty());
  keys(true, false);
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_EQ(modal, Dialog::None);
  ASSERT_EQ(sent("room_join").size(), 1u);
  // Joining by invitation sends no password field at all, unlike a typed room number, which sends
  // an empty one.
  EXPECT_EQ(sent("room_join")[0], (json{{"t", "room_join"}, {"code", "R101"}}));
  openDialog(Dialog::RoomInvite);
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  // The count is still the one from accepting, so Escape sent no second join.
  EXPECT_EQ(sent("room_join").size(), 1u);
  EXPECT_TRUE(invite.is_object()) << "declining keeps the invitation";
}

}  // namespace
