// The whole personal-info screen in the demo art, fed by the loopback test
// server through the real link: the opener's loads, the card with the
// server's profile, a gender change through the card and the items tab.
// With ZX_SHOT set to a file path the picture is saved there as a PNG.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "records/records.h"
#include "match/figure_fixture.h"
#include "modals/modals.h"
#include "net/net.h"
#include "profile/profile.h"
#include "profile_server.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "support/server_link.h"

namespace {

class MyInfoPicture : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    ASSERT_TRUE(zt::openDemoPack(dataDir(), renderer));
    ASSERT_TRUE(server.start(settingsDir()));
    myInfo = MyInfo();
    consNames = nullptr;
    petAsk = nullptr;
    chooserOpen = false;
    toastText.clear();
  }
  void TearDown() override {
    server.stop();
    FigureTest::TearDown();
  }
  static bool settle() { return zt::settleCalls(); }
  static void frame(InputSnapshot input = {}) {
    in = input;
    modals();
  }
  zt::ProfileServer server;
};

TEST_F(MyInfoPicture, OpensWithTheServersBagAndProfileAndEditsTheGender) {
  openMyInfo(0);
  frame();  // the first frame asks for the consumable names
  ASSERT_TRUE(settle());
  EXPECT_GT(myInfo.items.size(), 10u);
  EXPECT_EQ(consNames["radar"], "Ra-đa dò đường");
  clear();
  frame();
  if (const char* shot = std::getenv("ZX_SHOT")) IMG_SavePNG(surface, shot);

  // The stage, the card's table and its values, the win rate of 37 in 80.
  EXPECT_TRUE(is(293, 390, {226, 238, 250, 255}));
  EXPECT_TRUE(zt::textCached("lanvi", 9, {10, 45, 87, 255}, true));
  EXPECT_TRUE(zt::textCached("46.2%", 10, kWhite, true));
  EXPECT_TRUE(zt::textCached("Chưa gia nhập", 11, kWhite, true));
  EXPECT_EQ(panel, Panel::MyInfo);

  InputSnapshot click;
  click.x = 363, click.y = 412, click.click = true;
  frame(click);
  ASSERT_TRUE(settle());
  EXPECT_EQ(toastText, "Đã lưu giới tính");
  apiRequest("GET", "/api/profile", nullptr, {});
  ASSERT_TRUE(settle());
  EXPECT_EQ(PROF["gender"], "f");

  // The items tab, then out by Escape.
  click.x = 600, click.y = 60;
  frame(click);
  EXPECT_EQ(myInfo.tab, 1);
  frame();
  InputSnapshot esc;
  esc.escape = true;
  frame(esc);
  EXPECT_EQ(panel, Panel::None);
}

}  // namespace
