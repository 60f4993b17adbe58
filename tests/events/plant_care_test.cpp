// Dialog::EventGame with the plant tree and the pet care games: trees, fruits, the
// countdown, the prize popup, the seed question, the care cards and counters
// and the leave question.
#include <gtest/gtest.h>

#include "event_fixture.h"
#include "events/events.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "records/records.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "support/calls.h"

namespace {

// The tick the dialog tests run at. Ages are written as kNow minus the age, so a popup stamped
// 96500 is exactly 3500 ms old.
constexpr uint32_t kNow = 100000;

// Opens the event dialog on the plant tree, game 1, with its state stamped as just received. A
// test then replaces plantGame.state, runs a frame or a mouse action, and checks canvas colours,
// cached texts or the last request body. The test images are painted so that the colour of a pixel
// tells which frame was drawn there.
class PlantDialog : public zt::EventDialogTest {
 protected:
  void SetUp() override {
    EventDialogTest::SetUp();
    openDialog(Dialog::EventGame);
    eventGame = 1;
    plantGame.updatedAt = kNow;
    plantGame.loadTriedAt = kNow;
  }
  // The alpha byte is dropped so that the value compares directly with rgb(): rgb(20, 20, 220) is
  // 0x1414DC.
  uint32_t at(int x, int y) { return canvas.pixel(x, y) & 0xFFFFFF; }
  static uint32_t rgb(int r, int g, int b) { return static_cast<uint32_t>(r << 16 | g << 8 | b); }
  json prizes(int n) {
    json list = json::array();
    for (int i = 0; i < n; ++i) list.push_back({{"kind", "item"}, {"name", "Kẹo " + std::to_string(i)}, {"qty", 2}});
    return list;
  }
};

TEST_F(PlantDialog, PickedFruitsAndTheTopFruitShowTheirFrames) {
  // Six fruits are ripe and two of them are already taken. The taken ones fill the first slots, so
  // slot 0 shows as picked and slot 2 is the first still hanging.
  plantGame.state = {{"st", {2, 1}}, {"max", {6}}, {"ripe", {6}}, {"got", {2}},
                     {"names", {{"Lê", "Táo", "Mận", "Đào", "Nho", "Sao vàng"}}}};
  // This only hovers over slot 0, which brings up its name and the note that it was received. The
  // dialog's origin is (95, 65), and the checks read one pixel inside each image.
  mouse(70 + 95 + 3, 288 + 65 + 3, false);
  EXPECT_EQ(at(70 + 95 + 1, 288 + 65 + 1), rgb(20, 20, 220)) << "slot 0 picked: frame 1";
  EXPECT_EQ(at(200 + 95 + 1, 291 + 65 + 1), rgb(40, 20, 220)) << "slot 2, variant 1, ripe: frame 2";
  EXPECT_EQ(at(126 + 95 + 1, 168 + 65 + 1), rgb(5, 240, 5)) << "the sixth is the top fruit, frame 0";
  EXPECT_EQ(at(195, 487), rgb(90, 90, 90)) << "harvest button";
  EXPECT_TRUE(zt::textCached("Lê — đã nhận", 11, kWhite, false));
  mouse(200, 490, true);
  EXPECT_EQ(lastBody("/api/gacha"), (json{{"game", "plant"}, {"op", "harvest"}, {"idx", 0}}));
}

TEST_F(PlantDialog, MoreThanTwelveFruitsDrawTwelveAndNoTop) {
  // Both trees claim 14 fruits, more than the 12 slots. Unlike the sixth fruit of a six-fruit
  // tree, none of them becomes the top fruit.
  plantGame.state = {{"st", {2, 2}}, {"max", {14, 14}}, {"ripe", {14, 14}}, {"got", {0, 0}}};
  frame();
  EXPECT_EQ(at(386 + 95 + 1, 105 + 65 + 1), rgb(0, 30, 230)) << "star slot 11 is a plain fruit";
  EXPECT_EQ(at(96, 66), rgb(0, 20, 220)) << "normal slots 6-11 sit at the origin";
}

// The second tree's time is shown, less the 30 s since the state arrived: 120 - 30 = 90 s reads
// 01:30, where the first tree would give 04:30. 6130 - 30 = 6100 s is 101:40, and its minutes are
// held at 99. A time of -1 reads 00:00.
TEST_F(PlantDialog, TheCountdownShowsTheStarTreeAndCapsMinutes) {
  struct Case {
    json left;
    int digits[4];
  };
  const Case cases[] = {{{300, 120}, {0, 1, 3, 0}}, {{-1, 6100 + 30}, {9, 9, 4, 0}}, {{-1, -1}, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    plantGame.state = {{"st", {2, 2}}, {"ripe", {0, 0}}, {"left", c.left}};
    plantGame.updatedAt = kNow - 30000;
    plantGame.loadTriedAt = kNow;
    // Without this, digits of the previous case could still be on the canvas and pass for this
    // one's.
    canvas.clear();
    frame();
    const int xs[4] = {205, 223, 252, 270};
    // Each digit image carries 20 times its value in red, so a 9 is found as 180.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(at(xs[i] + 1, 133), rgb(20 * c.digits[i], 10, 160)) << c.left.dump() << i;
  }
}

TEST_F(PlantDialog, AStarTreeWithoutSeedsAsksInsteadOfSending) {
  plantGame.state = {{"st", {0, 0}}, {"seeds", 0}};
  mouse(470, 490, false);
  EXPECT_TRUE(zt::textCached("Cần 1 Hạt giống ngôi sao (đang có 0)", 11, kWhite, false));
  // The same spot that showed the hint on hover now opens the question, and no request leaves.
  mouse(470, 490, true);
  EXPECT_EQ(modal, Dialog::Confirm);
  EXPECT_EQ(confirmTitle, "HÃY TRỒNG CÂY");
  EXPECT_TRUE(zt::requestsTo("/api/gacha").empty());
  // Confirming goes to the seeds in the shop.
  shopRpgMode = true;
  onConfirm();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_FALSE(shopRpgMode);
  EXPECT_EQ(SHOPS.cat, "use");
  EXPECT_EQ(SHOPS.search, "Hạt giống ngôi sao");
  openDialog(Dialog::EventGame);
  // With one seed in hand, the same click plants at once; idx 1 is the star tree.
  plantGame.state["seeds"] = 1;
  plantGame.busy = false;
  mouse(470, 490, true);
  EXPECT_EQ(lastBody("/api/gacha"), (json{{"game", "plant"}, {"op", "plant"}, {"idx", 1}}));
}

// The popup's width follows the number of prizes: one starts at x 366, twelve at x 120. It is
// still drawn at 3499 ms and gone at 3500.
TEST_F(PlantDialog, ThePrizePopupSizesItselfAndGoes) {
  plantGame.state = json::object();
  struct Case {
    int n;
    uint32_t age;
    // Where the popup's left border lies for n prizes. In the expired case it is the place where
    // the border must be missing.
    int edge;
    bool shown;
  };
  const Case cases[] = {{12, 0, 120, true}, {1, 3499, 366, true}, {12, 3500, 120, false}};
  for (const Case& c : cases) {
    plantGame.rewards = prizes(c.n);
    plantGame.rewardsAt = kNow - c.age;
    canvas.clear();
    frame();
    EXPECT_EQ(at(c.edge, 300) == rgb(255, 222, 90), c.shown) << c.n << " " << c.age;
  }
  EXPECT_EQ(at(120 + 559, 300), rgb(30, 90, 30)) << "gone";
}

// No buy dialog is drawn over the tree: a pending buy must not leave the
// player before a dialog that answers nothing.
TEST_F(PlantDialog, APendingBuyLeavesTheTreeItsInput) {
  plantGame.state = {{"st", {1, 1}}};
  shopPending = {{"id", "item:seed"}};
  escape();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(eventGame, 0);
  shopPending = nullptr;
}

// Turns the plant fixture into the care game: eventGame 2 in phase 1, which shows the cards. The
// state has more uses than its maximum, 13 of 11, so the counter of what is left would be -2 and
// must read 00.
class CareDialog : public PlantDialog {
 protected:
  void SetUp() override {
    PlantDialog::SetUp();
    eventGame = 2;
    carePhase = 1;
    careGame.state = {{"type", "dog"}, {"cards", 5}, {"used", 13}, {"max", 11}, {"rice", 0}};
  }
};

TEST_F(CareDialog, CardsCountersAndNoFeedWithoutRice) {
  frame();
  // The dialog's origin in the lobby; the waiting room draws it elsewhere.
  const int bx = 190, by = 38;
  EXPECT_EQ(at(bx + 131 + 1, by + 301 + 1), rgb(230, 230, 20)) << "fifth card starts the second row";
  EXPECT_NE(at(bx + 172 + 1, by + 301 + 1), rgb(230, 230, 20));
  EXPECT_NE(at(bx + 91 + 1, by + 216 + 1), rgb(200, 30, 30)) << "no overlay below 8";
  EXPECT_TRUE(zt::textCached("13", 12, Color{196, 235, 0, 255}, true));
  EXPECT_TRUE(zt::textCached("00", 12, Color{255, 121, 43, 255}, true));
  EXPECT_EQ(at(bx + 93 + 1, by + 313 + 1), rgb(60, 60, 100)) << "no feed button";
  // Twelve cards fill the sixth place, empty a moment ago, and pass the 8 needed for the overlay.
  // The rice brings the feed button that the click below uses.
  careGame.state["cards"] = 12;
  careGame.state["rice"] = 3;
  frame();
  EXPECT_EQ(at(bx + 172 + 1, by + 301 + 1), rgb(230, 230, 20));
  EXPECT_EQ(at(bx + 91 + 1, by + 216 + 1), rgb(200, 30, 30));
  mouse(bx + 93 + 5, by + 313 + 5, true);
  EXPECT_EQ(lastBody("/api/gacha"), (json{{"game", "care"}, {"op", "feed"}}));
}

// Each number is first held to the int range and only then subtracted. With 4 used of 1e300, the
// maximum becomes 2147483647 and 2147483643 are left. A used count of -1e300 would push the
// difference past the top, so it stops at 2147483647, and a negative difference reads 00.
TEST_F(CareDialog, CountersOfAnySizeStayWithinTheIntRange) {
  struct Case {
    json used, max;
    const char *today, *left;
  } cases[] = {
      {-1e300, 11, "-2147483648", "2147483647"},
      {1e300, -1e300, "2147483647", "00"},
      {4, 1e300, "04", "2147483643"},
      {json(9223372036854775807LL), json(-9223372036854775807LL - 1), "2147483647", "00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.used.dump() + " of " + c.max.dump());
    careGame.state["used"] = c.used;
    careGame.state["max"] = c.max;
    frame();
    EXPECT_TRUE(zt::textCached(c.today, 12, Color{196, 235, 0, 255}, true));
    EXPECT_TRUE(zt::textCached(c.left, 12, Color{255, 121, 43, 255}, true));
  }
}

TEST_F(CareDialog, TheWaitingRoomUsesItsOwnOrigin) {
  scene = Scene::Room;
  careGame.state["type"] = "cat";
  frame();
  EXPECT_EQ(at(31, 131), rgb(60, 100, 200));
  escape();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(carePhase, 0);
}

// Enter answers yes and sets careExitOk; Escape closes the question and leaves it false. The
// caller can tell the two apart by that flag alone, since the dialog closes either way.
TEST_F(CareDialog, TheLeaveQuestionTakesEnterAndEscape) {
  carePhase = 2;
  frame();
  EXPECT_EQ(at(240, 140), rgb(100, 20, 60)) << "the lobby popup";
  nextFrame();
  in.enter = true;
  frame();
  EXPECT_TRUE(careExitOk);
  EXPECT_EQ(modal, Dialog::None);
  careExitOk = false;
  openDialog(Dialog::EventGame);
  // The question has to be set up afresh after the first answer closed it. The shop scene selects
  // the other popup image.
  eventGame = 2, carePhase = 2, scene = Scene::Shop;
  escape();
  EXPECT_FALSE(careExitOk);
  EXPECT_EQ(modal, Dialog::None);
  // The dialog is already closed here, but the frame that handled Escape had painted the popup
  // first.
  EXPECT_EQ(at(240, 140), rgb(100, 60, 60)) << "the other scenes' popup";
}

// A null state has nothing to draw, so the dialog closes itself in the next frame.
TEST_F(CareDialog, AMissingStateClosesAndMarbleEscapes) {
  careGame.state = nullptr;
  frame();
  EXPECT_EQ(modal, Dialog::None);
  openDialog(Dialog::EventGame);
  eventGame = 3;
  escape();
  EXPECT_EQ(modal, Dialog::None);
}

}  // namespace
