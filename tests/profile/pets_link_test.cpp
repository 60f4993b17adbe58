// The pet column in the demo art against the loopback test server: feeding,
// an upgrade through its question and a pet skin chosen in the dialog show
// in the column and in the player's look. With ZX_SHOT_DIR set the pictures
// are saved there as PNG files.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "adventure/adventure.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "input/input.h"
#include "match/figure_fixture.h"
#include "modals/modals.h"
#include "net/net.h"
#include "profile/profile.h"
#include "profile_server.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "support/server_link.h"

namespace {

constexpr int kColX = 14, kColY = 87;
constexpr SDL_Color kDemoHeart{235, 50, 90, 255};

class PetsPicture : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    ASSERT_TRUE(zt::openDemoPack(dataDir(), renderer));
    ASSERT_TRUE(server.start(settingsDir()));
    myInfo = MyInfo();
    consNames = nullptr;
    petAsk = nullptr;
    petSkinOpen = false;
    petPage = 0;
    chooserOpen = false;
    toastText.clear();
    openMyInfo(1);
    frame();
    ASSERT_TRUE(zt::settleCalls());
  }
  void TearDown() override {
    petAsk = nullptr;
    petSkinOpen = false;
    // The tag file of this test's folder is gone with it.
    newTags.clear();
    newTagsUser.clear();
    newTagsOk = false;
    server.stop();
    FigureTest::TearDown();
  }
  void frame(InputSnapshot input = {}) {
    clear();
    in = input;
    modals();
  }
  void shot(const char* name) {
    if (const char* dir = std::getenv("ZX_SHOT_DIR")) IMG_SavePNG(surface, (std::string(dir) + "/" + name).c_str());
  }
  static InputSnapshot clickAt(int x, int y) {
    InputSnapshot s;
    s.x = x, s.y = y, s.click = true;
    return s;
  }
  static const json& firstPet() { return PROF["pets"][0]; }
  zt::ProfileServer server;
};

TEST_F(PetsPicture, FeedingAndUpgradingShowInTheColumn) {
  ASSERT_EQ(PROF["pets"].size(), 6u);
  EXPECT_EQ(firstPet()["love"], 7);
  frame();
  shot("pets_column.png");
  EXPECT_TRUE(is(kColX + 22 + 13 * 6 + 5, kColY + 179 + 4, kDemoHeart));
  EXPECT_FALSE(is(kColX + 22 + 13 * 7 + 5, kColY + 179 + 4, kDemoHeart));

  frame(clickAt(kColX + 19 + 20, kColY + 201 + 20));
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(firstPet()["love"], 8);
  EXPECT_EQ(toastText, "Mèo Mây vui lắm! Thân thiết +1");
  frame();
  EXPECT_TRUE(is(kColX + 22 + 13 * 7 + 5, kColY + 179 + 4, kDemoHeart));

  frame(clickAt(kColX + 108 + 10, kColY + 14 + 10));
  ASSERT_TRUE(petAsk.is_object());
  frame();
  shot("pets_question.png");
  InputSnapshot enter;
  enter.enter = true;
  frame(enter);
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(toastText, "Mèo Mây đã nâng cấp 1/3!");
  EXPECT_EQ(firstPet()["lv"], 1);
  // The only first-level ticket is used up: the bag no longer holds it.
  for (const json& item : myInfo.items) EXPECT_NE(item["id"], "item:6461");
}

TEST_F(PetsPicture, ASkinChosenInTheDialogShowsInTheLook) {
  frame(clickAt(kColX + 16 + 20, kColY + 12 + 10));
  ASSERT_TRUE(petSkinOpen);
  frame();
  EXPECT_EQ(petSkinIdx, 1);
  InputSnapshot right;
  right.keys.push_back(SDLK_RIGHT);
  frame(right);
  frame();
  shot("pets_skin_dialog.png");
  frame(clickAt(290 + 10, 402 + 10));
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(toastText, "Đã chọn ngoại hình Cún Bông — người khác sẽ thấy hình này.");
  EXPECT_EQ(PROF["pskin"], "pet:P02");
  EXPECT_EQ(PROF["pskinShow"], "P02@1");
  const DecoList look = parseDeco(PROF);
  EXPECT_NE(std::find(look.begin(), look.end(), "PET:P02@1"), look.end());
  EXPECT_NE(std::find(look.begin(), look.end(), "PETREAL:P01@0"), look.end());

  // Once the card runs out the server refuses another skin.
  server.pets().setCardExpiry("lanvi", 1);
  spChoose("pet:P03", "Rồng Lửa Nhỏ");
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(toastText, errText("SKIN_CARD_NEED"));
}

}  // namespace
