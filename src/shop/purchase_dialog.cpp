// The purchase dialog over the shop: the item, its price in the chosen
// currency, duration and kind, the choice between gold and Xu, whether it
// will be giftable, the balance before and after, and buy, gift, cancel.
#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "json_num.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/item_json.h"
#include "shop/shop.h"
#include "shop/shop_scene.h"

namespace {

const Color kDlgBody{220, 236, 255, 255};

int64_t balanceOf(const char* key) { return PROF.is_object() ? mread::numI64(jsonnum::at(PROF, key), 0) : 0; }

void dlgRow(const char* label, int y, const std::string& value, int valueX, Color colour) {
  gfx.text(label, 348, y, 11, kWhite, true, 1, 80, true);
  gfx.text(value, valueX, y, 11, colour, true, 0, 165, true);
}

}  // namespace

void purchaseDialog() {
  const json item = giftPending;
  // Pay in coins when only coins are taken, otherwise as chosen.
  const int64_t X = itemNum(item, "xprice"), G = itemNum(item, "price");
  const bool xuOnly = itemNum(item, "xuonly") != 0;
  bool xu = false;
  if (xuOnly)
    xu = X > 0;
  else if (X > 0)
    xu = G <= 0 || payXu != 0;
  payXu = xu ? 1 : 0;
  const bool bothPrices = X > 0 && G > 0 && !xuOnly;
  // The price, the balance and the unit of that currency.
  const int64_t P = xu ? X : G;
  const int64_t B = balanceOf(xu ? "cash" : "coins");
  const std::string unit = xu ? " Xu" : " vàng";
  // Dim the screen, then the dialog and the icon.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 110});
  gfx.drawPivot("V/Shop/S_DlgBuy", 0, 202, 124);
  drawItemIcon(item, {231, 199, 69, 69});
  // The kind, split from the description, and the duration.
  const std::string desc = itemDescOf(item);
  const size_t dash = desc.find(" - ");
  const std::string kind = dash == std::string::npos ? desc : desc.substr(0, dash);
  const std::string body = dash == std::string::npos ? desc : desc.substr(dash + 3);
  const json& days = jsonnum::at(item, "days");
  const bool timed = days.is_number() && days.get<double>() > 0;
  const std::string duration = timed ? std::to_string(mread::numI64(days, 0)) + " ngày" : "Vĩnh viễn";
  // The rows: name, price (red when it cannot be paid), duration and kind.
  dlgRow("Tên món", 198, itemStr(item, "name"), 400, kWhite);
  dlgRow("Giá", 225, fmtThousands(P) + unit, 418, B < P ? Color{255, 138, 138, 255} : Color{255, 225, 138, 255});
  dlgRow("Thời hạn", 252, duration, 400, kWhite);
  dlgRow("Loại", 279, kind, 400, kWhite);
  // Two lines of the description.
  const std::vector<std::string> lines = splitLines(body, 330, 11, false, 2);
  for (size_t i = 0; i < lines.size(); ++i)
    gfx.text(lines[i], 236, 314 + 16 * static_cast<int>(i), 11, kDlgBody, false, 0, 330, true);
  // A new choice shows at once and counts from the next frame.
  if (bothPrices) {
    if (textButton({312, 348, 84, 20}, "Trả vàng", payXu == 0 ? 6 : 0, 11, true, true)) payXu = 0;
    if (textButton({402, 348, 84, 20}, "Trả Xu", payXu == 1 ? 6 : 0, 11, true, true)) payXu = 1;
  }
  // Coin goods are unlocked and can be given; gold goods are locked.
  if (X > 0) {
    if (xu)
      gfx.text("Mua bằng Xu: món MỞ KHOÁ (tặng được khi mua để tặng)", 399, 394, 10, {140, 220, 255, 255}, false, 1,
               340, true);
    else
      gfx.text("Mua bằng vàng: món bị KHOÁ (không tặng được)", 399, 394, 10, {255, 236, 160, 255}, false, 1, 340,
               true);
  }
  // The balance now and after the purchase.
  gfx.text(std::string(xu ? "Xu hiện có: " : "Vàng hiện có: ") + fmtThousands(B) + " · sau khi mua: " +
               fmtThousands(std::max<int64_t>(jsonnum::subSat(B, P), 0)),
           399, 376, 11, kWhite, true, 1, 340, true);
  // Buy, by the button or by Enter when it can be paid.
  const bool canBuy = P > 0 && B >= P;
  const bool buyClicked = spriteButton("V/Shop/S_BtPBuy", 217, 423, canBuy);
  if (buyClicked || (canBuy && in.enter)) {
    doBuyNow(item, payXu);
    giftPending = nullptr;
    in.click = in.enter = false;
    return;
  }
  // Send as a gift, for goods paid in coins by a player allowed to give.
  const bool giftOn = xu && X > 0;
  if (spriteButton("V/Shop/S_BtPSendGift", 329, 423, giftOn)) {
    const std::string reason = giftBlockReason();
    if (!reason.empty()) {
      showNotice(reason);
    } else if (canBuy) {
      shopGiftOpen(item, 1, X);
      giftPending = nullptr;
      in.click = false;
      return;
    } else {
      showNotice("Không đủ Xu.");
    }
  }
  // Why the gift button is off, under the pointer.
  if (!giftOn && in.x >= 329 && in.x < 439 && in.y >= 423 && in.y < 453)
    gfx.text(X > 0 ? "Chọn \"Trả Xu\" để tặng quà — đồ mua bằng vàng không tặng được."
                   : "Chỉ món bán bằng Xu mới tặng được.",
             399, 408, 10, {255, 200, 160, 255}, false, 1, 340, true);
  // Esc closes only the dialog, not the shop behind it.
  if (spriteButton("V/Etc/BtCancel", 473, 428) || in.escape) {
    giftPending = nullptr;
    in.click = in.escape = false;
  }
}
