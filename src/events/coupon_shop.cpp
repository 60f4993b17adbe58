// Dialog::CouponShop, the coupon shop: the coupons won at the egg basket or VaruZize
// buy special items, for oneself or as a gift, through the shop's buy
// popup; closing returns to the dialog that opened it.
#include <SDL2/SDL.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "events/event_json.h"
#include "events/event_ui.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"

bool couponFromBing = false;

namespace {

constexpr int kPerPage = 8;
constexpr int kCells[kPerPage][2] = {{29, 99}, {258, 99}, {29, 179}, {258, 179},
                                     {29, 273}, {258, 273}, {29, 353}, {258, 353}};
constexpr Color kNameInk{255, 236, 160, 255};
constexpr Color kPriceInk{207, 228, 255, 255};

Dialog backModal() { return couponFromBing ? Dialog::Lottery : Dialog::EggBasket; }

int64_t balanceOf() {
  return eggBasket.cshop.is_object() ? jsonnum::atI64(eggBasket.cshop, "coupons", 0) : 0;
}

// A successful exchange or gift: the new list and balance.
void takeShop(const json& reply) {
  eggBasket.cshop = jsonnum::at(reply, "cshop");
  eggBasket.coupons = jsonnum::atI(eggBasket.cshop, "coupons", 0);
}

std::function<void()> buyCallback(const std::string& id, const std::string& name) {
  return [id, name] {
    apiRequest("POST", "/api/basket", {{"op", "cbuy"}, {"itemId", id}}, [name](const json& reply) {
      if (reply.is_object() && reply.contains("error")) {
        showNotice(errText(jsonnum::str(reply, "error", "")));
        return;
      }
      takeShop(reply);
      showNotice("Đã đổi: " + name + " — xem trong túi đồ.");
    });
  };
}

std::function<void(const std::string&, const std::string&)> giftCallback(const std::string& id,
                                                                         const std::string& name) {
  return [id, name](const std::string& to, const std::string& note) {
    apiRequest("POST", "/api/basket", {{"op", "cgift"}, {"itemId", id}, {"to", to}, {"msg", note}},
               [name, to](const json& reply) {
                 if (reply.is_object() && reply.contains("error")) {
                   showNotice(errText(jsonnum::str(reply, "error", "")));
                   return;
                 }
                 takeShop(reply);
                 showNotice("Đã tặng \"" + name + "\" cho " + to + "!");
               });
  };
}

bool triedOn(const json& item) {
  return SHOPS.sel.is_object() && jsonnum::str(SHOPS.sel, "id", "") == jsonnum::str(item, "id", "");
}

// One cell; true when its buy button handed the item to the popup.
bool cell(const json& item, int i, bool front, int64_t balance) {
  const int x = kCells[i][0], y = kCells[i][1];
  const bool hot = triedOn(item) || mouseIn({x + 37, y + 51, 229, 84});
  gfx.drawPivot(front && i < 4 ? "V/Shop/S_BtItemSlot04" : "V/Shop/S_BtItemSlot03", hot ? 3 : 0,
                static_cast<float>(x + 37), static_cast<float>(y + 51));
  if (in.click && mouseIn({x + 37, y + 51, 165, 84})) {
    uiSound(1);
    clickTaken = true;
    // The preview wears this one item alone.
    resetTryOn();
    addTryOn(SHOPS.tried, item);
    SHOPS.sel = item;
  }
  drawItemIcon(item, {x + 45, y + 57, 62, 70});
  gfx.text(jsonnum::str(item, "name", ""), x + 119, y + 64, 11, kNameInk, true, 0, 140, true);
  const int64_t price = jsonnum::atI64(item, "cprice", 0);
  gfx.text("Phiếu " + std::to_string(jsonnum::atI(item, "cprice", 0)), x + 119, y + 86, 11, kPriceInk);
  if (jsonnum::flag(item, "owned", false)) {
    gfx.text("Đã có", x + 229, y + 105, 10, {120, 120, 120, 255}, true, 1);
    return false;
  }
  const bool can = balance >= price;
  if (!spriteButton("V/Shop/S_BtBuy", x + 209, y + 103, can) || !can) return false;
  const std::string id = jsonnum::str(item, "id", ""), name = jsonnum::str(item, "name", "");
  openItemPopup(item, "Phiếu", price, balance, Dialog::CouponShop, buyCallback(id, name), giftCallback(id, name));
  return true;
}

// At most five page numbers, centred on the current page where they can be.
void pageNumbers(int page, int pages) {
  const int n = std::min(pages, 5);
  const int first = std::max(0, std::min(page - 2, pages - 5));
  for (int j = 0; j < n; ++j) {
    const bool current = first + j == page;
    gfx.text(std::to_string(first + j + 1), 225 + 34 * j, 497, 12, current ? Color{255, 220, 60, 255} : kWhite, true,
             1, 0, true);
    if (in.click && mouseIn({211 + 34 * j, 496, 30, 18})) {
      uiSound(1);
      clickTaken = true;
      eggBasket.cshopPage = first + j;
    }
  }
}

}  // namespace

std::vector<std::pair<int, int>> couponCountLayout(int64_t value) {
  const std::string digits = std::to_string(std::max<int64_t>(value, 0));
  std::vector<std::pair<int, int>> out;
  int x = 663;
  const int n = static_cast<int>(digits.size());
  for (int k = 0; k < n; ++k) {
    if (k > 0) {
      if (k % 3 == 0) {
        x -= 6;
        out.emplace_back(10, x + 10);
      }
      x -= 16;
    }
    out.emplace_back(digits[static_cast<size_t>(n - 1 - k)] - '0', x);
  }
  return out;
}

void couponShopOpen() {
  openDialog(Dialog::CouponShop);
  eggBasket.cshopPage = 0;
  eggBasket.cshop = nullptr;
  resetTryOn();
  SHOPS.bare = false;
  apiRequest("POST", "/api/basket", {{"op", "cshop"}}, [](const json& reply) {
    if (reply.is_object() && reply.contains("error")) {
      showNotice(errText(jsonnum::str(reply, "error", "")));
      openDialog(backModal());
      return;
    }
    eggBasket.cshop = jsonnum::at(reply, "cshop");
  });
}

void couponShopDraw() {
  // The shop does not stay open over a room or a match.
  if (scene == Scene::Room || scene == Scene::Match) {
    closeDialog();
    setFocus(nullptr);
    return;
  }
  // Dim the screen behind the dialog and say what the coupons are for.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 90});
  gfx.drawPivot("V/Shop/S_DlgCouponShop", 0, 37, 51);
  gfx.text("Dùng phiếu thưởng nhận khi Đập trứng để đổi đồ đặc biệt.", 70, 118, 12, {149, 243, 255, 255}, true, 0,
           460, true);
  // The items and the page, kept within the pages there are.
  const json& list = jsonnum::at(eggBasket.cshop, "items");
  const json items = list.is_array() ? list : json::array();
  const int64_t balance = balanceOf();
  const int count = static_cast<int>(std::min<size_t>(items.size(), std::numeric_limits<int>::max() / 2));
  const int pages = std::max(1, (count + kPerPage - 1) / kPerPage);
  int& page = eggBasket.cshopPage;
  page = std::clamp(page, 0, pages - 1);
  // The first page has a background of its own.
  if (page == 0) gfx.drawPivot("V/Shop/S_DlgCouponShopFrontBg", 0, 57, 141);
  // The cells; a purchase started in one ends the frame.
  for (int i = 0; i < kPerPage; ++i) {
    const int idx = page * kPerPage + i;
    if (idx >= count) break;
    if (cell(items[static_cast<size_t>(idx)], i, page == 0, balance)) return;
  }
  // The page arrows.
  if (spriteButton("V/Shop/S_BtScrLeft", 169, 494, page > 0) && page > 0) --page;
  if (spriteButton("V/Shop/S_BtScrRight", 393, 494, page < pages - 1) && page < pages - 1) ++page;
  pageNumbers(page, pages);
  // The try-on figure.
  gfx.drawCharThumb(tryOnChar(), tryOnLook(), {595, 219, 96, 98}, 1.5f, false);
  // Undo what was tried on, or show the figure bare.
  if (spriteButton("V/Shop/S_BtUndo", 593, 324)) {
    resetTryOn();
    SHOPS.bare = false;
  }
  if (spriteButton("V/Shop/S_BtHide", 593, 348, true, SHOPS.bare)) SHOPS.bare = !SHOPS.bare;
  // The coupons left, in the shop's own digits.
  for (const auto& [frame, x] : couponCountLayout(std::clamp<int64_t>(balance, 0, 999999)))
    gfx.drawPivot("V/Shop/S_CouponCount", frame, static_cast<float>(x), 440);
  // Leaving goes back to the dialog that opened the shop, with the balance as it is now.
  if (spriteButton("V/MyInfo/MP_BtExit", 574, 497) || in.escape) {
    in.escape = false;
    openDialog(backModal());
    eggBasket.coupons = static_cast<int32_t>(std::clamp<int64_t>(balance, std::numeric_limits<int32_t>::min(),
                                                                  std::numeric_limits<int32_t>::max()));
  }
}
