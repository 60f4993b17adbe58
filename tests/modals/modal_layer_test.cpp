// The modal layer: a panel kept blind under a dialog, what holds the scene
// when no dialog is open, the ability tooltip of the waiting room, the
// Control-key notice and ids that have no dialog.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "modals/modals.h"
#include "support/modals_fixture.h"
#include "platform/platform.h"
#include "screens/room/room_panels.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "match/match.h"

namespace {

using zt::blueOf;
using zt::greenOf;
using zt::redOf;

// What the stand-in panel saw of its frames.
struct LayerPanelSeen {
  int clicks = 0;
  int areaClicks = 0;  // its invisible area, the kind that respects overlayOpen
  bool keys = false;
  bool pointer = false;  // a press, a held button, the wheel or the pointer on the canvas
};
LayerPanelSeen layerPanelSeen;
TextField layerPanelField;

// A panel with a button at (100, 100), an invisible area at (300, 100), a
// text box at (100, 200) that it focuses itself, and an eye on the keys,
// the wheel and the pointer.
void layerTestPanel() {
  if (spriteButton("V/Etc/BtOk", 100, 100)) ++layerPanelSeen.clicks;
  if (clickArea({300, 100, 40, 40}, false)) ++layerPanelSeen.areaClicks;
  textInputBox(layerPanelField, {100, 200, 120, 20}, "", true, kWhite, Color{0, 0, 0, 255});
  layerPanelSeen.keys = layerPanelSeen.keys || in.enter || in.escape || !in.keys.empty() || !in.text.empty();
  layerPanelSeen.pointer = layerPanelSeen.pointer || in.leftPressed || in.leftHeld || in.wheel != 0 ||
                           (in.x >= 0 && in.x < 800 && in.y >= 0 && in.y < 600);
  setFocus(&layerPanelField);
}

class ModalLayer : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    layerPanelSeen = LayerPanelSeen{};
  }
};

TEST_F(ModalLayer, APanelUnderADialogIsDrawnButGetsNoInputNorTheFocus) {
  loadSheets();
  panelDrawOf(Panel::Guild) = layerTestPanel;
  openPanel(Panel::Guild);
  TextField sceneField;
  setFocus(&sceneField);
  bool cancelled = false;
  askConfirm("", "Rời hội?", "Rời", {}, [&] { cancelled = true; });

  clickAt(110, 110);  // the panel's button
  EXPECT_EQ(layerPanelSeen.clicks, 0);
  EXPECT_EQ(focusField, &sceneField) << "the focus stays where it was";
  EXPECT_TRUE(overlayOpen);
  EXPECT_GT(greenOf(pixel(110, 110)), 20) << "the panel shows, dimmed, under the question";
  nextFrame();
  in.x = 310;
  in.y = 110;
  in.leftHeld = true;
  in.wheel = -2;
  in.text = "a";
  in.keys = {SDLK_a};
  frame();
  keys(false, true);  // Escape is the question's
  EXPECT_FALSE(layerPanelSeen.keys);
  EXPECT_FALSE(layerPanelSeen.pointer) << "no press, held button, wheel or pointer under the question";
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(modal, Dialog::None);
  in.leftHeld = false;
  in.wheel = 0;

  clickAt(110, 110);  // alone, the panel gets everything
  EXPECT_EQ(layerPanelSeen.clicks, 1);
  EXPECT_EQ(focusField, &layerPanelField);
  EXPECT_TRUE(layerPanelSeen.pointer);
  clickAt(310, 110);
  EXPECT_EQ(layerPanelSeen.areaClicks, 1) << "on top, the panel's own areas take clicks";
  EXPECT_TRUE(overlayOpen) << "while the scene under the panel stays held";
}

TEST_F(ModalLayer, WithoutADialogOrPanelTheHoldersOfTheSceneDecideOverlayOpen) {
  struct Case {
    const char* name;
    void (*set)();
    bool held;
  };
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"a purchase question", [] { shopPending = json::object(); }, true},
      {"a gift question", [] { giftPending = json::object(); }, true},
      {"the character dialog in the room",
       [] {
         csdOpen = true;
         scene = Scene::Room;
       },
       true},
      {"a bonus offer", [] { bonusOffer = json::object(); }, true},
      {"a bonus offer in a match", [] { bonusOffer = json::object(); scene = Scene::Match; }, false},
      {"lucky cards waiting for the match's result",
       [] {
         luckyCard.open = true;
         scene = Scene::Match;
       },
       false},
      {"lucky cards on screen", [] { luckyCard.open = true; luckyCard.openedAt = 99000; }, true},
      {"an adventure window", [] { rqView.open = true; }, true},
  };
  for (const Case& c : cases) {
    shopPending = giftPending = bonusOffer = nullptr;
    csdOpen = rqView.open = false;
    luckyCard = LuckyCard{};
    scene = Scene::Lobby;
    overlayOpen = !c.held;
    c.set();
    frame();
    EXPECT_EQ(overlayOpen, c.held) << c.name;
  }
  // A pending purchase holds the scene even when the adventure windows,
  // asked last, would not.
  rqView.open = false;
  shopPending = json::object();
  frame();
  EXPECT_TRUE(overlayOpen);
}

TEST_F(ModalLayer, TheAbilityTooltipShowsForAFullArrayAndLivesAsLongAsTheHover) {
  // Frame 2 the card (red), 26 the default pip (green), 27 the highest (blue).
  std::vector<SDL_Color> frames(28, SDL_Color{60, 60, 60, 255});
  frames[2] = {255, 0, 0, 255};
  frames[4] = {255, 0, 0, 255};
  frames[26] = {0, 255, 0, 255};
  frames[27] = {0, 0, 255, 255};
  loadSheets({{"V/Prepare/PRE_Ability", 8, 8, frames}});
  charAbility = {{"char:K1", {1, 3, 2, 2, 0, 1}}, {"char:K2", {1, 3, 2, 2}}};

  hoverCharKey = "char:K1";
  hoverCharName = "Mít Ướt";
  frame();
  EXPECT_EQ(redOf(pixel(285, 60)), 255) << "the card";
  EXPECT_EQ(greenOf(pixel(369, 97)), 255) << "one default pip";
  EXPECT_EQ(blueOf(pixel(379, 97)), 255) << "then up to the highest";
  EXPECT_EQ(blueOf(pixel(389, 97)), 255);
  EXPECT_EQ(pixel(399, 97), pixel(700, 500)) << "nothing past the highest";
  EXPECT_EQ(blueOf(pixel(369, 135)), 255) << "a highest above a default of 0";
  EXPECT_TRUE(drawn("Mít Ướt", 12, kWhite, true));
  EXPECT_TRUE(hoverCharKey.empty());

  clear();
  frame();  // the grid no longer asks
  EXPECT_NE(redOf(pixel(285, 60)), 255);

  hoverCharKey = "char:K2";  // four numbers
  frame();
  EXPECT_NE(redOf(pixel(285, 60)), 255);
  EXPECT_TRUE(hoverCharKey.empty());

  hoverCharKey = "char:K1";  // under a dialog: not drawn, still used up
  openDialog(Dialog::Confirm);
  confirmOpenedAt = nowTicks();
  frame();
  EXPECT_TRUE(hoverCharKey.empty());
}

TEST_F(ModalLayer, TheControlNoticeWaitsForNoDialogAndOpensOnceARun) {
  openDialog(Dialog::Confirm);
  ctrlNoticeDue = true;
  frame();
  EXPECT_EQ(modal, Dialog::Confirm);

  closeDialog();
  ctrlNoticeCheck = false;
  ctrlNoticeScroll = 3;
  nextFrame();
  in.click = true;
  modals();
  EXPECT_EQ(modal, Dialog::CtrlNotice);
  EXPECT_FALSE(in.click) << "this frame's click was not aimed at the notice";
  EXPECT_TRUE(ctrlNoticeShown);
  EXPECT_FALSE(ctrlNoticeDue);
  EXPECT_TRUE(ctrlNoticeCheck);
  EXPECT_EQ(ctrlNoticeScroll, 0);

  closeDialog();  // a second loss of focus in the same run
  ctrlArrowAt = nowTicks();
  ctrlArrowFocusLost();
  frame();
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(ModalLayer, AnIdWithoutADialogNeverHoldsTheSceneForGood) {
  for (int32_t stray : {99, 49, -3}) {
    switchDialog(static_cast<Dialog>(stray));
    frame();
    EXPECT_EQ(modal, Dialog::None) << stray;
    EXPECT_FALSE(overlayOpen) << stray;
  }
  // Dialogs and panels whose screens are not there yet close on Escape.
  openDialog(Dialog::Mail);
  frame();
  EXPECT_EQ(modal, Dialog::Mail);
  EXPECT_TRUE(overlayOpen);
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
  openPanel(Panel::Quests);
  keys(false, true);
  EXPECT_EQ(panel, Panel::None);
}

}  // namespace
