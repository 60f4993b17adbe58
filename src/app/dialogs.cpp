// The layer over every scene: the open full-screen panel, the open dialog
// and the character ability tooltip. It decides what of this frame's input
// the scene and the later overlays still see (overlayOpen).
#include <algorithm>

#include "community/community.h"
#include "records/records.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "modals/modals.h"
#include "screens/room/room.h"
#include "profile/profile.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "match/match.h"
#include "adventure/adventure.h"
#include "screens/entry/entry.h"
#include "screens/lobby/lobby.h"
#include "screens/maps/maps.h"


PanelDraw panelDraws[5] = {
    drawMyInfo,  // 1 personal info
    questDraw,  // 2 quests
    drawUserProfile,  // 3 another player's profile
    drawGuildPanel,  // 4 guild, drawn at (122, 73)
    rankDraw,  // 5 rankings
};

namespace {

// The highest dialog id there is; anything outside 0 to it is a fault.
constexpr int32_t kLastModalId = 48;
constexpr int32_t kCtrlNoticeModal = 47;

const char* const kAbilitySheet = "V/Prepare/PRE_Ability";
constexpr Color kAbilityInk{20, 60, 120, 255};

// A panel or dialog id with nothing behind it draws nothing; Escape closes
// it so that the player is never stuck behind it.
void closeUnknown(int32_t& id) {
  if (!in.escape) return;
  in.escape = false;
  id = 0;
}

void drawPanel() {
  const PanelDraw draw = panel >= 1 && panel <= 5 ? panelDraws[panel - 1] : nullptr;
  if (draw)
    draw();
  else
    closeUnknown(panel);
}

// 1. The Control-key notice waits for a moment with no dialog.
void raiseCtrlNotice() {
  if (modal != 0 || !ctrlNoticeDue) return;
  ctrlNoticeDue = false;
  ctrlNoticeShown = true;
  ctrlNoticeScroll = 0;
  ctrlNoticeCheck = true;
  modal = kCtrlNoticeModal;
  in.click = false;  // the click of this frame was not aimed at the notice
}

int abilityLevel(const json& v) {
  if (!v.is_number()) return 0;
  return static_cast<int>(std::clamp(v.get<double>(), 0.0, 10.0));
}

void drawAbilityTooltip(const json& levels) {
  gfx.drawPivot(kAbilitySheet, 2, 283, 58);
  gfx.drawPivot(kAbilitySheet, 4, 283, 58);
  gfx.text(hoverCharName, 297, 64, 12, kWhite, true, 0, 170);
  const char* const labels[3] = {"Bóng nước", "Sức nước", "Tốc độ"};
  for (int i = 0; i < 3; ++i) {
    const int y = 95 + 19 * i;
    gfx.text(labels[i], 330, y, 11, kAbilityInk, true, 1);
    const int def = abilityLevel(levels[2 * i]), max = abilityLevel(levels[2 * i + 1]);
    for (int j = 0; j < std::max(def, max); ++j) gfx.drawPivot(kAbilitySheet, j < def ? 26 : 27, 367 + 10 * j, y);
  }
  gfx.drawPivot(kAbilitySheet, 26, 303, 168);
  gfx.text("Mặc định", 315, 165, 11, kAbilityInk, true);
  gfx.drawPivot(kAbilitySheet, 27, 388, 168);
  gfx.text("Tối đa", 400, 165, 11, kAbilityInk, true);
}

// 2. The character grid asks again every frame it is hovered, so the
// request is used up on every call, drawn or not.
void abilityTooltip() {
  if (!hoverCharKey.empty() && modal == 0 && gfx.frames(kAbilitySheet) > 0 && charAbility.is_object()) {
    auto it = charAbility.find(hoverCharKey);
    if (it != charAbility.end() && it->is_array() && it->size() >= 6) drawAbilityTooltip(*it);
  }
  hoverCharKey.clear();
}

// 4. What still holds the scene when neither a dialog nor a panel is open.
bool sceneHeld() {
  return shopPending.is_object() || giftPending.is_object() || csdOpen ||
         (scene != kMatchScene && bonusOffer.is_object()) || (luckyCard.open && luckyCard.openedAt != 0) ||
         isInputBlocked();
}

}  // namespace

void modalDraw() {
  switch (modal) {
    case 1: playerPopupDraw(); break;
    case 2: blockListDraw(); break;
    case 3: brReportDraw(); break;
    case 4: roomInfoDraw(); break;
    case 5: practiceAskDraw(); break;
    case 6: selMapDraw(); break;
    case 7: roomCreateModal(); break;
    case 8: roomPwDraw(); break;
    case 9: roomPwDraw(); break;
    case 10: resultModalDraw(); break;
    case 11: globalMenuDraw(); break;
    case 12: playHelpDraw(); break;
    case 13: towerStageDraw(); break;
    case 14: quickMatchDraw(); break;
    case 15: terrainView ? terrainChooserDraw() : chooseMapDraw(); break;
    case 16: pmDraw(); break;
    case 17: inviteAskDraw(); break;
    case 18: guildMakeDraw(); break;
    case 19: guildSearchDraw(); break;
    case 20: drawPassModal(); break;
    case 21: findPlayerDraw(); break;
    case 22: quitAskDraw(); break;
    case 23: macroDraw(); break;
    case 24: confirmDraw(); break;
    case 25: basketDraw(); break;
    case 26: couponShopDraw(); break;
    case 27: giftBuyAsk(); break;
    case 28: sendGiftDraw(); break;
    case 29: giftConfirmDraw(); break;
    case 30: presentRecvDraw(); break;
    case 31: noteDraw(); break;
    case 32: optionsDraw(); break;
    case 33: forgotPwDraw(); break;
    case 34: newAccountDraw(); break;
    case 35: bombListDraw(); break;
    case 36: bearDraw(); break;
    case 37: bingDraw(); break;
    case 38: boxDraw(); break;
    case 39: emoSlotDraw(); break;
    case 40: drawNickModal(); break;
    case 41: birthdayDraw(); break;
    case 42: padSettingsDraw(); break;
    case 43: drawCoupleDlg(); break;
    case 44: plantDraw(); break;
    case 45: giftcodeDraw(); break;
    case 46: keySettingsDraw(); break;
    case 47: macCtrlArrowNotice(); break;
    case 48: drawGuildRename(); break;
    default: closeUnknown(modal); break;
  }
}

void modals() {
  // A stray id would hold the scene behind a dialog that is never drawn.
  if (modal < 0 || modal > kLastModalId) {
    bootLog("modal " + std::to_string(modal) + " không có -> đóng");
    modal = 0;
  }
  raiseCtrlNotice();
  abilityTooltip();
  if (modal != 0 || panel != 0) {  // 3-4: the panel under a dialog is seen, never used
    overlayOpen = true;
    if (panel != 0) {
      {
        LayerTurn turn(LayerId::Panel);
        drawPanel();
      }
      if (charChooserShown()) {
        LayerTurn turn(LayerId::CharChooser);
        drawChooser();
      }
      if (panel == kMyInfoPanel) {
        LayerTurn turn(LayerId::PetDialog);
        petAskDraw();
      }
    }
    if (modal != 0) {
      // A buy dialog the game opens on this frame's click shows from the next.
      const bool buyOver = eventBuyQuestionOpen();
      {
        LayerTurn turn(LayerId::Dialog);
        modalDraw();
      }
      if (buyOver && eventBuyQuestionOpen()) {
        LayerTurn turn(LayerId::BuyQuestion);
        buyQtyDialog();
      }
    }
    return;
  }
  overlayOpen = sceneHeld();
}
