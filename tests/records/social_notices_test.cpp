// The guild opener, couple events, the lucky card and received presents.
#include <gtest/gtest.h>

#include "community/community.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"
#include "social_support.h"
#include "app/app.h"
#include "match/match.h"
#include "shop/shop.h"

namespace {

// Feeds couple, present and lucky card events to handle() and calls the guild opener directly,
// then checks the dialog, the notice and the stored state. Couple events depend on what is already
// open: with another dialog up they fall back to a notice. The tests therefore set the dialog
// before each event, and fill the state with old values where a reset has to show.
class SocialNoticesTest : public zt::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    loggedIn = true;
  }
  static void coupleEvent(const char* kind, const char* name) {
    handle({{"t", "friend_event"}, {"kind", kind}, {"name", name}});
  }
};

TEST_F(SocialNoticesTest, GuildOpenAsAGuestOnlyTellsToLogIn) {
  loggedIn = false;
  closePanel();
  myInfo.tab = 0;
  guildOpen();
  EXPECT_EQ(toastText, "Đăng nhập để tham gia hội nhé!");
  EXPECT_EQ(panel, Panel::None);
  EXPECT_EQ(myInfo.tab, 0);
  EXPECT_TRUE(netSentLog.empty());

  loggedIn = true;
  // An old sub-page and an old search text are left in place, so that the opener is seen to reset
  // both.
  guildState.guildTab = 2;
  guildSearchField.text = "cũ";
  guildOpen();
  EXPECT_EQ(panel, Panel::MyInfo);
  EXPECT_EQ(myInfo.tab, 2);
  EXPECT_EQ(guildState.guildTab, 0);
  EXPECT_TRUE(guildSearchField.text.empty());
  EXPECT_EQ(zt::sentOfType("guild"), (std::vector<json>{{{"t", "guild"}, {"op", "info"}}}));
}

TEST_F(SocialNoticesTest, GuildRequestStampsItsTimeEvenForAGuest) {
  loggedIn = false;
  guildInfoRequest();
  // The time is stamped even though no message goes out, so guildInfoAt tells when a request was
  // last tried, not that one was sent.
  EXPECT_TRUE(netSentLog.empty());
  EXPECT_EQ(guildState.guildInfoAt, 100000u);
}

TEST_F(SocialNoticesTest, CoupleEventNotices) {
  struct Case {
    const char* kind;
    const char* notice;
  } cases[] = {
      {"cp_req", "Lan gửi lời cầu hôn tới bạn!"},
      {"cp_no", "Lan đã từ chối lời cầu hôn. Hãy thân thiết hơn rồi thử lại nhé."},
      {"cp_ring", "Lan đã đổi nhẫn đôi — cấp nhẫn của cả hai đã thay đổi."},
      {"cp_note", "Lan đã sửa lời nhắn đôi."},
      {"cp_rname", "Lan đã đặt tên mới cho nhẫn đôi."},
      {"cp_gift", ""},
  };
  // None of these kinds opens a dialog by itself, not even the proposal, and "cp_gift" shows no
  // notice at all.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    toastText.clear();
    closeDialog();
    coupleEvent(c.kind, "Lan");
    EXPECT_EQ(toastText, c.notice);
    EXPECT_EQ(modal, Dialog::None);
  }
}

TEST_F(SocialNoticesTest, NewProposalIsAskedAboutAgain) {
  // The event takes just its sender out of the names already asked about; "Bảo" must stay.
  couple.prompted = {"Lan", "Bảo"};
  coupleEvent("cp_req", "Lan");
  EXPECT_EQ(couple.prompted, std::set<std::string>{"Bảo"});
}

TEST_F(SocialNoticesTest, AcceptedProposalOpensTheDialogUnlessAnotherIsOpen) {
  openDialog(Dialog::Options);
  coupleEvent("cp_ok", "Lan");
  EXPECT_EQ(modal, Dialog::Options);
  EXPECT_EQ(toastText, "Bạn và Lan đã kết đôi! ♥");

  toastText.clear();
  closeDialog();
  // A click is left pending. Opening the dialog has to consume it, or the same click could also
  // press something in the new dialog.
  in.click = true;
  coupleEvent("cp_ok", "Lan");
  EXPECT_EQ(modal, Dialog::Couple);
  EXPECT_EQ(couple.mode, 4);
  EXPECT_EQ(couple.name, "Lan");
  EXPECT_FALSE(in.click);
  EXPECT_TRUE(toastText.empty());
}

TEST_F(SocialNoticesTest, WithdrawnProposalClosesOnlyItsOwnDialog) {
  openDialog(Dialog::Couple);
  // Closing needs both mode 3 and the matching name. The first event fails on the name, the second
  // on mode 4, and the third meets both.
  couple.mode = 3;
  couple.name = "Lan";
  coupleEvent("cp_cancel", "Bảo");
  EXPECT_EQ(modal, Dialog::Couple);
  couple.mode = 4;
  coupleEvent("cp_cancel", "Lan");
  EXPECT_EQ(modal, Dialog::Couple);
  couple.mode = 3;
  coupleEvent("cp_cancel", "Lan");
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(SocialNoticesTest, BreakUpShowsTheListOrANoticeOverADialog) {
  openDialog(Dialog::Options);
  coupleEvent("cp_break", "Lan");
  EXPECT_EQ(toastText, "Lan đã chia tay với bạn.");
  EXPECT_EQ(modal, Dialog::Options);

  closeDialog();
  coupleEvent("cp_break", "Lan");
  EXPECT_EQ(modal, Dialog::Couple);
  // With no dialog in the way, the news is shown as two lines in the couple dialog.
  EXPECT_EQ(couple.lines, (std::vector<std::string>{"Theo yêu cầu của Lan,", "bạn và Lan đã chia tay."}));
}

TEST_F(SocialNoticesTest, PresentsQueueInArrivalOrder) {
  handle({{"t", "gift_notice"}, {"from", "Lan"}, {"item", "a"}});
  handle({{"t", "gift_notice"}, {"from", "Bảo"}, {"item", "b"}});
  ASSERT_EQ(pendingGifts.size(), 2u);
  EXPECT_EQ(pendingGifts[0]["from"], "Lan");
  // The event is queued whole, its type member included.
  EXPECT_EQ(pendingGifts[1], (json{{"t", "gift_notice"}, {"from", "Bảo"}, {"item", "b"}}));
}

TEST_F(SocialNoticesTest, LuckyCardOpensFresh) {
  // Values of an earlier card. The event must reset them, with picked going to -1 and not 0.
  luckyCard.openedAt = 7;
  luckyCard.pickedAt = 9;
  luckyCard.picked = 2;
  handle({{"t", "lcard"}, {"reward", {{"gold", 100}}}});
  EXPECT_TRUE(luckyCard.open);
  EXPECT_EQ(luckyCard.reward, (json{{"gold", 100}}));
  EXPECT_EQ(luckyCard.openedAt, 0u);
  EXPECT_EQ(luckyCard.pickedAt, 0u);
  EXPECT_EQ(luckyCard.picked, -1);
  // A card without a reward must clear the reward of the card before it.
  handle({{"t", "lcard"}});
  EXPECT_TRUE(luckyCard.reward.is_null());
}

}  // namespace
