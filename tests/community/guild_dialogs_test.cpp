// The guild-create and rename dialogs and their emblem editor.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "guild_fixture.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

using zt::GuildTest;

class GuildCreate : public GuildTest {};

// The two-letter rule is checked on Enter before anything is sent. After a valid name the dialog
// waits for the server, so it is still open until Escape closes it and drops the focus.
TEST_F(GuildCreate, NameNeedsTwoLettersAndEscapeCloses) {
  guildMakeOpen();
  ASSERT_EQ(modal, Dialog::GuildCreate);
  // Both are one letter, though "ấ" takes several bytes; a check by byte length would let it
  // through.
  for (const char* one : {"a", "ấ"}) {
    guildNameField.text = one;
    keys(true, false);
    EXPECT_EQ(toastText, "Tên hội cần ít nhất 2 ký tự.") << one;
  }
  EXPECT_TRUE(sentGuild("create").empty());
  guildNameField.text = "Mây";
  guildIntroField.text = "Vui là chính";
  clickAt(440, 255);  // "Phải duyệt đơn"
  setFocus(&guildNameField);
  keys(true, false);
  const auto sent = sentGuild("create");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["name"], "Mây");
  EXPECT_EQ(sent[0]["open"], false);
  EXPECT_EQ(sent[0]["intro"], "Vui là chính");
  EXPECT_EQ(sent[0]["mark"], json({{"f", 0}, {"fc", 11}, {"s", 0}, {"sc", 3}}));
  EXPECT_EQ(modal, Dialog::GuildCreate) << "the server's answer closes the dialog";
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(focusField, nullptr);
}

// Frames are numbered from 0 but shown from 1. Stepping back from 0 lands on 11, drawn as "12/12",
// and stepping on from colour 17 lands on 0.
TEST_F(GuildCreate, EmblemArrowsWrapBothWays) {
  guildMakeOpen();
  guildState.guildNewMark["fc"] = 17;
  clickAt(290, 185);        // frame "<" on 1/12
  clickAt(285 + 183, 185);  // frame colour ">" on 17
  frame();
  EXPECT_EQ(guildState.guildNewMark["f"], 11);
  EXPECT_EQ(guildState.guildNewMark["fc"], 0);
  EXPECT_TRUE(drawn("12/12", 11, kWhite, true));
  keys(false, true);
}

// Starts every rename test as the guild's master with one rename card, so each test changes only
// the condition it is about.
class GuildRename : public GuildTest {
 protected:
  void SetUp() override {
    GuildTest::SetUp();
    guildState.myGuild = guildOf("master", 3);
    PROF = {{"inventory", {{"item:guildname", 1}}}};
  }
};

TEST_F(GuildRename, OnlyTheMasterOpensIt) {
  guildState.myGuild["myRole"] = "officer";
  guildRenameOpen();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(toastText, errText("GUILD_RENAME_MASTER"));
}

// The bold flag is part of the look-up, so the last check shows that the line was not also drawn
// in bold.
TEST_F(GuildRename, TheCurrentNameAndTheRuleAreNotBold) {
  guildRenameOpen();
  frame();
  EXPECT_TRUE(drawn("Tên hiện tại: Sao Mai", 11, {255, 255, 255, 255}, false));
  EXPECT_TRUE(drawn("Chữ, số, dấu cách · không trùng hội khác", 10, {200, 230, 255, 255}, false));
  EXPECT_FALSE(drawn("Tên hiện tại: Sao Mai", 11, {255, 255, 255, 255}, true));
}

TEST_F(GuildRename, RefusalsLeaveTheDialogOpenWithoutAQuestion) {
  struct Case {
    const char* typed;
    int cards;
    std::string notice;
  };
  // Names are trimmed before they are judged: four spaces count as empty, "  x  " as one letter,
  // and " Sao Mai " as the current name. The last row has a valid name and fails only for want of
  // a card.
  const Case cases[] = {
      {"    ", 1, "Hãy nhập tên hội mới."},
      {"  x  ", 1, errText("BAD_GUILD_NAME")},
      {"Một hai ba bốn năm", 1, errText("BAD_GUILD_NAME")},
      {" Sao Mai ", 1, errText("GUILD_NAME_SAME")},
      {"Bình Minh", 0, errText("GUILD_RENAME_NO_CARD")},
  };
  for (const Case& c : cases) {
    guildRenameOpen();
    // Set after opening, so the missing card is noticed on Enter and not by the opener.
    PROF["inventory"]["item:guildname"] = c.cards;
    guildRenameField.text = c.typed;
    toastText.clear();
    keys(true, false);
    EXPECT_EQ(toastText, c.notice) << c.typed;
    EXPECT_EQ(modal, Dialog::GuildRename) << c.typed;
  }
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_TRUE(sentGuild("rename").empty());
}

// Cancelling either question leads back to the rename dialog with the text as typed, spaces
// included. Only the name in the question and in the request is trimmed.
TEST_F(GuildRename, TwoConfirmationsSendTheTrimmedNameAndCancelReturns) {
  guildRenameOpen();
  guildRenameField.text = "  Bình Minh ";
  keys(true, false);
  ASSERT_EQ(modal, Dialog::Confirm);
  EXPECT_EQ(confirmText, "Đổi tên hội \"Sao Mai\" thành \"Bình Minh\"? (tốn 1 Thẻ đổi tên Hội)");
  keys(false, true);  // cancel the first question
  EXPECT_EQ(modal, Dialog::GuildRename);
  EXPECT_EQ(focusField, &guildRenameField);
  EXPECT_EQ(guildRenameField.text, "  Bình Minh ");
  keys(true, false);
  confirmYes();
  ASSERT_EQ(modal, Dialog::Confirm);
  EXPECT_EQ(confirmTitle, "XÁC NHẬN LẦN 2");
  keys(false, true);  // cancel the second one
  EXPECT_EQ(modal, Dialog::GuildRename);
  EXPECT_EQ(guildRenameField.text, "  Bình Minh ");
  // Cancelling the second question starts the chain over, so both have to be confirmed again. Only
  // then does a single request go out.
  keys(true, false);
  confirmYes();
  confirmYes();
  const auto sent = sentGuild("rename");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["name"], "Bình Minh");
}

}  // namespace
