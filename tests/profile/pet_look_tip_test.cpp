// The pet appearance tooltip: shown while the pet panel reports the hover,
// in the lobby or over a panel, below the control.
#include <gtest/gtest.h>

#include "profile/profile.h"
#include "support/second_overlay_fixture.h"
#include "app/app.h"

namespace {

const char* const kTip = "Ngoại hình hiển thị của Thú Cưng";

class PetLookTip : public zt::SecondOverlayTest {
 protected:
  void SetUp() override {
    SecondOverlayTest::SetUp();
    scene = Scene::Lobby;
    closePanel();
    petLookTipRect = {300, 200, 53, 32};
    petLookTipAt = 0;
  }
  // Whether the tooltip frame stands below the control.
  bool tipShown() {
    nextFrame();
    drawPetLookTip();
    return pixel(310, 260) != rgb(0, 0, 0);
  }
};

TEST_F(PetLookTip, LastsAtMost80MsAfterTheLastHover) {
  EXPECT_FALSE(tipShown());  // never hovered
  petLookTipAt = nowTicks();
  EXPECT_TRUE(tipShown());
  platform::advanceTestTicks(79);
  EXPECT_TRUE(tipShown());
  platform::advanceTestTicks(1);
  EXPECT_FALSE(tipShown());
}

TEST_F(PetLookTip, OnlyInTheLobbyOrOverAPanel) {
  petLookTipAt = nowTicks();
  scene = Scene::Room;
  EXPECT_FALSE(tipShown());
  openPanel(static_cast<Panel>(6));
  EXPECT_TRUE(tipShown());
  scene = Scene::Lobby;
  closePanel();
  EXPECT_TRUE(tipShown());
}

TEST_F(PetLookTip, BoxMeasuredPlainTextDrawnBold) {
  petLookTipAt = nowTicks();
  ASSERT_TRUE(tipShown());
  EXPECT_TRUE(zt::textCached(kTip, 11, {255, 255, 255, 255}, true));
  const int w = gfx.textW(kTip, 11, false) + 20;
  // The frame {300, 246, w, 26}: its right edge, and nothing past it.
  EXPECT_NE(pixel(300 + w - 2, 268), rgb(0, 0, 0));
  EXPECT_EQ(pixel(300 + w + 2, 268), rgb(0, 0, 0));
  EXPECT_EQ(pixel(310, 244), rgb(0, 0, 0));
}

}  // namespace
