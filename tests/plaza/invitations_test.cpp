// The invitation-sent notice and the plaza invitation: what accepting
// sends and in which order, what refusing does, and that Enter is the top one's.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "net/net.h"
#include "support/overlay_fixture.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"

namespace {

class InvitationsTest : public zt::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    scene = Scene::Lobby;
    loggedIn = true;
    SQS.invite = {{"t", "sq_invite"}, {"from", "Lan"}, {"aname", "Bến cảng"}, {"fid", {{"k", 7}}}};
  }
};

TEST_F(InvitationsTest, AcceptingFromAWaitingRoomLeavesTheRoomBeforeFollowing) {
  scene = Scene::Room;
  room = {{"room", {{"code", "R101"}}}};
  clickAt(340, 368);  // "ĐI"
  frame();
  EXPECT_EQ(sentTypes(), (std::vector<std::string>{"room_leave", "sq_follow"}));
  EXPECT_EQ(sent("sq_follow")[0], (json{{"t", "sq_follow"}, {"id", {{"k", 7}}}}));
  EXPECT_TRUE(room.is_null());
  EXPECT_TRUE(SQS.joining);
  EXPECT_EQ(SQS.joinSentAt, nowTicks());
  EXPECT_TRUE(SQS.invite.is_null());
  EXPECT_FALSE(in.click);
}

TEST_F(InvitationsTest, AcceptingFromTheLobbyOnlyFollowsAndEnterAcceptsToo) {
  in.enter = true;
  frame();
  EXPECT_EQ(sentTypes(), std::vector<std::string>{"sq_follow"});
  EXPECT_TRUE(SQS.invite.is_null());
}

TEST_F(InvitationsTest, RefusingSendsNothing) {
  for (int byEscape = 0; byEscape < 2; ++byEscape) {
    SQS.invite = {{"from", "Lan"}, {"aname", "Bến cảng"}, {"fid", 3}};
    if (byEscape)
      in.escape = true;
    else
      clickAt(460, 368);  // "TỪ CHỐI"
    frame();
    EXPECT_TRUE(SQS.invite.is_null());
    EXPECT_TRUE(netSentLog.empty());
    EXPECT_FALSE(SQS.joining);
  }
}

TEST_F(InvitationsTest, APendingInvitationWaitsUnseenDuringAMatch) {
  scene = Scene::Match;
  in.enter = true;
  frame();
  EXPECT_TRUE(SQS.invite.is_object());
  EXPECT_TRUE(netSentLog.empty());
  scene = Scene::Plaza;  // asked the same way in the plaza itself
  in.enter = true;
  frame();
  EXPECT_EQ(sentTypes(), std::vector<std::string>{"sq_follow"});
}

// The plaza invitation is drawn over the notice: one Enter is the
// invitation's alone, and the notice under it waits for the next.
TEST_F(InvitationsTest, OneEnterAcceptsThePlazaInvitationOverTheSentNoticeOnly) {
  friendDlg.inviteSentTo = "Minh";
  in.enter = true;
  frame();
  EXPECT_EQ(friendDlg.inviteSentTo, "Minh");
  EXPECT_TRUE(SQS.invite.is_null());
  EXPECT_EQ(sentTypes(), std::vector<std::string>{"sq_follow"});
  in.enter = true;
  frame();
  EXPECT_TRUE(friendDlg.inviteSentTo.empty());
}

TEST_F(InvitationsTest, TheSentNoticeClosesByItsButtonAndHoldsEveryOtherClick) {
  SQS.invite = nullptr;
  friendDlg.inviteSentTo = "Minh";
  clickAt(100, 100);
  EXPECT_EQ(inputOwner(InputAspect::Buttons), LayerId::InviteSent) << "the scene gets no click while the notice is up";
  drawFirstOverlays();
  EXPECT_EQ(friendDlg.inviteSentTo, "Minh");
  clickAt(400, 380);
  frame();
  EXPECT_TRUE(friendDlg.inviteSentTo.empty());
}

}  // namespace
