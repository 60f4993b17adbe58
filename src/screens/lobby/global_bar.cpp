// The strip of buttons along the bottom edge that the channel select, the
// lobby, the rooms, the shop and the plaza draw: navigation, the rankings
// tab, the event games, quests, items, messenger and Exit, and its quiet
// duties (presents and mail asked once per user, the present popup, the
// egg-basket notice).
#include <algorithm>

#include "community/community.h"
#include "records/records.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "adventure/adventure.h"
#include "json_num.h"

std::string giftAskedFor;
const char* const EVENT_BUTTONS[4] = {"V/GlobalUI/BtBasket", "V/GlobalUI/BtMarbleCoin", "V/GlobalUI/BtBigLuckBox",
                                      "V/GlobalUI/BtGachapon"};
const char* const EVENT_BUTTON_ANIMS[4] = {"V/GlobalUI/BtBasket_Ani01", "V/GlobalUI/BtMarbleCoin_Ani",
                                           "V/GlobalUI/BtBigLuckBox_Ani01", nullptr};

namespace {

constexpr SDL_Rect kEventButton{469, 574, 77, 22};
constexpr SDL_Rect kEventMenuBox{465, 508, 86, 68};
const Color kBadgeRed{255, 59, 59, 255};
bool inChannel() { return channel.is_object(); }

bool eventAreaExists() {
  return loggedIn && inChannel() && (scene == Scene::Lobby || scene == Scene::Room || scene == Scene::Shop);
}

bool rpgContext() {
  if (!loggedIn) return false;
  return (scene == Scene::Room && isRpgRoom()) || (scene == Scene::Lobby && rpgChannel) ||
         (scene == Scene::Shop && shopRpgMode);
}

int64_t intOr(const json& v, int64_t def) {
  if (v.is_number_integer()) return jsonnum::numI64(v, 0);
  if (v.is_number_float()) return jsonnum::numI64(v, def);
  return def;
}

void leftButtons() {
  // The menu button; it stays lit while its menu is open.
  const char* menu = gfx.frames("V/GlobalUI/BtMenuCD") > 0 ? "V/GlobalUI/BtMenuCD" : "V/GlobalUI/BtMenu";
  if (sceneButton(menu, 17, 572, true, modal == Dialog::GlobalMenu || modal == Dialog::Options)) {
    openDialog(Dialog::GlobalMenu);
    in.click = false;
  }
  // Back and shop.
  if (sceneButton("V/GlobalUI/BtBack", 101, 572)) goBack();
  if (sceneButton("V/GlobalUI/BtShop", 144, 572)) openShop();
  // The lobby button leaves the room and closes any panel; never during a match.
  if (sceneButton("V/GlobalUI/BtLobby", 222, 572) && scene != Scene::Match) {
    if (room.is_object()) {
      net.send({{"t", "room_leave"}});
      room = nullptr;
      leaveToLobby = false;
    }
    closePanel();
    up.goScene(inChannel() ? Scene::Lobby : Scene::Channel);
  }
}

void rankingsTab(bool eventArea) {
  const int m = eventArea ? 378 : 422;
  const SDL_Rect T{m - 64, 572, 128, 23};
  const bool hovered = mouseIn(T) && !overlayOpen;
  // The tab, with an additive glow while the rankings are open or hovered.
  drawNineSlice("tabon", T);
  if (panel == Panel::Rankings || hovered) {
    for (const SDL_Rect& glow : {SDL_Rect{m - 62, 572, 124, 23}, SDL_Rect{m - 64, 574, 2, 19},
                                 SDL_Rect{m + 62, 574, 2, 19}})
      gfx.fillAdded(glow, {60, 50, 20, 255});
  }
  drawShine({m - 60, 574, 120, 19}, hovered ? 1400 : 5000, hovered ? 120 : 70, 0);
  // Without the icon the label takes the whole tab.
  int w = 0, h = 0;
  if (SDL_Texture* icon = embeddedTexture("r1")) {
    SDL_QueryTexture(icon, nullptr, nullptr, &w, &h);
    SDL_Rect dst{m - 58, 571 + (23 - h) / 2, w, h};
    gfx.copy(icon, nullptr, dst);
  }
  static const std::string kRankLabel = "BẢNG XẾP HẠNG";
  gfx.text(kRankLabel, m - 58 + w + (116 - w) / 2, 576, 11, {78, 40, 0, 255},
           true, 1, 114 - w, false);
  // A click toggles the rankings panel.
  if (hovered) hoverRect = T;
  if (!hovered || !in.click) return;
  uiSound(1);
  clickTaken = true;
  if (panel == Panel::Rankings) {
    closePanel();
    return;
  }
  openPanel(Panel::Rankings);
  rankBoard.openedAt = nowTicks();
  rankBoard.profileFromBoard = false;
  bxhFetch();
}

// The event menu's two games; true when one was opened.
bool eventMenu() {
  static const int kBackFrames[6][2] = {{1, 508}, {1, 528}, {1, 548}, {2, 549}, {0, 508}, {3, 549}};
  for (const auto& f : kBackFrames) gfx.drawPivot("V/GlobalUI/MenuDlg_MMarbleBack", f[0], 465, f[1]);
  if (spriteButton("V/GlobalUI/BtBasket", 469, 513, true, eventTab == 0)) {
    openEventGame(0);
    return true;
  }
  if (mouseIn({469, 513, 80, 22})) eventMsg = "ĐẬP TRỨNG — Giỏ trứng + Búa";
  if (spriteButton("V/GlobalUI/BtGachapon", 469, 541, true, eventTab == 3)) {
    openEventGame(3);
    return true;
  }
  if (mouseIn({469, 541, 80, 22})) eventMsg = "VARUZIZE — Phiếu VaruZize";
  drawTooltip();
  return false;
}

// The event button and its menu; true when a game was opened this frame.
bool eventArea() {
  const int idx = std::clamp(eventTab, 0, 3);
  // The menu opens when the pointer reaches the button and closes when it leaves both.
  const bool overButton = mouseIn(kEventButton);
  if (overButton && scene != Scene::Room && !overlayOpen) eventMenuOpen = true;
  if (eventMenuOpen && (scene == Scene::Room || overlayOpen || (!overButton && !mouseIn(kEventMenuBox))))
    eventMenuOpen = false;
  // The button opens the current event's game; the room keeps it disabled.
  if (spriteButton(EVENT_BUTTONS[idx], 469, 574, scene != Scene::Room) && scene != Scene::Room && !overlayOpen) {
    openEventGame(idx);
    return true;
  }
  // Its animation plays while the pointer is elsewhere.
  if (idx != 3 && !overButton) gfx.drawPivot(EVENT_BUTTON_ANIMS[idx], static_cast<int>((nowTicks() / 120) % 6), 469, 574);
  // The open menu may open a game too.
  return eventMenuOpen && eventMenu();
}

void eggBasketArrival() {
  if (!loggedIn || !jsonnum::at(PROF, "inventory").is_object()) return;
  const int64_t n = intOr(jsonnum::at(jsonnum::at(PROF, "inventory"), "item:eggbasket"), 0);
  if (eggBasket.seenBaskets >= 0 && n > eggBasket.seenBaskets && modal != Dialog::EggBasket)
    showNotice("Bạn nhận được Giỏ trứng! Bấm ĐẬP TRỨNG ở thanh dưới để mở.");
  eggBasket.seenBaskets = static_cast<int32_t>(n);
}

void giftAskPending() {
  if (myName.empty() || myName == giftAskedFor) return;
  giftAskedFor = myName;
  apiRequest("GET", "/api/gifts", nullptr, [](const json& reply) {
    const json& gifts = jsonnum::at(reply, "gifts");
    if (gifts.is_array())
      for (const json& g : gifts) pendingGifts.push_back(g);
  });
}

void noteAskUnread() {
  if (myName.empty() || myName == notes.noteAskedFor) return;
  notes.noteAskedFor = myName;
  apiRequest("POST", "/api/notes", {{"op", "list"}}, [](const json& reply) {
    if (reply.is_object() && reply.contains("error")) return;
    onNotes(reply);
  });
}

void sessionDuties() {
  if (!loggedIn || !inChannel()) return;
  giftAskPending();
  noteAskUnread();
  if (!pendingGifts.empty() && modal == Dialog::None &&
      (scene == Scene::Lobby || scene == Scene::Room || scene == Scene::Shop))
    openDialog(Dialog::PresentReceived);
}

void questButton() {
  // Quests: the adventure's own in an adventure room, else the daily ones.
  if (sceneButton("V/GlobalUI/BtQuest", 551, 572)) {
    if (rpgContext())
      rqqEnter(0);
    else
      openQuests();
  }
  // The "Mới" badge counts daily quests not yet seen nor claimed.
  const json& daily = jsonnum::at(quests.data, "daily");
  if (daily.is_array()) {
    questSeenLoad();
    int fresh = 0;
    for (const json& q : daily) {
      const json& claimed = jsonnum::at(q, "claimed");
      if (claimed.is_boolean() && claimed.get<bool>()) continue;
      if (!questSeen.count(jsonnum::str(q, "id", ""))) ++fresh;
    }
    if (fresh > 0) {
      gfx.round({556, 557, 27, 12}, 4, {30, 160, 60, 255});
      gfx.rect({556, 557, 27, 12}, {200, 255, 200, 255});
      gfx.text("Mới", 569, 556, 9, kWhite, true, 1);
    }
  }
  // The red badge counts rewards ready to claim.
  if (dailyClaimable != 0) {
    gfx.round({599, 563, 18, 16}, 8, kBadgeRed);
    gfx.text(std::to_string(dailyClaimable), 608, 563, 10, kWhite, true, 1);
  }
  // My items: the adventure's bag in an adventure room, else the player's own.
  if (sceneButton("V/GlobalUI/BtMyitem", 627, 572)) {
    if (rpgContext())
      rqqEnter(1);
    else
      openMyInfo(1);
  }
}

void messengerButton() {
  const char* sheet = "V/GlobalUI/BtMessenger";
  SDL_Rect hot{706, 572, 0, 0};
  if (Sheet* s = gfx.sheet(sheet); s && !s->frames.empty()) {
    hot.w = s->frames[0].r - s->frames[0].l;
    hot.h = s->frames[0].b - s->frames[0].t;
  }
  const bool active = loggedIn && inChannel() && (scene == Scene::Lobby || scene == Scene::Room);
  if (!active) {
    gfx.drawPivot(sheet, gfx.frames(sheet) >= 3 ? 2 : 0, 706, 572);
    return;
  }
  const bool hovered = mouseIn(hot) && !overlayOpen;
  const int frame = friendDlg.open ? 3 : hovered && in.leftHeld ? 1 : hovered ? 3 : 0;
  gfx.drawPivot(sheet, frame, 706, 572);
  if (hovered) gfx.text("Tin nhắn · bạn bè", 722, 552, 10, {255, 225, 138, 255}, true, 1, 0, true);
  if (notes.unread > 0) {
    gfx.round({728, 566, 14, 13}, 6, kBadgeRed);
    gfx.text(std::to_string(std::min(notes.unread, 99)), 735, 566, 9, kWhite, true, 1);
  }
  if (hovered && in.click) {
    uiSound(1);
    clickTaken = true;
    openMessenger();
  }
}

void exitButton() {
  if (sceneButton("V/GlobalUI/BtExit", 749, 572)) {
    const json& on = jsonnum::at(careGame.state, "on");
    if (careGame.state.is_object() && on.is_boolean() && on.get<bool>() && loggedIn) {
      // The pet-care event asks first; its answer comes back as careExitOk.
      openDialog(Dialog::EventGame);
      eventGame = 2;
      carePhase = 2;
      careGame.rewards = nullptr;
      in.click = false;
    } else {
      logout();
    }
  }
  if (careExitOk) {
    careExitOk = false;
    logout();
  }
}

}  // namespace

void drawGlobalBar() {
  gfx.drawPivot("V/GlobalUI/Dlg_Back", 0, 0, 566, 255);
  leftButtons();  // menu, back, shop and lobby
  const bool area = eventAreaExists();
  rankingsTab(area);
  if (!area)  // no event running: its menu closes
    eventMenuOpen = false;
  else if (!eventArea())
    eggBasketArrival();
  sessionDuties();     // gifts and notes waiting since login
  questButton();       // with its badges and the items button
  messengerButton();
  exitButton();
}

void logout() {
  in.click = false;
  uiSound(1);
  if (scene == Scene::Room && room.is_object()) net.send({{"t", "room_leave"}});
  // The saved session is emptied, not deleted: the file stays the player's.
  up.endSession();
}
