// The layer over every scene: the open full-screen panel, the open dialog
// and the character ability tooltip. It decides what of this frame's input
// the scene and the later overlays still see (overlayOpen).
#include <algorithm>
#include <iterator>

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


PanelDraw panelDraws[kPanelCount] = {
    nullptr,          // Panel::None
    drawMyInfo,       // Panel::MyInfo
    questDraw,        // Panel::Quests
    drawUserProfile,  // Panel::Profile
    drawGuildPanel,   // Panel::Guild, drawn at (122, 73)
    rankDraw,         // Panel::Rankings
};

PanelDraw& panelDrawOf(Panel p) { return panelDraws[static_cast<size_t>(p)]; }

namespace {

void drawMapChooser() { terrainView ? terrainChooserDraw() : chooseMapDraw(); }

// Each dialog with what draws it, in the order of the ids.
struct DialogDraw {
  Dialog id;
  void (*draw)();
};
constexpr DialogDraw kDialogDraws[] = {
    {Dialog::None, nullptr},
    {Dialog::PlayerMenu, playerPopupDraw},
    {Dialog::BlockList, blockListDraw},
    {Dialog::Report, brReportDraw},
    {Dialog::RoomInfo, roomInfoDraw},
    {Dialog::PracticeAsk, practiceAskDraw},
    {Dialog::SelectMap, selMapDraw},
    {Dialog::RoomCreate, roomCreateModal},
    {Dialog::RoomNumber, roomPwDraw},
    {Dialog::RoomPassword, roomPwDraw},
    {Dialog::MatchResult, resultModalDraw},
    {Dialog::GlobalMenu, globalMenuDraw},
    {Dialog::PlayHelp, playHelpDraw},
    {Dialog::TowerStages, towerStageDraw},
    {Dialog::QuickMatch, quickMatchDraw},
    {Dialog::ChooseMap, drawMapChooser},
    {Dialog::Whisper, pmDraw},
    {Dialog::RoomInvite, inviteAskDraw},
    {Dialog::GuildCreate, guildMakeDraw},
    {Dialog::GuildSearch, guildSearchDraw},
    {Dialog::ChangePassword, drawPassModal},
    {Dialog::FindPlayer, findPlayerDraw},
    {Dialog::QuitAsk, quitAskDraw},
    {Dialog::Macros, macroDraw},
    {Dialog::Confirm, confirmDraw},
    {Dialog::EggBasket, basketDraw},
    {Dialog::CouponShop, couponShopDraw},
    {Dialog::GiftBuyAsk, giftBuyAsk},
    {Dialog::SendGift, sendGiftDraw},
    {Dialog::GiftConfirm, giftConfirmDraw},
    {Dialog::PresentReceived, presentRecvDraw},
    {Dialog::Mail, noteDraw},
    {Dialog::Options, optionsDraw},
    {Dialog::ForgotPassword, forgotPwDraw},
    {Dialog::NewAccount, newAccountDraw},
    {Dialog::BombList, bombListDraw},
    {Dialog::BearGame, bearDraw},
    {Dialog::Lottery, bingDraw},
    {Dialog::BigLuckBox, boxDraw},
    {Dialog::EmotionSlot, emoSlotDraw},
    {Dialog::RenameCharacter, drawNickModal},
    {Dialog::Birthday, birthdayDraw},
    {Dialog::PadSettings, padSettingsDraw},
    {Dialog::Couple, drawCoupleDlg},
    {Dialog::EventGame, plantDraw},
    {Dialog::GiftCode, giftcodeDraw},
    {Dialog::KeySettings, keySettingsDraw},
    {Dialog::CtrlNotice, macCtrlArrowNotice},
    {Dialog::GuildRename, drawGuildRename},
};
static_assert(std::size(kDialogDraws) == kDialogCount, "one entry per dialog");

constexpr bool inIdOrder() {
  for (size_t i = 0; i < std::size(kDialogDraws); ++i)
    if (static_cast<size_t>(kDialogDraws[i].id) != i) return false;
  return true;
}
static_assert(inIdOrder(), "the table is indexed by the dialog");

// Outside the table: a value no dialog has.
bool strayDialog(Dialog d) { return static_cast<int32_t>(d) < 0 || static_cast<int32_t>(d) >= kDialogCount; }

const char* const kAbilitySheet = "V/Prepare/PRE_Ability";
constexpr Color kAbilityInk{20, 60, 120, 255};

// A panel or dialog id with nothing behind it draws nothing; Escape closes
// it so that the player is never stuck behind it.
bool escapeTaken() {
  if (!in.escape) return false;
  in.escape = false;
  return true;
}

void drawPanel() {
  const int32_t id = static_cast<int32_t>(panel);
  const PanelDraw draw = id >= 1 && id < kPanelCount ? panelDrawOf(panel) : nullptr;
  if (draw)
    draw();
  else if (escapeTaken())
    closePanel();
}

// The Control-key notice waits for a moment with no dialog.
void raiseCtrlNotice() {
  if (modal != Dialog::None || !ctrlNoticeDue) return;
  ctrlNoticeDue = false;
  ctrlNoticeShown = true;
  ctrlNoticeScroll = 0;
  ctrlNoticeCheck = true;
  openDialog(Dialog::CtrlNotice);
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

// The character grid asks again every frame it is hovered, so the
// request is used up on every call, drawn or not.
void abilityTooltip() {
  if (!hoverCharKey.empty() && modal == Dialog::None && gfx.frames(kAbilitySheet) > 0 && charAbility.is_object()) {
    auto it = charAbility.find(hoverCharKey);
    if (it != charAbility.end() && it->is_array() && it->size() >= 6) drawAbilityTooltip(*it);
  }
  hoverCharKey.clear();
}

}  // namespace

void modalDraw() {
  const PanelDraw draw = strayDialog(modal) ? nullptr : kDialogDraws[static_cast<size_t>(modal)].draw;
  if (draw)
    draw();
  else if (escapeTaken())
    closeDialog();
}

void modals() {
  // A stray id would hold the scene behind a dialog that is never drawn.
  if (strayDialog(modal)) {
    bootLog("modal " + std::to_string(static_cast<int>(modal)) + " không có -> đóng");
    closeDialog();
  }
  raiseCtrlNotice();
  abilityTooltip();
  // What the scene drew may have opened a layer over it.
  overlayOpen = sceneCovered();
  if (modal != Dialog::None || panel != Panel::None) {  // the panel under a dialog is seen, never used
    if (panel != Panel::None) {
      {
        LayerTurn turn(LayerId::Panel);
        drawPanel();
      }
      if (charChooserShown()) {
        LayerTurn turn(LayerId::CharChooser);
        drawChooser();
      }
      if (panel == Panel::MyInfo) {
        LayerTurn turn(LayerId::PetDialog);
        petAskDraw();
      }
    }
    if (modal != Dialog::None) {
      // A buy dialog the game opens on this frame's click shows from the next.
      const bool buyOver = eventBuyQuestionOpen();
      {
        LayerTurn turn(LayerId::Dialog);
        modalDraw();
      }
      {
        LayerTurn turn(LayerId::DialogQuestion);
        noteDeleteAllDraw();
        bombListHelpDraw();
      }
      if (buyOver && eventBuyQuestionOpen()) {
        LayerTurn turn(LayerId::BuyQuestion);
        buyQtyDialog();
      }
    }
  }
}
