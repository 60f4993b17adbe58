// Turning a catalogue item into a purchase or an equip action: the action
// area of a grid cell, the one-step purchase, the purchase dialog's opener,
// the quantity dialog of stackable goods and the adventure purchase.
#include <SDL2/SDL.h>

#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/item_json.h"
#include "shop/shop.h"

json shopPending, giftPending;
int32_t buyQty = 1;
int payXu = 0;

// The quantity box and the item it last showed.
TextField qtyField;
std::string qtyLastId;

namespace {

const char* const kLoginToBuy = "Hãy đăng nhập để mua đồ.";
const Color kPriceGold{255, 225, 138, 255}, kShortRed{255, 138, 138, 255};

int64_t num(const json& item, const char* key) { return mread::numI64(jsonnum::at(item, key), 0); }
// Whether the item is a pet's goods: the catalogue sends "petuse" as a
// number or as a bool.
bool petUse(const json& item) {
  const json& v = jsonnum::at(item, "petuse");
  return v.is_boolean() ? v.get<bool>() : num(item, "petuse") != 0;
}

// A product that saturates instead of overflowing: a total no balance can reach.
int64_t times(int64_t a, int64_t b) {
  int64_t out = 0;
  return __builtin_mul_overflow(a, b, &out) ? INT64_MAX : out;
}

// The currency a newly shown item starts with.
int firstPayXu(const json& item) {
  if (num(item, "xuonly") != 0) return 1;
  if (num(item, "price") > 0) return 0;
  return num(item, "xprice") > 0 ? 1 : 0;
}

void badge(int bx, int y, Color c, const std::string& text) {
  gfx.round({bx, y, 64, 21}, 6, c);
  gfx.text(text, bx + 32, y + 3, 11, kWhite, true, 1, 0, true);
}

void openQtyFor(const json& item) {
  if (!loggedIn) {
    showNotice(kLoginToBuy);
    return;
  }
  shopPending = item;
  buyQty = 1;
  in.click = false;
}

bool premAsCard(const json& item) {
  return itemHasStr(item, "prem") && mread::numI64(jsonnum::at(PROF, "premUse"), 0) == 1;
}

void refreshProfile() { apiRequest("GET", "/api/profile", nullptr, {}); }


void dropQtyFocus() {
  if (focusField != &qtyField) return;
  setFocus(nullptr);
}

}  // namespace

bool buyButton(int x, int y, int count) {
  const bool clicked = sceneButton("V/Shop/S_BtBuy", x + 21, y);
  if (count != 0) gfx.text("có " + std::to_string(count), x + 18, y + 4, 10, kPriceGold, true, 2, 0, true);
  return clicked;
}

void shopBtn(const json& item, SDL_Rect box) {
  const int bx = box.x + box.w - 64, y = box.y;
  // An adventure item is bought by quantity, with the count held.
  if (item.is_object() && item.contains("rpgsn")) {
    if (buyButton(bx, y, static_cast<int>(std::clamp<int64_t>(rqItemCount(num(item, "rpgsn")), INT32_MIN, INT32_MAX))))
      openQtyFor(item);
    return;
  }
  // Whether the item is worn, in its slot or as the character.
  const bool avatarFamily =
      itemHasStr(item, "av") || itemHasStr(item, "slotdeco") || itemHasStr(item, "pet") || itemHasStr(item, "blur");
  const json& eqv = jsonnum::at(PROF, "equipped");
  const json eq = eqv.is_object() ? eqv : json::object();
  const std::string slot = itemSlotOf(item), id = itemStr(item, "id");
  const bool worn = slot == "character" ? normCharId(jsonnum::str(eq, "character", "C00")) == normCharId(id)
                                        : !id.empty() && jsonnum::str(eq, slot, "") == id;
  // A worn avatar part can be taken off here.
  if (worn && avatarFamily) {
    if (textButton({bx, y, 64, 21}, "CỞI", 0, 12, true, false))
      doEquip(slot, nullptr, [] { showNotice("Đã cởi."); });
    return;
  }
  // Anything else worn is only marked.
  if (worn) {
    badge(bx, y, {47, 191, 106, 255}, "Đang mặc");
    return;
  }
  // A couple ring.
  if (jsonnum::at(item, "cgrade").is_number()) {
    const json& couple = jsonnum::at(PROF, "couple");
    int64_t myGrade = 0;
    if (couple.is_object()) {
      const bool partner = !jsonnum::str(couple, "partner", "").empty();
      myGrade = partner && num(couple, "grade") >= 1 ? num(couple, "grade") : num(couple, "ring");
    }
    if (myGrade == num(item, "cgrade")) {
      badge(bx, y, {47, 191, 106, 255}, "Đang đeo");
    } else if (sceneButton("V/Shop/S_BtBuy", bx + 21, y)) {
      if (!loggedIn)
        showNotice(kLoginToBuy);
      else if (num(item, "xprice") > 0)
        openPurchaseDialog(item);
      else
        doBuyNow(item, 0);
    }
    return;
  }
  // Stackable goods.
  if (itemHasStr(item, "use") || itemHasStr(item, "cons") || itemHasStr(item, "prem") ||
      jsonnum::at(item, "bag").is_number() || petUse(item)) {
    int64_t count = 0;
    const json& inv = jsonnum::at(PROF, "inventory");
    if (inv.is_object()) {
      count = mread::numI64(jsonnum::at(inv, id.c_str()), 0);
      if (itemHasStr(item, "cons"))
        count = jsonnum::addSat(count, mread::numI64(jsonnum::at(inv, ("consumable:" + itemStr(item, "cons")).c_str()), 0));
    }
    if (buyButton(bx, y, static_cast<int>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX)))) openQtyFor(item);
    return;
  }
  const bool owned = ownsItem(item);
  // Ladder lock.
  if (jsonnum::at(item, "lgmin").is_number() && !owned) {
    const int64_t g = mread::numI64(jsonnum::at(myLadder(), "g"), 101);
    const int64_t lgmin = num(item, "lgmin");
    if (g < 1 || g > 10 || g < lgmin) {
      badge(bx, y, {118, 124, 140, 255}, "Cần Siêu cấp " + std::to_string(lgmin));
      return;
    }
  }
  // An emote owned needs nothing more.
  if (owned && itemHasStr(item, "emote")) {
    badge(bx, y, {47, 191, 106, 255}, "Đã có");
    return;
  }
  // Anything else owned can be put on, on its own character when it needs one.
  if (owned) {
    if (textButton({bx, y, 64, 21}, "MẶC", 0, 12, true, false)) {
      const std::string ch = itemStr(item, "char");
      std::function<void()> onPutOn;
      if (avatarFamily && ch != avBaseCid(myCharId()))
        onPutOn = [ch] {
          showNotice("Đã mặc cho " + charNameOf(ch) + ". Đổi sang nhân vật này để thấy trong trận.");
        };
      doEquip(slot, jsonnum::at(item, "id"), onPutOn);
    }
    return;
  }
  // Not owned: buy.
  if (buyButton(bx, y, 0)) openPurchaseDialog(item);
}

void openPurchaseDialog(const json& item) {
  if (!loggedIn) {
    showNotice(kLoginToBuy);
    return;
  }
  giftPending = item;
  in.click = false;
  payXu = firstPayXu(item);
}

void doBuyNow(const json& item, int xu) {
  // A guest cannot buy.
  if (!loggedIn) {
    showNotice(kLoginToBuy);
    return;
  }
  // What kind of goods, for the message after the purchase.
  const bool isCard =
      itemHasStr(item, "cons") || itemHasStr(item, "use") || itemHasStr(item, "prem") || petUse(item);
  const json& bag = jsonnum::at(item, "bag");
  const bool isBag = bag.is_number() || bag == true;
  const bool isRing = jsonnum::at(item, "cgrade").is_number();
  const bool asCard = premAsCard(item);
  // The request, paid in coins when asked.
  json body = {{"itemId", jsonnum::at(item, "id")}};
  if (xu != 0) body["cur"] = 1;
  // An error is told; a purchase says where to find what was bought.
  apiRequest("POST", "/api/shop/buy", body, [=](const json& reply) {
    if (jsonnum::at(reply, "ok") != true) {
      showNotice(errText(jsonnum::str(reply, "error", "")));
      return;
    }
    if (asCard)
      showNotice("Đã mua! Thẻ vào Túi đồ (Cá nhân > Vật phẩm > Thẻ), bấm DÙNG để kích hoạt.");
    else if (isBag)
      showNotice("Đã mở thêm 1 khối 4 ô vật phẩm ở Cá nhân > Vật phẩm > Trang bị.");
    else if (isRing)
      showNotice("Đã có nhẫn đôi! Cầu hôn ở Cá nhân > Thông tin > Kết đôi.");
    else if (isCard)
      showNotice("Đã mua! Xem ở Cá nhân > Vật phẩm.");
    else
      showNotice("Đã mua! Bấm MẶC để mặc ngay.");
    refreshProfile();
  });
}

QtyValues qtyValuesOf(const json& item) {
  QtyValues v;
  v.adventure = item.is_object() && item.contains("rpgsn");
  const int64_t xprice = num(item, "xprice"), price = num(item, "price");
  const bool forced = num(item, "xuonly") != 0 || price <= 0;
  v.useXu = xprice > 0 && (forced || payXu == 1);
  if (xprice > 0 && forced) payXu = 1;
  if (xprice <= 0) payXu = 0;
  v.showToggle = xprice > 0 && num(item, "xuonly") == 0 && price > 0;
  v.unitName = v.useXu ? " Xu" : " vàng";
  v.unitPrice = v.useXu ? xprice : price;
  v.balance = PROF.is_object() ? mread::numI64(jsonnum::at(PROF, v.useXu ? "cash" : "coins"), 0) : 0;
  v.maxQty = v.unitPrice <= 0 ? 999 : static_cast<int32_t>(std::max<int64_t>(1, std::min<int64_t>(999, v.balance / v.unitPrice)));
  v.total = times(buyQty, v.unitPrice);
  v.canBuy = v.unitPrice > 0 && v.total <= v.balance;
  return v;
}

void closeQuantityDialog() { shopPending = nullptr; }

void buyQtyDialog() {
  if (!shopPending.is_object()) {
    dropQtyFocus();
    return;
  }
  const json item = shopPending;
  qtyField.maxLen = 3;
  qtyField.alnumOnly = true;
  // A new item starts from its own way of paying.
  const std::string id = itemStr(item, "id");
  if (id != qtyLastId) {
    qtyLastId = id;
    payXu = firstPayXu(item);
  }
  const QtyValues v = qtyValuesOf(item);
  const int32_t qtyBefore = buyQty;
  // Dim the screen, and the dialog with the item and its unit price.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice_Ret", 0, 239, 173);
  const SDL_Rect icon{271, 251, 40, 40};
  if (v.adventure)
    drawSpriteFit(itemStr(item, "icon"), icon, 255);
  else
    drawItemIcon(item, icon);
  gfx.text(itemStr(item, "name"), 319, 253, 12, kWhite, true, 0, 180, true);
  gfx.text("Đơn giá " + fmtThousands(v.unitPrice) + v.unitName, 319, 273, 11, {159, 196, 240, 255}, false, 0, 180, true);
  // Gold or coins, when both are possible.
  if (v.showToggle) {
    if (textButton({435, 249, 50, 18}, "Vàng", v.useXu ? 0 : 6, 10, true, true)) payXu = 0;
    if (textButton({435, 270, 50, 18}, "Xu", v.useXu ? 6 : 0, 10, true, true)) payXu = 1;
  }
  // Fewer, one or ten at a time.
  if (textButton({291, 301, 26, 22}, "-", 0, 13, buyQty >= 2, true)) buyQty -= 1;
  if (textButton({321, 301, 32, 22}, "-10", 0, 10, buyQty >= 2, true)) buyQty = buyQty >= 12 ? buyQty - 10 : 1;
  // The quantity as typed, kept within what can be paid; more, one or ten at a time.
  if (focusField != &qtyField && qtyField.text != std::to_string(buyQty)) qtyField.text = std::to_string(buyQty);
  textInputBox(qtyField, {357, 301, 60, 22}, "1", true, {230, 244, 255, 255}, {10, 45, 87, 255});
  std::erase_if(qtyField.text, [](char c) { return c < '0' || c > '9'; });
  if (!qtyField.text.empty()) {
    const long typed = std::strtol(qtyField.text.c_str(), nullptr, 10);
    buyQty = static_cast<int32_t>(std::clamp<long>(typed, 1, v.maxQty));
    if (focusField == &qtyField && typed > v.maxQty) qtyField.text = std::to_string(v.maxQty);
  }
  if (textButton({421, 301, 32, 22}, "+10", 0, 10, buyQty < v.maxQty, true)) buyQty = std::min(buyQty + 10, v.maxQty);
  if (textButton({457, 301, 26, 22}, "+", 0, 13, buyQty < v.maxQty, true)) buyQty += 1;
  // The wheel steps the quantity too; the field follows while it is focused.
  if (in.wheel != 0) buyQty = std::clamp(buyQty + (in.wheel > 0 ? 1 : -1), 1, v.maxQty);
  if (buyQty != qtyBefore && focusField == &qtyField) qtyField.text = std::to_string(buyQty);
  // The total of this frame's quantity.
  const int64_t total = times(buyQty, v.unitPrice);
  const bool canBuy = v.unitPrice > 0 && total <= v.balance;
  gfx.text("Tổng: " + fmtThousands(total) + v.unitName, 387, 335, 12, canBuy ? kPriceGold : kShortRed, true, 1, 0,
           true);
  // Coin goods can be sent as a gift instead.
  if (num(item, "xprice") > 0 && !v.adventure && textButton({461, 331, 46, 20}, "Tặng", v.useXu ? 6 : 0, 10, true, true)) {
    const std::string reason = giftBlockReason();
    if (!v.useXu) {
      showNotice("Chọn trả bằng Xu để tặng — đồ mua bằng vàng không tặng được.");
    } else if (!reason.empty()) {
      showNotice(reason);
    } else if (canBuy) {
      shopGiftOpen(item, buyQty, total);
      shopPending = nullptr;
      in.click = false;
      dropQtyFocus();
    } else {
      showNotice("Không đủ Xu.");
    }
  }
  // OK or Enter buys the quantity when it can be paid.
  if (shopPending.is_object()) {
    const bool ok = spriteButton("V/Etc/BtOk", 290, 380, canBuy);
    if ((ok || in.enter) && canBuy) {
      if (v.adventure) {
        rqShopBuy(item, buyQty, v.useXu ? 1 : 0);
        in.enter = false;
      } else {
        json body = {{"itemId", jsonnum::at(item, "id")}, {"qty", buyQty}};
        if (v.useXu) body["cur"] = 1;
        const std::string name = itemStr(item, "name");
        const int32_t qty = buyQty;
        const bool asCard = premAsCard(item);
        apiRequest("POST", "/api/shop/buy", body, [name, qty, asCard](const json& reply) {
          if (jsonnum::at(reply, "ok") == true)
            showNotice("Đã mua " + std::to_string(qty) + " " + name +
                       (asCard ? "! Thẻ vào Túi đồ, bấm DÙNG để kích hoạt." : "! Xem ở Cá nhân > Vật phẩm."));
          else
            showNotice(errText(jsonnum::str(reply, "error", "")));
          refreshProfile();
          myLoad();
        });
      }
      shopPending = nullptr;
      in.click = false;
      dropQtyFocus();
    }
  }
  // Cancel or Esc.
  if (shopPending.is_object() && (spriteButton("V/Etc/BtCancel", 406, 380) || in.escape)) {
    shopPending = nullptr;
    in.click = false;
    in.escape = false;
  }
  // A closed dialog leaves no field focused.
  if (!shopPending.is_object()) dropQtyFocus();
}

void rqShopBuy(const json& item, int qty, int cur) {
  // The item, its unit price as shown, and the currency.
  const int64_t sn = num(item, "rpgsn");
  const std::string name = itemStr(item, "name");
  const int64_t unit = num(item, cur == 1 ? "xprice" : "price");
  const std::string unitName = cur == 1 ? " Xu" : " vàng";
  // The price check must not wait behind, or be dropped for, another request.
  const bool busy = rqState.busy;
  rqState.busy = false;
  rqOp({{"op", "cat"}}, [=](const json&) {
    // The catalogue as it is now: the item's price and whether it is still sold.
    rpgCatReady = true;
    rpgCatAskedAt = nowTicks();
    const uint32_t id = static_cast<uint32_t>(std::clamp<int64_t>(sn, 0, UINT32_MAX));
    const json fresh = rpgShopItem(id);
    const int64_t newUnit = num(fresh, cur == 1 ? "xprice" : "price");
    const json& sell = jsonnum::at(jsonnum::at(jsonnum::at(rqState.cat, "items"), std::to_string(sn).c_str()), "sell");
    // Bought only at the price the player saw; a changed price is told instead.
    if (sell == true && newUnit > 0) {
      if (newUnit == unit) {
        rqOp({{"op", "buy"}, {"sn", id}, {"n", qty}, {"cur", cur}}, [=](const json&) {
          // A purchase made.
          showNotice("Đã mua " + std::to_string(qty) + " " + name + "! Xem ở Cá nhân Phiêu lưu › Vật phẩm.");
          gfx.play("Bt_c_Success");
          if (loggedIn) refreshProfile();
        });
      } else {
        showNotice("Giá " + name + " vừa đổi: " + fmtThousands(unit) + unitName + " → " + fmtThousands(newUnit) +
                   unitName + ". Xem lại giá rồi bấm MUA lại.");
      }
      return;
    }
    // No longer sold for that currency.
    showNotice(name + " vừa ngừng bán" + (cur == 1 ? " bằng Xu" : " bằng vàng") + " — danh sách đã tải lại.");
  });
  if (busy) rqState.busy = true;
}
