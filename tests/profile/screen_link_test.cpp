// The whole personal-info screen in the demo art, fed by the loopback test
// server through the real link: the opener's loads, the card with the
// server's profile, a gender change through the card and the items tab.
// With ZX_SHOT set to a file path the picture is saved there as a PNG.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "demo_profile.h"
#include "demo_wardrobe.h"
#include "dispatch/dispatch.h"
#include "match/figure_fixture.h"
#include "modals/modals.h"
#include "net/net.h"
#include "profile/profile.h"
#include "protocol.h"
#include "screens/lobby/lobby.h"
#include "shell/input/input.h"
#include "shell/shell.h"
#include "support/server_link.h"

namespace {

class MyInfoPicture : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    ASSERT_TRUE(zt::openDemoPack(dataDir(), renderer));
    std::filesystem::create_directories(settingsDir());
    sessionPath = (settingsDir() / "session.txt").string();
    ts::ProtocolOptions opts;
    auto book = std::make_shared<ts::DemoProfiles>();
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    auto exists = [this](const std::string& user) { return proto && proto->hasAccount(user); };
    auto profileOf = ts::addDemoWardrobe(opts, userOf, exists,
                                         [book](const std::string& user, json& p) { book->overlay(user, p); });
    ts::addDemoProfile(
        opts, userOf, profileOf, [](const std::string&) { return std::string("secret1"); }, exists, book);
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("lanvi", "secret1", ts::wardrobeProfile("lanvi", "C00"));
    zt::linkTo(*proto);
    auto job = zt::logInCall("lanvi", "secret1");
    ASSERT_EQ(job->status, 200) << job->result.dump();
    PROF = job->result["profile"];
    loggedIn = true;
    myName = "lanvi";
    myInfo = MyInfo();
    consNames = nullptr;
    petAsk = nullptr;
    chooserOpen = false;
    toastText.clear();
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    FigureTest::TearDown();
  }
  static bool settle() {
    return zt::pumpUntil([] {
      finishCalls();
      return pendingCalls.empty();
    });
  }
  static void frame(InputSnapshot input = {}) {
    in = input;
    modals();
  }
  std::unique_ptr<ts::Protocol> proto;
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
  EXPECT_EQ(panel, 1);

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
  EXPECT_EQ(panel, 0);
}

}  // namespace
