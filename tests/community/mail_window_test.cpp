// The mailbox: dates, scrolling, the read mark and its single request, the
// letter counter, reply, sending with Enter, and the delete-all question
// that holds every other control while it is open.
#include <gtest/gtest.h>

#include <ctime>

#include "community/community.h"
#include "modals/modals.h"
#include "support/modals_fixture.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "support/clicks.h"

namespace {

json mailLetter(int id, bool read, int64_t ts = 1700000000) {
  return {{"id", id}, {"from", "Sóc Nâu"}, {"ts", ts}, {"text", "Chào bạn " + std::to_string(id)}, {"read", read}};
}

std::vector<json> notesCalls() {
  std::vector<json> out;
  for (const json& r : netRequestLog)
    if (r["url"] == "/api/notes") out.push_back(r["body"]);
  return out;
}

class MailWindow : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets({{"V/NM/Dlg_NM-MsgBt_Send", 100, 28, {{40, 160, 60, 255}, {}, {}, {}}},
                {"V/NM/Dlg_NM-MsgBt_Del", 100, 28, {{160, 40, 60, 255}, {}, {}, {}}},
                {"V/NM/Dlg_NM-MsgBt_DelAll", 100, 28, {{160, 40, 160, 255}, {}, {}, {}}},
                {"V/NM/Dlg_NM-MsgBt_Reply", 100, 28, {{40, 40, 160, 255}, {}, {}, {}}}});
    loggedIn = true;
    openDialog(Dialog::Mail);
    noteResetWindow();
    netRequestLog.clear();
    pendingCalls.clear();
  }
  void TearDown() override {
    pendingCalls.clear();
    ModalTest::TearDown();
  }
  void fill(int n, bool read) {
    notes.list = json::array();
    for (int i = 0; i < n; ++i) notes.list.push_back(mailLetter(i + 1, read));
  }
};

TEST(MailDate, ZeroIsEmptyAndOthersAreDayMonthHourMinute) {
  EXPECT_EQ(formatMailDate(0), "");
  EXPECT_EQ(formatMailDate(-5), "");
  struct tm t {};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 9;
  t.tm_min = 7;
  t.tm_isdst = -1;
  EXPECT_EQ(formatMailDate(static_cast<int64_t>(mktime(&t))), "05/03 09:07");
}

TEST_F(MailWindow, NineLettersScrollOneRowAndEightDoNot) {
  for (const auto& [n, most] : {std::pair{9, 1}, std::pair{8, 0}}) {
    fill(n, true);
    notes.scroll = 0;
    nextFrame();
    in.x = 300;
    in.y = 300;
    in.wheel = -5;
    frame();
    EXPECT_EQ(notes.scroll, most) << n << " letters";
  }
}

TEST_F(MailWindow, OpeningAnUnreadLetterLowersTheCountOnceWithOneReadRequest) {
  fill(2, false);
  notes.unread = 1;
  clickAt(300, 246);  // the first row
  EXPECT_EQ(notes.selected, 0);
  EXPECT_EQ(notes.unread, 0);
  EXPECT_TRUE(notes.list[0]["read"].get<bool>());
  clickAt(300, 246);  // read now: nothing more
  // The second letter, unread too, never takes the count below 0.
  clickAt(300, 271);
  EXPECT_EQ(notes.unread, 0);
  const std::vector<json> calls = notesCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], (json{{"op", "read"}, {"id", 1}}));
  EXPECT_EQ(calls[1], (json{{"op", "read"}, {"id", 2}}));
  EXPECT_FALSE(notes.busy) << "a read mark is not a mailbox load";
}

// The tabs and the letter rows act on the press; a friend-picker row on
// the release, so that the release does not take the focus from the text
// field the row has just filled.
TEST_F(MailWindow, TabsAndRowsActOnThePressAndPickerRowsOnTheRelease) {
  const auto pass = [this] { frame(); };
  fill(2, true);
  zt::releaseFrame(450, 160, pass);  // the write tab
  EXPECT_EQ(notes.tab, 0);
  zt::pressFrame(450, 160, pass);
  EXPECT_EQ(notes.tab, 1);
  EXPECT_EQ(focusField, &notes.toField);
  zt::releaseFrame(450, 160, pass);

  friendsState.friendList = json::array({{{"name", "Vanh"}}, {{"name", "Tira"}}});
  notes.pickerOpen = true;
  zt::pressFrame(360, 260 + 18 + 5, pass);  // the second friend
  EXPECT_TRUE(notes.toField.text.empty());
  zt::releaseFrame(360, 260 + 18 + 5, pass);
  EXPECT_EQ(notes.toField.text, "Tira");
  EXPECT_FALSE(notes.pickerOpen);
  EXPECT_EQ(focusField, &notes.textField) << "the text field keeps the focus the row gave it";
  friendsState.friendList = json::array();

  zt::pressFrame(250, 160, pass);  // the read tab
  EXPECT_EQ(notes.tab, 0);
  zt::releaseFrame(250, 160, pass);
  zt::releaseFrame(300, 271, pass);  // the second row
  EXPECT_EQ(notes.selected, -1);
  zt::pressFrame(300, 271, pass);
  EXPECT_EQ(notes.selected, 1);
  zt::releaseFrame(300, 271, pass);
}

TEST_F(MailWindow, TheCounterStopsAtZeroPastAHundredLetters) {
  notes.tab = 1;
  notes.textField.text = std::string(120, 'a');
  frame();
  EXPECT_TRUE(drawn("Còn 0 chữ · tem 10 vàng", 10, kWhite, false));
  // Vietnamese letters count once each, not per byte.
  notes.textField.text = "Ừ";
  frame();
  EXPECT_TRUE(drawn("Còn 99 chữ · tem 10 vàng", 10, kWhite, false));
}

TEST_F(MailWindow, ReplyFillsTheRecipientAndEnterSendsOnlyFromTheText) {
  fill(1, true);
  notes.selected = 0;
  clickAt(420, 480);  // reply
  EXPECT_EQ(notes.tab, 1);
  EXPECT_EQ(notes.toField.text, "Sóc Nâu");
  EXPECT_TRUE(notes.textField.text.empty());
  EXPECT_EQ(focusField, &notes.textField);
  notes.textField.text = "Hẹn mai nhé";
  setFocus(&notes.toField);
  keys(true, false);
  EXPECT_TRUE(notesCalls().empty()) << "Enter in the recipient box sends nothing";
  setFocus(&notes.textField);
  keys(true, false);
  ASSERT_EQ(notesCalls().size(), 1u);
  EXPECT_EQ(notesCalls()[0], (json{{"op", "send"}, {"to", "Sóc Nâu"}, {"text", "Hẹn mai nhé"}}));
  // The server's mailbox comes back: the notice names the stamp price.
  pendingCalls.back().callback({{"ok", true}, {"notes", json::array()}, {"cost", 15}});
  EXPECT_EQ(toastText, "Đã gửi thư cho Sóc Nâu (tem 15 vàng).");
  EXPECT_EQ(notes.tab, 0);
  EXPECT_TRUE(notes.textField.text.empty());
}

// A name runs longer than the recipient box lets a player type: a reply,
// or a friend picked from the list, is addressed to the whole of it.
TEST_F(MailWindow, AReplyOrAPickedFriendGoesToTheWholeName) {
  const std::string longName = "nguyenvanhung99x";  // 16 letters, 4 past what the box types
  fill(1, true);
  notes.list[0]["from"] = longName;
  notes.selected = 0;
  clickAt(420, 480);  // reply
  EXPECT_EQ(notes.toField.text, longName);
  notes.textField.text = "Chào";
  keys(true, false);
  ASSERT_EQ(notesCalls().size(), 1u);
  EXPECT_EQ(notesCalls()[0]["to"], longName);

  const std::string renamed = "SócNâuCủaLàngVenSôngXanhBiếc";  // 28 letters, past a name's 24
  friendsState.friendList = json::array({{{"name", renamed}}});
  notes.toField.text.clear();
  notes.pickerOpen = true;
  const auto pass = [this] { frame(); };
  zt::pressFrame(360, 265, pass);
  zt::releaseFrame(360, 265, pass);
  EXPECT_EQ(notes.toField.text, "SócNâuCủaLàngVenSôngXanh") << "a name's 24 letters, not the 12 the box types";
  friendsState.friendList = json::array();
}

TEST_F(MailWindow, ARefusedLetterKeepsWhatWasTyped) {
  notes.tab = 1;
  notes.toField.text = "Ai Đó";
  notes.textField.text = "Xin chào";
  clickAt(310, 480);  // send
  ASSERT_EQ(pendingCalls.size(), 1u);
  pendingCalls.back().callback({{"ok", false}, {"error", "NOTE_NO_USER"}});
  EXPECT_EQ(toastText, "Không tìm thấy người chơi này.");
  EXPECT_EQ(notes.tab, 1);
  EXPECT_EQ(notes.textField.text, "Xin chào");
  // The mailbox's own refusals read as the mail window words them.
  const std::pair<const char*, const char*> refusals[] = {
      {"NOTE_SELF", "Không gửi thư cho chính mình được."},
      {"NOTE_EMPTY", "Chưa viết nội dung thư."},
      {"NOTE_TOO_LONG", "Thư dài quá (tối đa 100 chữ)."},
      {"NOTE_BOX_FULL", "Hộp thư người nhận đã đầy (20 thư)."},
  };
  for (const auto& [code, text] : refusals) {
    pendingCalls.back().callback({{"ok", false}, {"error", code}});
    EXPECT_EQ(toastText, text) << code;
    EXPECT_EQ(notes.textField.text, "Xin chào") << code;
  }
}

// The question lies over the window as a window of its own: the rows under
// it do not light under the pointer either.
TEST_F(MailWindow, NoRowLightsUnderTheDeleteAllQuestion) {
  fill(9, true);
  notes.confirmDelAll = true;
  const auto rowPixel = [this](int x, int y) {
    clear();
    nextFrame();
    in.x = x;
    in.y = y;
    frame();
    return pixel(206, 252);  // the first row's left end, beside the question
  };
  const uint32_t away = rowPixel(-100, -100);
  EXPECT_EQ(rowPixel(206, 246), away) << "the row under the pointer lit";
  notes.confirmDelAll = false;
  EXPECT_NE(rowPixel(206, 246), rowPixel(-100, -100)) << "without the question it lights";
}

TEST_F(MailWindow, UnderTheDeleteAllQuestionOnlyItReacts) {
  fill(9, true);
  clickAt(200, 480);  // delete all
  ASSERT_TRUE(notes.confirmDelAll);
  clickAt(300, 246);  // a row
  EXPECT_EQ(notes.selected, -1);
  clickAt(450, 160);  // the write tab
  EXPECT_EQ(notes.tab, 0);
  clickAt(530, 480);  // close
  EXPECT_EQ(modal, Dialog::Mail);
  nextFrame();
  in.x = 300;
  in.y = 300;
  in.wheel = -3;
  frame();
  EXPECT_EQ(notes.scroll, 0);
  keys(false, true);  // Esc closes just the question
  EXPECT_FALSE(notes.confirmDelAll);
  EXPECT_EQ(modal, Dialog::Mail);
  EXPECT_TRUE(notesCalls().empty());
  clickAt(200, 480);
  clickAt(300, 370);  // OK
  ASSERT_EQ(notesCalls().size(), 1u);
  EXPECT_EQ(notesCalls()[0], (json{{"op", "delall"}}));
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace
