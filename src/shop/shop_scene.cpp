// The shop scene: the frame order of its sections, the tab bar, the
// lucky-game box, the money panel, the bag button and the way out.
#include "shop/shop_scene.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/item_json.h"
#include "shop/shop.h"
#include "match/match.h"
#include "net/net.h"

const ShopTab SHOP_TABS[5] = {{"special", "ĐẶC BIỆT", "V/Shop/S_TabSpecial"},
                              {"deco", "TRANG PHỤC", "V/Shop/S_TabItem"},
                              {"character", "NHÂN VẬT", "V/Shop/S_TabChar"},
                              {"other", "ĐỒ KHÁC", "V/Shop/S_TabSet"},
                              {"slot", "TRANG TRÍ Ô", "V/Shop/S_TabSlot"}};

namespace {

const char* const kStage = "game/bg/Shop/Stage.jpg";
const char* const kTabInside = "V/Shop/S_TabChar";
// Paints over the lettering a tab's art may carry with one column of the
// plain tab inside, stretched to the tab's width.
void eraseTabLettering(int frame, int x, int w, int h) {
  Sheet* inside = gfx.sheet(kTabInside);
  if (!inside || !inside->tex || frame >= static_cast<int>(inside->frames.size())) return;
  if (w <= 6 || h <= 7) return;
  const Frame& f = inside->frames[static_cast<size_t>(frame)];
  const int k = std::max(1, inside->scale);
  const SDL_Rect src{(f.l + 3) * k, (f.t + 3) * k, k, (h - 7) * k};
  const SDL_Rect dst{x + 3, 79 - h, w - 6, h - 7};
  gfx.copy(inside->tex, &src, dst);
}

// Draws one tab at x and takes its click; returns the x of the next tab.
int drawTab(const ShopTab& tab, int x) {
  // The hit box is the same for every tab, whatever its art.
  const bool selected = SHOPS.tab == tab.key;
  const bool over = in.x >= x && in.x < x + 82 && in.y >= 40 && in.y < 76 && !overlayOpen;
  const int frame = selected ? 3 : over ? 4 : 0;
  // The art stands on the bar's line; the selected tab takes its full width.
  int next = x + 84;
  Sheet* s = gfx.sheet(tab.sheet);
  if (s && s->tex && frame < static_cast<int>(s->frames.size())) {
    const Frame& f = s->frames[static_cast<size_t>(frame)];
    const int w = f.r - f.l, h = f.b - f.t;
    gfx.drawPivot(tab.sheet, frame, static_cast<float>(x), static_cast<float>(76 - h));
    eraseTabLettering(frame, x, w, h);
    gfx.text(tab.label, x + w / 2, 76 - h + (h - 15) / 2, selected ? 13 : 11, kWhite, true, 1, w - 6, true);
    if (selected) next = x + w + 2;
  }
  // A click on another tab opens its first category from the first page, unfiltered.
  if (!over || !in.click) return next;
  uiSound(1);
  clickTaken = true;
  if (selected) return next;
  SHOPS.tab = tab.key;
  const auto rows = subTabsOf(tab.key);
  SHOPS.cat = rows.empty() ? std::string() : rows.front().first;
  SHOPS.page = 0;
  SHOPS.search.clear();
  SHOPS.searchField.text.clear();
  shopLoad();
  uiSound(1);
  return next;
}

}  // namespace

void shopTabBar() {
  int x = 2;
  for (const ShopTab& tab : SHOP_TABS) x = drawTab(tab, x);
}

void shopLuckyBox() {
  // The title, and the box's state under the pointer.
  gfx.text("TRÒ CHƠI MAY MẮN", 657, 10, 13, {255, 225, 138, 255}, true, 1, 0, true);
  const bool over = mouseIn({614, 38, 86, 104}) && !overlayOpen;
  const bool held = over && in.leftHeld;
  // The box, lit under the pointer and darker while held.
  gfx.round({614, 38, 86, 104}, 8, over ? Color{40, 150, 255, 255} : Color{6, 82, 180, 255});
  gfx.round({617, 41, 80, 98}, 6, !over ? Color{3, 52, 128, 255} : held ? Color{2, 40, 100, 255} : Color{10, 90, 200, 255});
  if (over) gfx.rect({614, 38, 86, 104}, {255, 214, 107, 255});
  // The ticket's icon, moving with the press.
  drawSpriteFit("V/Icon/ItemLottery12", {632, held ? 45 : over ? 42 : 44, 50, 64}, 255);
  // The tickets held.
  if (loggedIn) {
    const int64_t tickets = mread::numI64(jsonnum::at(jsonnum::at(PROF, "inventory"), "item:bbticket"), 0);
    if (tickets > 0) gfx.text(std::string("x").append(std::to_string(tickets)), 693, 92, 11, kWhite, true, 2, 0, true);
  }
  // The button's art, greyed for a guest.
  const char* art = "V/GlobalUI/BtGachapon";
  int frame = !loggedIn ? 2 : held ? 1 : over ? 3 : 0;
  const int frames = gfx.frames(art);
  if (frame >= frames) frame = 0;
  if (Sheet* s = gfx.sheet(art); s && !s->frames.empty()) {
    const int w = s->frames[0].r - s->frames[0].l;
    gfx.drawPivot(art, frame, static_cast<float>(614 + (86 - w) / 2), 114);
  }
  // Its tooltip.
  if (over) {
    hoverRect = {614, 38, 86, 104};
    eventMsg = "VARUZIZE — dùng Phiếu VaruZize";
  }
  // A click opens the card game, or asks a guest to log in.
  if (over && in.click) {
    uiSound(1);
    clickTaken = true;
    in.click = false;
    if (loggedIn)
      up.openEventGame(3);
    else
      showNotice("Hãy đăng nhập để chơi trò quay thưởng.");
  }
}

void shopMoneyPanel() {
  // The panel's background, cut from the stage.
  gfx.fill({631, 186, 147, 147}, {8, 124, 227, 255});
  gfx.imagePart(kStage, {540, 360, 66, 24}, {634, 188, 66, 24}, 255);
  gfx.imagePart(kStage, {613, 357, 152, 30}, {627, 210, 152, 30}, 255);
  gfx.imagePart(kStage, {540, 394, 46, 28}, {634, 242, 46, 28}, 255);
  gfx.imagePart(kStage, {613, 391, 152, 36}, {627, 268, 152, 36}, 255);
  // Gold (with its cap under the pointer) and coins, for a player logged in.
  if (!loggedIn) return;
  drawMoneyCounter(mread::numI64(jsonnum::at(PROF, "coins"), 0), false, 218);
  if (mouseIn({627, 210, 152, 30})) drawGoldCapTip(420, 186);
  drawMoneyCounter(mread::numI64(jsonnum::at(PROF, "cash"), 0), true, 276);
}

void shopBagButton() {
  if (!textButton({636, 307, 136, 24}, "KHO ĐỒ CỦA TÔI", 0, 11, true, false)) return;
  if (shopRpgMode && SHOPS.cat == "use")
    up.rqqEnter(1);
  else
    up.openMyInfo(1);
}

void shopEscape() {
  if (!in.escape || scene != Scene::Shop || overlayOpen || modal != Dialog::None || panel != Panel::None || csdOpen ||
      shopPending.is_object() || giftPending.is_object())
    return;
  in.escape = false;
  if (focusField) {
    setFocus(nullptr);
    return;
  }
  // Only the global bar's Back tells the room that the player left the shop.
  up.goScene(room.is_object() ? Scene::Room : channel.is_object() ? Scene::Lobby : Scene::Channel);
}

void sceneShop() {
  // A failed catalogue load is tried again when its time comes.
  shopRetryTick();
  gfx.imageAt(kStage, 0, 0, 800, 600, 255);
  // The title gives way to the loudspeaker line.
  if (megaQueue.empty()) gfx.text("CỬA HÀNG TAFFO", 30, 7, 14, {234, 252, 255, 255}, true, 0, 0, true);
  shopTabBar();
  // The slot tab has no search box.
  const int chipsEnd = shopChips();
  if (SHOPS.tab != "slot") shopSearchBox(chipsEnd);
  shopListArea();
  shopLookCard();
  // The lucky box, and the tooltip of whatever was hovered so far.
  shopLuckyBox();
  drawTooltip();
  shopLookModeButtons();
  shopMoneyPanel();
  shopBagButton();
  shopPreviewStep();
  shopTryOnWalk();
  shopItemTooltip();
  up.drawGlobalBar();
  // A closed quantity dialog leaves no field focused.
  if (!shopPending.is_object()) buyQtyDialog();
  // Its dialogs lie over the shop and take Escape first while open.
  shopEscape();
}

void shopDialogs() {
  // The quantity dialog over the whole shop, then the gift form over everything.
  if (shopPending.is_object()) buyQtyDialog();
  if (giftPending.is_object()) purchaseDialog();
}

void openShop() {
  // The adventure goods are sold in an adventure room or channel.
  shopRpgMode = loggedIn && ((scene == Scene::Room && isRpgRoom()) || (scene == Scene::Lobby && rpgChannel));
  // The adventure lists are asked for anew.
  rpgCatReady = false;
  rpgUseDone = false;
  rpgUseList = json::array();
  // The adventure catalogue, when it is sold here.
  if (shopRpgMode) rqShopCatReload();
  // The adventure tab left open last time may not be here now.
  if (SHOPS.tab == "rpg") {
    SHOPS.tab = "special";
    SHOPS.cat = "special";
  }
  // The room is told the player is shopping.
  if (scene == Scene::Room) net.send({{"t", "room_shop"}, {"on", true}});
  // The plaza is left as any scene change leaves it: "sq_leave" and its reset.
  if (scene != Scene::Shop) up.leaveServerScene(scene);
  scene = Scene::Shop;
  setFocus(nullptr);
  SHOPS.sel = nullptr;
  SHOPS.preview = nullptr;
  SHOPS.tried = json::array();
  // The applied search and its box go together: an old word left in the box
  // would stand over an unfiltered list.
  SHOPS.search.clear();
  SHOPS.searchField.text.clear();
  // Load the list, play the shop's music and refresh the profile.
  shopLoad();
  gfx.bgm("Menu");
  if (loggedIn) apiRequest("GET", "/api/profile", nullptr, {});
}

void openShopSearch(const std::string& text) {
  closeDialog();
  closePanel();
  openShop();
  // The search looks in the ordinary catalogue, also from an adventure channel.
  shopRpgMode = false;
  SHOPS.tab = "special";
  SHOPS.cat = "use";
  SHOPS.page = 0;
  SHOPS.searchField.text = text;
  SHOPS.search = text;
  shopLoad();
}
