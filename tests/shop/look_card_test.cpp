// The shop's look preview card: the badge, level and slot the strip and the
// room-slot preview show from the profile and the tried decorations, the
// look-mode buttons and the double click that opens the character dialog.
#include "shop/look_card.h"

#include <gtest/gtest.h>

#include "records/records.h"
#include "match/figure_fixture.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"
#include "shop/shop_scene.h"

namespace {

class LookCard : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    loggedIn = true;
    scene = Scene::Shop;
    overlayOpen = false;
    csdOpen = false;
    SHOPS = ShopState();
    PROF = {{"level", 20}, {"inventory", json::object()}, {"slot", {{"sbg", "Slot/bgA"}, {"sname", "Plate/A"}}}};
    in = InputSnapshot();
  }
  void TearDown() override {
    SHOPS = ShopState();
    csdOpen = false;
    FigureTest::TearDown();
  }
  static json slotDeco(const char* slot, const char* value) {
    return {{"id", std::string("sd:") + slot + value}, {"slot", slot}, {"slotdeco", value}};
  }
};

TEST_F(LookCard, GradeBadgeFollowsTheLadderAndTriedDecorations) {
  const struct {
    json lad;
    const char* ownSlad;
    bool tryLadder;
    int grade;
    bool badge;
    std::string prefix;
  } cases[] = {
      {{{"g", 4}}, "LadA", false, 4, true, "LadA"},   // own ladder decoration
      {{{"g", 4}}, "LadA", true, 4, true, "LadB"},    // a tried one keeps the grade, with its prefix
      {nullptr, "", true, 1, true, "LadB"},           // no grade: a tried one shows grade 1
      {nullptr, "", false, 101, false, ""},           // nothing: no badge
      {{{"g", 4}}, "", false, 4, false, ""},          // a grade without decoration: the guild mark place
  };
  for (const auto& c : cases) {
    PROF["lad"] = c.lad;
    PROF["slot"]["slad"] = c.ownSlad;
    SHOPS.tried = c.tryLadder ? json::array({slotDeco("slad", "LadB")}) : json::array();
    const LookStrip s = lookStripOf();
    EXPECT_EQ(s.grade, c.grade) << c.lad.dump() << " " << c.tryLadder;
    EXPECT_EQ(s.badge, c.badge) << c.lad.dump() << " " << c.tryLadder;
    if (c.badge) {
      EXPECT_EQ(s.slad, c.prefix);
    }
  }
}

TEST_F(LookCard, SlotPreviewGradeHidesOnlyThere) {
  PROF["lad"] = {{"g", 6}, {"hide", true}};
  PROF["slot"]["slad"] = "LadA";
  EXPECT_EQ(lookSlotView()["lg"], 0);
  EXPECT_TRUE(lookStripOf().badge);
  SHOPS.tried = json::array({slotDeco("slad", "LadB")});
  EXPECT_EQ(lookSlotView()["lg"], 6);
  // No grade and a tried ladder decoration: grade 1 here as in the strip.
  PROF.erase("lad");
  EXPECT_EQ(lookSlotView()["lg"], 1);
  // The plate is the strip's, never the slot's.
  EXPECT_FALSE(lookSlotView().contains("sname"));
  EXPECT_EQ(lookSlotView()["lv"], 20);
}

TEST_F(LookCard, FakeLevelIsCappedAndBareShowsTheTriedDecorationAlone) {
  PROF["level"] = 583;
  SHOPS.tried = json::array({slotDeco("sfake", "LevelChanger5")});
  EXPECT_EQ(lookStripOf().level, 585);
  // "S_BtHide" drops the try-on; what is tried next stands on an empty slot.
  loadSheets({{"V/Shop/S_BtHide", 40, 20, {{90, 90, 200, 255}}}, {"V/Shop/S_BtUndo", 40, 20, {{90, 200, 90, 255}}}});
  in.x = 540, in.y = 318, in.click = true;
  shopLookModeButtons();
  EXPECT_TRUE(SHOPS.bare);
  EXPECT_TRUE(SHOPS.tried.empty());
  SHOPS.tried = json::array({slotDeco("seff", "Fx/Glow")});
  json want = {{"seff", "Fx/Glow"}, {"lg", 0}, {"lv", 583}};
  EXPECT_EQ(lookSlotView(), want);
}

TEST_F(LookCard, DoubleClickOpensTheDialogOnlyWhenLoggedIn) {
  for (bool logged : {false, true}) {
    loggedIn = logged;
    in = InputSnapshot();
    in.x = 560, in.y = 230, in.doubleClick = true;
    shopLookCard();
    EXPECT_EQ(csdOpen, logged);
    EXPECT_EQ(in.doubleClick, !logged);
  }
}

}  // namespace
