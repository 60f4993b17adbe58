// The hero pick and the new-hero introduction drawn headless: the level
// digits, switching cards, OK and cancel; the introduction's pages, its
// fade-in, its exit with the music and the screen that follows.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "records/records.h"
#include "support/calls.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace {

constexpr uint32_t kPage1 = 0xFF3070C0u, kPage2 = 0xFFC07030u;

class HeroDialogs : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    ASSERT_TRUE(canvas.open()) << SDL_GetError();
    std::vector<SDL_Color> digits;
    for (int i = 0; i < 21; ++i) digits.push_back({static_cast<Uint8>(10 * i), 200, static_cast<Uint8>(250 - 10 * i), 255});
    const std::vector<SDL_Color> four{{40, 150, 70, 255}, {20, 90, 40, 255}, {90, 90, 90, 255}, {60, 200, 90, 255}};
    std::vector<mkpack::Entry> entries = zt::colourSheetEntries({
        {"V/RPG/RPG_SelCha_Lv", 8, 8, digits},
        {"V/Etc/BtOk", 100, 30, four},
        {"V/Etc/BtCancel", 100, 30, four},
        {"V/RPG/RPG_IntroDlg_Hero_BtBefore", 96, 30, four},
        {"V/RPG/RPG_IntroDlg_Hero_BtNext", 96, 30, four},
        {"V/RPG/RPG_IntroDlg_Hero_BtExit", 96, 30, four},
    });
    entries.push_back({"sprites/V/RPG/RPG_IntroDlg_Hero_001.jpg", zt::plainPng(8, 8, {0x30, 0x70, 0xC0, 255})});
    entries.push_back({"sprites/V/RPG/RPG_IntroDlg_Hero_002.jpg", zt::plainPng(8, 8, {0xC0, 0x70, 0x30, 255})});
    ASSERT_TRUE(zt::openPack(dataDir(), canvas.renderer, entries));
    platform::setTestTicks(100000);
    scene = Scene::Lobby;
    loggedIn = true;
  }
  void TearDown() override {
    pendingCalls.clear();
    canvas.close();
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
  void frame() {
    canvas.clear();
    rqIntroDraw();
    rqqPickDraw();
    in.click = in.escape = false;
  }
  void clickAt(int x, int y) {
    in.x = x;
    in.y = y;
    in.click = true;
    frame();
  }
  void startIntro(uint32_t startedAgo) {
    rqHero.introOn = true;
    rqHero.introStep = 0;
    rqHero.introAt = nowTicks() - startedAgo;
    rqHero.introBgm = "StageChannel";
  }
  uint32_t pixel(int x, int y) const { return canvas.pixel(x, y); }

  zt::Canvas canvas;
};

TEST_F(HeroDialogs, PickShowsLevelsUpTo999AndSwitchesCards) {
  rqHero.rpgq = {{"heroes", {{{"hero", 5}, {"created", true}, {"lv", 1000}}, {{"hero", 6}, {"created", false}}}}};
  rqHero.pickOpen = true;
  rqHero.pickSel = 0;
  frame();
  // Three nines: frame 9 of the digit sheet at 112 - 27, then 18 apart.
  const uint32_t nine = 0xFF000000u | (90u << 16) | (200u << 8) | 160u;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pixel(112 - 27 + 18 * i + 2, 368), nine) << i;
  EXPECT_TRUE(zt::textCached("Chưa tạo", 11, {220, 236, 255, 255}, true));  // hero 6 behind
  EXPECT_TRUE(zt::textCached("Anh hùng phép thuật · Riv Ovi", 12, {255, 240, 150, 255}, true));
  // A click on the other card marks it; one on the marked card does nothing.
  clickAt(400, 300);
  EXPECT_EQ(rqHero.pickSel, 1);
  clickAt(400, 300);
  EXPECT_EQ(rqHero.pickSel, 1);
  clickAt(100, 300);
  EXPECT_EQ(rqHero.pickSel, 0);
  rqHero.pickSel = 1;
  frame();
  EXPECT_TRUE(zt::textCached("Cấp 1000 Riv Ovi", 13, kWhite, true));
}

TEST_F(HeroDialogs, PickOkAndCancel) {
  rqHero.rpgq = {{"hero", 5}, {"hero_set", true}};
  rqHero.pickOpen = true;
  rqHero.pickSel = 1;
  clickAt(291 + 50, 495 + 15);
  const auto sent = zt::requestsTo("/api/rpgeq");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["body"]["n"], 6);
  EXPECT_TRUE(rqHero.pickOpen);
  // OK is dead while the request is out; cancel still closes.
  clickAt(291 + 50, 495 + 15);
  EXPECT_EQ(zt::requestsTo("/api/rpgeq").size(), 1u);
  clickAt(408 + 50, 495 + 15);
  EXPECT_FALSE(rqHero.pickOpen);
  EXPECT_FALSE(rqHero.boardOpen);
  rqHero.pickOpen = true;
  in.escape = true;
  frame();
  EXPECT_FALSE(rqHero.pickOpen);
  rqHero.pickOpen = true;
  scene = Scene::Match;
  frame();
  EXPECT_FALSE(rqHero.pickOpen);
}

TEST_F(HeroDialogs, IntroductionFadesIn) {
  struct Case {
    uint32_t ago;
    uint32_t colour;
  };
  // Black to 480 ms, then (880 - t) * 255 / 400 of black until 879 ms.
  const std::vector<Case> cases{{0, 0xFF000000u}, {479, 0xFF000000u}, {879, kPage1}, {2000, kPage1}};
  for (const Case& c : cases) {
    startIntro(c.ago);
    frame();
    EXPECT_EQ(pixel(400, 100), c.colour) << c.ago;
  }
  startIntro(680);  // alpha 127: about half of the page
  frame();
  const uint32_t p = pixel(400, 100);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0x30 / 2, 2);
  EXPECT_NEAR(static_cast<int>(p & 0xFF), 0xC0 / 2, 2);
}

TEST_F(HeroDialogs, IntroductionPagesAndExit) {
  startIntro(5000);
  rqHero.next = 0;
  rqHero.pickStay = true;  // the introduction's exit ignores it
  // Turned back at the first page does nothing; forward shows page 2.
  clickAt(318 + 40, 563 + 15);
  EXPECT_EQ(rqHero.introStep, 0);
  clickAt(435 + 40, 563 + 15);
  EXPECT_EQ(rqHero.introStep, 1);
  frame();
  EXPECT_EQ(pixel(400, 100), kPage2);
  // A page the pack lacks says so on black.
  rqHero.introStep = 3;
  frame();
  EXPECT_TRUE(zt::textCached("Giới thiệu anh hùng (thiếu gói rpgeq.dat)", 14, kWhite, true));
  clickAt(435 + 40, 563 + 15);
  EXPECT_EQ(rqHero.introStep, 3);
  gfx.bgm("rpgintro");
  clickAt(686 + 40, 555 + 15);
  EXPECT_FALSE(rqHero.introOn);
  EXPECT_EQ(gfx.musicName, "StageChannel");
  EXPECT_TRUE(rqHero.boardOpen);  // the screen asked for before the pick
  // Escape leaves it too; a match ends it without a follow-up.
  rqHero.boardOpen = false;
  startIntro(5000);
  rqHero.next = 2;
  in.escape = true;
  frame();
  EXPECT_FALSE(rqHero.introOn);
  EXPECT_FALSE(rqHero.boardOpen);
  startIntro(5000);
  scene = Scene::Match;
  frame();
  EXPECT_FALSE(rqHero.introOn);
}

}  // namespace
