// The first overlay group: its order decides what covers what, the one on
// top gets the click or the key, and the character dialog does not outlive
// the scenes it belongs to.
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
    scene = Scene::Lobby;
    openLuckyCard({{"reward", {{"name", "Kem"}}}});
    SQS.invite = {{"from", "Lan"}, {"aname", "Bến cảng"}, {"fid", 1}};
  }
};

TEST_F(FirstOverlaysTest, ThePlazaInvitationDrawnOverTheLuckyCardTakesTheClick) {
  clickAt(350, 370);  // over "ĐI" and over the second card below it
  frame();
  EXPECT_EQ(luckyCard.picked, -1) << "the card under the invitation saw the click";
  EXPECT_TRUE(SQS.invite.is_null());
  EXPECT_EQ(sent("sq_follow").size(), 1u);
}

TEST_F(FirstOverlaysTest, OneEnterIsTheTopDialogsOnly) {
  frame();
  luckyCard.picked = 2;
  luckyCard.pickedAt = nowTicks();
  in.enter = true;
  frame();
  EXPECT_TRUE(SQS.invite.is_null()) << "the invitation on top took Enter";
  EXPECT_EQ(sent("sq_follow").size(), 1u);
  EXPECT_TRUE(luckyCard.open) << "and the card under it did not";
  in.enter = true;
  frame();
  EXPECT_FALSE(luckyCard.open);
}

TEST_F(FirstOverlaysTest, TheCharacterDialogIsClosedOutsideTheRoomAndTheShop) {
  luckyCard.open = false;
  SQS.invite = nullptr;
  for (Scene s : {Scene::Room, Scene::Shop, Scene::Lobby, Scene::Match, Scene::Plaza}) {
    scene = s;
    csdOpen = true;
    frame();
    EXPECT_EQ(csdOpen, s == Scene::Room || s == Scene::Shop) << static_cast<int>(s);
  }
}

}  // namespace
