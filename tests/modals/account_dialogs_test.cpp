// The account dialogs of the personal info panel: the password change
// refuses differing new passwords, the rename checks the name before its
// question, the emote slot pages, previews and clears, the birthday steps
// and wraps, and the find dialog looks names up as typed.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "profile/account_dialogs.h"
#include "modals/modals.h"
#include "support/modals_fixture.h"
#include "net/net.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"

namespace {

// The calls handed to Net::request for one path.
std::vector<json> accountCalls(const std::string& url) {
  std::vector<json> out;
  // An entry without "url" reads as an empty string and so matches no real path instead of
  // throwing.
  for (const json& c : netRequestLog)
    if (c.value("url", std::string()) == url) out.push_back(c);
  return out;
}

// A fixed text of the account dialogs on its one line: the size fitted to
// its width (two below its own at most), whole or cut with "…".
bool accountLineShown(const std::string& text, int size, int maxW, Color c, bool bold) {
  // The lookup goes by fitted size, colour and weight together, so the same words drawn in another
  // style are not found.
  for (const std::string& t : zt::cachedTexts(fitTextSize(text, size, bold, maxW), c, bold)) {
    const size_t cut = t.rfind("…");
    // The mark counts as a cut only when it ends the string. It takes several bytes in UTF-8,
    // hence its size() instead of 1: "Tên…" gives the head "Tên".
    const std::string head = cut != std::string::npos && cut + std::string("…").size() == t.size() ? t.substr(0, cut) : t;
    // An empty head is a prefix of every text, so a lone "…" must not pass as a match.
    if (!head.empty() && text.starts_with(head)) return true;
  }
  return false;
}

// The tests click fixed screen coordinates and then read the global dialog state and the request
// log, so a moved button breaks them even when its logic is unchanged.
class AccountDialogs : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    // Of the emotes only E01 gets an icon here; the slot test needs E02 to have none.
    loadSheets({{"V/MyInfo/Dlg_MI-PassChange", 330, 260, {{20, 40, 90, 255}}},
                {"V/MyInfo/MP_DigEmotion", 396, 476, {{20, 40, 90, 255}}},
                {"V/MyInfo/MP_BtScrLeft", 29, 22, {{200, 0, 0, 255}, {220, 0, 0, 255}}},
                {"V/MyInfo/MP_BtScrRight", 29, 22, {{0, 200, 0, 255}, {0, 220, 0, 255}}},
                {"V/Etc/BtLeft", 30, 24, {{1, 1, 1, 255}, {1, 1, 1, 255}, {1, 1, 1, 255}, {1, 1, 1, 255}}},
                {"V/Etc/BtRight", 30, 24, {{2, 2, 2, 255}, {2, 2, 2, 255}, {2, 2, 2, 255}, {2, 2, 2, 255}}},
                {"Emotion/icon_E01", 40, 40, {{250, 250, 0, 255}}}});
    loggedIn = true;
    // The rename test relies on this name: " Mây " must be refused as the name already in use.
    myName = "Mây";
    netRequestLog.clear();
    pendingCalls.clear();
  }
  void TearDown() override {
    // The fields are globals that outlive the fixture, so text left in them would show up in the
    // next test.
    for (TextField* f : {&nickField, &findField, &pwOldField, &pwNewField, &pwNew2Field, &emoWordsField})
      f->text.clear();
    emoWords = EmoWords{};
    birthDay = birthMonth = 1;
    pendingCalls.clear();
    ModalTest::TearDown();
  }
};

TEST_F(AccountDialogs, PasswordChangeRefusesDifferingNewPasswordsAndForgetsThemOnCancel) {
  openDialog(Dialog::ChangePassword);
  EXPECT_TRUE(pwOldField.password && pwNewField.password && pwNew2Field.password);
  pwOldField.text = "cu1234";
  pwNewField.text = "moi123";
  pwNew2Field.text = "moi124";
  clickAt(300, 395);
  EXPECT_EQ(toastText, "Hai lần nhập mật khẩu mới không khớp.");
  EXPECT_TRUE(accountCalls("/api/password").empty());
  EXPECT_EQ(modal, Dialog::ChangePassword);

  pwNew2Field.text = "moi123";
  clickAt(300, 395);
  // Exactly one call also proves that the refused click before it sent nothing.
  EXPECT_EQ(accountCalls("/api/password").size(), 1u);
  EXPECT_EQ(modal, Dialog::ChangePassword) << "the dialog waits for the reply";

  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(focusField, nullptr);
  // All three passwords are wiped, the old one included, so reopening the dialog cannot show them
  // again.
  EXPECT_TRUE(pwOldField.text.empty() && pwNewField.text.empty() && pwNew2Field.text.empty());
}

TEST_F(AccountDialogs, RenameChecksTheNameBeforeAskingAndSendsItTrimmed) {
  // No free change is left but one card is held, so a valid name gets as far as the question,
  // which then names the card as its price.
  PROF = {{"nickFree", false}, {"inventory", {{"item:nickcard", 1}}}};
  const struct {
    const char* typed;
    const char* notice;
  } refused[] = {{"   ", "Hãy nhập tên mới."},
                 {"Gió Bấc", nullptr},  // NICK_SPACE
                 {"Ư", nullptr},         // NICK_SHORT
                 {" Mây ", nullptr}};    // NICK_SAME
  // Runs parallel to refused, index by index; the first entry is empty because that row carries
  // its own notice.
  const char* codes[] = {"", "NICK_SPACE", "NICK_SHORT", "NICK_SAME"};
  for (size_t i = 0; i < std::size(refused); ++i) {
    // Opened anew for each row, as a refusal leaves the dialog up with the refused text in it.
    openNickDialog();
    nickField.text = refused[i].typed;
    clickAt(300, 390);
    EXPECT_EQ(toastText, refused[i].notice ? refused[i].notice : errText(codes[i])) << refused[i].typed;
    EXPECT_EQ(modal, Dialog::RenameCharacter) << refused[i].typed;
  }

  openNickDialog();
  // The outer spaces stay in the field and are dropped only in the question and the request; an
  // inner space, as in "Gió Bấc", is refused.
  nickField.text = "  Sóng_Bạc  ";
  clickAt(300, 390);
  ASSERT_EQ(modal, Dialog::Confirm);
  EXPECT_EQ(confirmText, "Đổi tên thành \"Sóng_Bạc\"? (tốn 1 Thẻ đổi tên)");
  EXPECT_EQ(confirmLabel, "ĐỔI");
  // Cancelling the question brings the dialog back with the text.
  keys(false, true);
  EXPECT_EQ(modal, Dialog::RenameCharacter);
  EXPECT_EQ(nickField.text, "  Sóng_Bạc  ");
  EXPECT_EQ(focusField, &nickField);

  clickAt(300, 390);
  ASSERT_EQ(modal, Dialog::Confirm);
  // Runs the stored action directly instead of clicking the button. The single call below also
  // shows that the question cancelled earlier sent nothing.
  onConfirm();
  const auto calls = accountCalls("/api/profile/nick");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["body"], (json{{"nick", "Sóng_Bạc"}}));
}

TEST_F(AccountDialogs, RenameWithoutFreeChangeOrCardOnlySaysACardIsNeeded) {
  PROF = {{"nickFree", false}, {"inventory", json::array()}};
  openNickDialog();
  nickField.text = "Sương";
  clickAt(300, 390);
  EXPECT_EQ(toastText, errText("NICK_NEED_CARD"));
  EXPECT_EQ(modal, Dialog::RenameCharacter) << "no question";
}

TEST_F(AccountDialogs, TheWidthWarningDoesNotBlockTheRename) {
  PROF = {{"nickFree", true}};
  openNickDialog();
  // Twelve wide letters bring up the width warning yet pass the name checks.
  nickField.text = "WWWWWWWWWWWW";
  frame();
  const std::string wide = "Tên quá rộng khi hiển thị — bớt ký tự / dùng ký tự hẹp hơn.";
  EXPECT_TRUE(accountLineShown(wide, 10, 236, Color{255, 150, 120, 255}, true));
  nextFrame();
  // Enter in the focused name field does what the OK button does, so the question opens without a
  // click.
  in.enter = true;
  setFocus(&nickField);
  frame();
  EXPECT_EQ(modal, Dialog::Confirm);
  EXPECT_EQ(confirmText, "Đổi tên thành \"WWWWWWWWWWWW\"? (lần miễn phí duy nhất)");
}

TEST_F(AccountDialogs, EmoteSlotPagesTenEmotesAndTheEmptyCellClearsTheSlot) {
  json emotes = json::array({"E01"});
  // Adds E02 to E10, zero-padded, for ten emotes in all. Each page starts with the empty cell and
  // holds nine emotes, so E10, at index 9, falls on page 9 / 9 = 1, counted from 0 and shown as "2
  // / 2".
  for (int i = 2; i <= 10; ++i) emotes.push_back("E" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  PROF = {{"emotes", emotes}, {"emoSlots", json::array({{{"code", "E10"}, {"words", "Hú!"}}})}};
  emoSlotOpen(0);
  EXPECT_EQ(modal, Dialog::EmotionSlot);
  EXPECT_EQ(emoWords.page, 1) << "the page holding the slot's emote";
  EXPECT_EQ(emoWordsField.text, "Hú!");
  frame();
  EXPECT_TRUE(drawn("2 / 2", 12, kWhite, true));
  // The second page: the empty cell and the tenth emote, nothing after.
  clickAt(240 + 64 * 2 + 5, 324 + 5);
  // The click hit the third cell, past E10 in the second, so the choice stays as it was. On the
  // first page the same point is E02.
  EXPECT_EQ(emoWords.code, "E10");
  clickAt(325, 452);  // left arrow
  EXPECT_EQ(emoWords.page, 0);

  // "E02" has no art and no icon: still chosen, the preview says so.
  clickAt(240 + 64 * 2 + 5, 324 + 5);
  EXPECT_EQ(emoWords.code, "E02");
  frame();
  const std::string cannot = "Nhân vật này không diễn được";
  EXPECT_TRUE(accountLineShown(cannot, 9, 90, Color{255, 220, 120, 255}, true));

  clickAt(245, 330);  // the empty cell
  EXPECT_EQ(emoWords.code, "");
  clickAt(300, 500);  // OK
  const auto calls = accountCalls("/api/emoslot");
  ASSERT_EQ(calls.size(), 1u);
  // The slot held "Hú!", but clearing the emote sends empty words as well.
  EXPECT_EQ(calls[0]["body"], (json{{"st", 0}, {"code", ""}, {"words", ""}}));
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(AccountDialogs, EmotePreviewFrameFollowsTheSequence) {
  // Each entry is a frame and a duration in steps of 30. A duration of 0 still lasts one step, so
  // the frames change at 30 and 60 and the sequence starts over at 90.
  const json zeros = json::parse("[[0,0],[1,0],[2,0]]");
  // Frame 3 lasts two steps, 0 to 59; frame 9 becomes 4 for 60 to 89; "x" is skipped and takes no
  // time; [1] has no duration and gets one step, 90 to 119. The total is 120, where frame 3
  // returns.
  const json mixed = json::parse("[[3,2],[9,1],\"x\",[1]]");
  const struct {
    const json* seq;
    uint32_t t;
    int n, frame;
  } cases[] = {{&zeros, 0, 3, 0},   {&zeros, 29, 3, 0},  {&zeros, 30, 3, 1}, {&zeros, 60, 3, 2},
               {&zeros, 90, 3, 0},  {&mixed, 30, 5, 3},  {&mixed, 60, 5, 4},  // 9 clamped into 0..4
               {&mixed, 90, 5, 1},  {&mixed, 120, 5, 3}};
  for (const auto& c : cases) EXPECT_EQ(emoPreviewFrame(*c.seq, c.t, c.n), c.frame) << c.seq->dump() << " t=" << c.t;
}

TEST_F(AccountDialogs, BirthdayStepsWrapAndKeepTheDayInTheMonth) {
  // The day and month rows share the same two arrow columns; only y tells them apart.
  const int dayLeftX = 325, dayRightX = 412, dayY = 285, monthY = 325;
  const struct {
    int day, month;
    int x, y;
    int wantDay, wantMonth;
  } cases[] = {
      {31, 3, dayRightX, monthY, 30, 4},  // April has 30
      {28, 2, dayRightX, dayY, 29, 2},    // February always offers 29
      {29, 2, dayRightX, dayY, 1, 2},
      {1, 3, dayLeftX, dayY, 31, 3},
      {9, 12, dayRightX, monthY, 9, 1},
      {9, 1, dayLeftX, monthY, 9, 12},
  };
  for (const auto& c : cases) {
    openDialog(Dialog::Birthday);
    // Set after opening, so each case starts from its own date whatever the dialog loaded.
    birthDay = c.day;
    birthMonth = c.month;
    clickAt(c.x, c.y);
    EXPECT_EQ(birthDay, c.wantDay) << c.day << "/" << c.month;
    EXPECT_EQ(birthMonth, c.wantMonth) << c.day << "/" << c.month;
  }
}

TEST_F(AccountDialogs, BirthdaySavesDayFirstAsTwoDigitsOrClears) {
  PROF = json::object();
  openDialog(Dialog::Birthday);
  birthDay = 5;
  birthMonth = 3;
  clickAt(300, 390);
  EXPECT_EQ(modal, Dialog::None);
  // No reply is delivered in this test, so the profile changes on the click itself, not on the
  // server's answer.
  EXPECT_EQ(PROF["birthday"], "05/03");
  openDialog(Dialog::Birthday);
  clickAt(480, 247);  // XOÁ
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(PROF["birthday"], "");
  const auto calls = accountCalls("/api/profile/info");
  // One call per save, in click order; clearing sends an empty string rather than leaving the
  // member out.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0]["body"], (json{{"birthday", "05/03"}}));
  EXPECT_EQ(calls[1]["body"], (json{{"birthday", ""}}));
}

TEST_F(AccountDialogs, FindPlayerLooksTheNameUpAsTyped) {
  openDialog(Dialog::FindPlayer);
  findField.text.clear();
  clickAt(300, 390);
  EXPECT_EQ(modal, Dialog::FindPlayer) << "an empty name does nothing";
  // Unlike the rename, the search keeps the leading space, and the profile view opens under
  // exactly that text.
  findField.text = " Lục";
  clickAt(300, 390);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(panel, Panel::Profile);
  EXPECT_EQ(userView.name, " Lục");
  closePanel();
  openDialog(Dialog::FindPlayer);
  // Cancelling closes the dialog without a lookup.
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace
