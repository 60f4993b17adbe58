// The first overlay group: its order decides who gets a click or a key,
// and the character dialog does not outlive the scenes it belongs to.
#include <gtest/gtest.h>

#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "support/overlay_fixture.h"
#include "plaza/plaza.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "shop/shop.h"
#include "events/events.h"
#include "match/match.h"

namespace {

class FirstOverlaysTest : public zt::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    scene = 2;
    openLuckyCard({{"reward", {{"name", "Kem"}}}});
    SQS.invite = {{"from", "Lan"}, {"aname", "Bến cảng"}, {"fid", 1}};
  }
};

TEST_F(FirstOverlaysTest, TheLuckyCardSeesAClickBeforeThePlazaInvitationBelowIt) {
  clickAt(350, 370);  // over the second card and over "ĐI"
  frame();
  EXPECT_EQ(luckyCard.picked, 1);
  EXPECT_TRUE(SQS.invite.is_object());
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(FirstOverlaysTest, TheEnterThatClosesTheLuckyCardDoesNotAcceptTheInvitation) {
  frame();
  luckyCard.picked = 2;
  luckyCard.pickedAt = nowTicks();
  in.enter = true;
  frame();
  EXPECT_FALSE(luckyCard.open);
  EXPECT_TRUE(SQS.invite.is_object());
  in.enter = true;
  frame();
  EXPECT_TRUE(SQS.invite.is_null());
  EXPECT_EQ(sent("sq_follow").size(), 1u);
}

TEST_F(FirstOverlaysTest, TheCharacterDialogIsClosedOutsideTheRoomAndTheShop) {
  luckyCard.open = false;
  SQS.invite = nullptr;
  for (int s : {3, 5, 2, 4, 7}) {
    scene = s;
    csdOpen = true;
    frame();
    EXPECT_EQ(csdOpen, s == 3 || s == 5) << s;
  }
}

}  // namespace
