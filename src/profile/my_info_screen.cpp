// The personal-info screen (Panel::MyInfo): the pet column, the stage with the
// player's card, the top tabs and the page of the chosen tab. It loads what
// it shows and closes by its exit button or Escape.
#include <algorithm>

#include "community/community.h"
#include "records/records.h"
#include "json_num.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"

std::map<std::string, const json*> myItemsById;

void rebuildItemsById() {
  myItemsById.clear();
  if (myInfo.items.is_array())
    for (const json& item : myInfo.items)
      if (item.is_object()) myItemsById[jsonnum::str(item, "id", "")] = &item;
}

uint32_t myInfoLastFrameAt = 0;
std::string myInfoLastSubTab;

namespace {

// The own card's controls: rename, birthday and the gender chips.
const OwnCardActions kOwnCard{openNickDialog, openBirthdayDialog, infoSave};

constexpr int kItemsTab = 1, kGuildTab = 2;
// Coming back after this long is a new visit: the bag's selection is dropped.
constexpr uint32_t kRevisitMs = 500;
constexpr int64_t kMaxCoins = 9999999999999;
constexpr const char* kMoneySheet = "V/Shop/S_MoneyCount";


// An item the pushed profile no longer holds has expired: reload once.
void expiryCheck() {
  if (!profileSeen || myInfo.loading) return;
  profileSeen = false;
  const json& inventory = jsonnum::at(PROF, "inventory");
  if (!inventory.is_object() || !myInfo.items.is_array()) return;
  for (const json& item : myInfo.items) {
    if (!item.is_object() || !item.contains("exp_s") || jsonnum::at(item, "cons").is_string()) continue;
    const json& count = jsonnum::at(inventory, jsonnum::str(item, "id", "").c_str());
    if (!count.is_number() || !(count.get<double>() > 0)) {
      myLoad();
      return;
    }
  }
}

// The item search button.
void searchButton() {
  const char* sheet = "V/MyInfo/MP_BtSearchItem";
  Sheet* s = gfx.sheet(sheet);
  SDL_Rect box{427, 59, 0, 0};
  if (s && !s->frames.empty()) box = {427, 59, s->frames[0].r - s->frames[0].l, s->frames[0].b - s->frames[0].t};
  const bool over = mouseIn(box);
  gfx.drawPivot(sheet, over ? (in.leftHeld ? 1 : 3) : 0, 427, 59);
  if (!over || !in.click) return;
  uiSound(1);
  clickTaken = true;
  openDialog(Dialog::FindPlayer);
  findField.text.clear();
  findField.maxLen = 16;
  setFocus(&findField);
  in.click = false;
}

// The three tabs; the guild tab asks for its page when chosen.
void topTabs() {
  static const char* const kTabs[3] = {"V/MyInfo/MP_Tab_MyInfo", "V/MyInfo/MP_Tab_MyItem", "V/MyInfo/MP_Tab_Myguild"};
  int x = 488;
  for (int i = 0; i < 3; ++i) {
    const bool current = myInfo.tab == i;
    const int width = current ? 98 : 84;
    const bool over = in.x >= x && in.x < x + 84 && in.y >= 43 && in.y < 92;
    gfx.drawPivot(kTabs[i], current ? 3 : over ? 4 : 0, x, 43);
    if (in.click && in.x >= x && in.x < x + width && in.y >= 43 && in.y < 92) {
      uiSound(1);
      clickTaken = true;
      if (!current) {
        myInfo.tab = i;
        myInfo.slotFilter.clear();
        myInfo.slotFilterKey.clear();
        if (i == kGuildTab) {
          guildInfoRequest();
          guildState.guildTab = 0;
        }
      }
    }
    x += width;
  }
}

void drawCoins() {
  static const int kX[13] = {233, 247, 257, 267, 281, 291, 301, 315, 325, 335, 349, 359, 369};
  const int64_t coins = std::clamp<int64_t>(jsonnum::numI64(jsonnum::at(PROF, "coins"), 0), 0, kMaxCoins);
  const std::string digits = std::to_string(coins);
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) gfx.drawPivot(kMoneySheet, digits[i] - '0' + 11, kX[13 - n + i], 321);
  for (auto [from, x] : {std::pair{4, 345}, {7, 311}, {10, 277}, {13, 243}})
    if (n >= from) gfx.drawPivot(kMoneySheet, 21, x, 321);
}

// The page of the first two tabs: the stage, the card and the coins.
void stageAndCard(int level, double winRate) {
  // The guild name for the card.
  const std::string guildName = jsonnum::str(PROF, "guild", "");
  // Over the open chooser the pointer is the chooser's.
  // Another tab or a long absence forgets the item tried on.
  const uint32_t now = nowTicks();
  if (myInfo.tab != kItemsTab || now - myInfoLastFrameAt > kRevisitMs) {
    bagSelItem = nullptr;
    bagSelKey.clear();
  }
  // A drag does not outlive the visit it began in.
  if (now - myInfoLastFrameAt > kRevisitMs) {
    myInfo.dragKey.clear();
    myInfo.dragFrom = -1;
    myInfo.dragArmed = false;
  }
  myInfoLastFrameAt = now;
  // The stage with the figure as tried on, and the player's card.
  const StagePreview p = stagePreview();
  myInfoDetail(myName, p.cid, p.deco, p.slots, jsonnum::at(PROF, "gmark"), level, winRate, jsonnum::str(PROF, "birthday", ""),
               jsonnum::str(PROF, "gender", ""), guildName, &kOwnCard, "__mypage");
  // The coins.
  drawCoins();
  // The cap on gold, under the pointer.
  if (loggedIn && mouseIn({225, 314, 160, 22})) drawGoldCapTip(225, 292);
  // The guild line opens the guild tab.
  if (loggedIn && in.click && mouseIn({291, 454, 101, 21})) {
    uiSound(1);
    clickTaken = true;
    myInfo.tab = kGuildTab;
    guildInfoRequest();
  }
  // The character chooser's opener, unless the chooser is open.
  if (!chooserOpen) chooserOpener();
}

// True when the screen closed.
bool exitControl() {
  const bool clicked = spriteButton("V/MyInfo/MP_BtExit", 239, 506);
  if (!clicked && !(in.escape && !chooserOpen)) return false;
  in.escape = false;
  in.click = false;
  closePanel();
  chooserOpen = false;
  return true;
}

// The items tab: its sub-tabs, the page of the chosen one, the bag and its actions.
void itemsTab() {
  if (myInfo.subTab == "item") myInfo.subTab = "deco";
  if (myInfo.subTab != myInfoLastSubTab) {
    myInfo.slotFilter.clear();
    myInfo.slotFilterKey.clear();
    bagSelKey.clear();
    bagSelItem = nullptr;
  }
  static const std::vector<std::pair<std::string, std::string>> kSubTabs = {
      {"prem", "Thẻ"}, {"deco", "Vật dụng"}, {"char", "Trang bị"}, {"emo", "Biểu cảm"}, {"slot", "Ô chứa"}};
  drawSubTabBar(kSubTabs, myInfo.subTab);
  myInfoLastSubTab = myInfo.subTab;
  // Rebuilt every frame: a version number alone would not tell the bag of
  // a new session from the old one.
  rebuildItemsById();
  if (myInfo.subTab == "deco") {
    // A locked block opened the shop: the rest of the tab waits for the
    // next time the screen is shown.
    if (!quickSlotPagePass()) return;
  } else if (myInfo.subTab == "prem") {
    premPagePass();
  } else if (myInfo.subTab == "char") {
    equipPagePass();
  } else if (myInfo.subTab == "emo") {
    drawEmotionPage(423, 129);
  } else {
    slotDecoPagePass();
  }
  bagPass();
  bagActionBarPass();
}

// The screen's frame; `exited` tells whether the exit control already ran.
void frameBody(bool& exited) {
  // The panels here lay themselves out.
  panelLayoutX = panelLayoutY = true;
  // Reload on an expired item, dim the screen and ask for the consumables.
  expiryCheck();
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 150});
  consumablesRequest();
  // The pet panel.
  const json& pets = jsonnum::at(PROF, "pets");
  // Only a missing list becomes an empty one; the panel walks any other shape.
  petPanel(14, 87, pets.is_null() ? json::array() : pets, jsonnum::str(jsonnum::at(PROF, "equipped"), "pet", ""));
  // The stage.
  gfx.drawPivot("V/MyInfo/MP_Stage", 0, 184, 15);
  // The level and win rate for the card.
  const json& stats = jsonnum::at(PROF, "stats");
  const int64_t wins = jsonnum::numI64(jsonnum::at(stats, "wins"), 0), played = jsonnum::numI64(jsonnum::at(stats, "played"), 0);
  const int level = jsonnum::numI(jsonnum::at(PROF, "level"), jsonnum::toI32(jsonnum::addSat(wins, 1)));
  const double winRate = played != 0 ? static_cast<double>(wins) * 100 / static_cast<double>(played) : 0;
  // The search button and the tabs.
  searchButton();
  topTabs();
  // The guild tab draws a page of its own and has its own way out.
  if (myInfo.tab == kGuildTab) {
    exited = true;
    guildTabPass();
    return;
  }
  stageAndCard(level, winRate);
  // The exit control; then the tab's page.
  exited = true;
  if (exitControl()) return;
  // The open chooser follows over the page in a turn of its own.
  if (myInfo.tab == kItemsTab)
    itemsTab();
  else
    infoPagePass();
}

}  // namespace

bool charChooserShown() { return panel == Panel::MyInfo && chooserOpen && myInfo.tab != kGuildTab; }

void drawMyInfo() {
  bool exited = false;
  try {
    frameBody(exited);
  } catch (const std::exception& e) {
    logCaught("myinfo", e);
    // A page that fails must not leave the player stuck on the screen.
    if (!exited) exitControl();
  }
  // The pet dialogs follow in a turn of their own, over the screen.
  petTipDraw();
}
