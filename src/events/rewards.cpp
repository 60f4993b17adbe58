// Prizes as the event games show them (name, icon, quantity), and the
// egg basket's replies to breaking an egg and asking for new eggs.
#include <algorithm>

#include "events/event_json.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "common/common.h"
#include "shop/shop.h"

namespace {

constexpr Color kExpInk{255, 225, 138, 255};

// Kinds whose amount is already written in their name.
bool amountInName(const std::string& kind) {
  return kind == "gold" || kind == "jackpot" || kind == "exp" || kind == "sfskill";
}

void failedBreak(EggSlot& egg, const json& reply) {
  EggBasket& b = eggBasket;
  const uint32_t now = nowTicks();
  b.loading = false;
  egg.state = 1;
  egg.startedAt = now;
  b.message = errText(jsonnum::str(reply, "error", ""));
  b.messageAt = now;
}

}  // namespace

std::string rewardName(const json& prize) {
  const std::string name = jsonnum::str(prize, "name", "quà");
  const int64_t qty = jsonnum::atI64(prize, "qty", 1);
  // Gold and the like carry their amount in the name already.
  if (amountInName(jsonnum::str(prize, "kind", ""))) return name;
  return qty >= 2 ? name + " x" + std::to_string(qty) : name;
}

void drawRewardIcon(const json& prize, int x, int y, int w, int h) {
  if (jsonnum::str(prize, "kind", "") == "exp") {
    gfx.text("EXP", x + w / 2, y + h / 2 - 8, 13, kExpInk, true, 1, 0, true);
    return;
  }
  drawItemIcon(prize, {x, y, w, h});
}

void drawRewardQty(const json& prize, int x, int y, Color colour) {
  const int64_t qty = jsonnum::atI64(prize, "qty", 1);
  if (qty <= 1 || amountInName(jsonnum::str(prize, "kind", ""))) return;
  gfx.text(std::to_string(qty), x, y, 10, colour, true, 1, 0, true);
}

const json* basketCurHammer() {
  const json& list = eggBasket.hlist;
  if (!list.is_array() && !list.is_object()) return nullptr;
  for (const json& entry : list)
    if (jsonnum::str(entry, "id", "") == eggBasket.hammerId) return &entry;
  return nullptr;
}

void basketBreakReply(int index, bool goldAtSend, const json& reply) {
  EggBasket& b = eggBasket;
  EggSlot& egg = b.eggs[std::clamp(index, 0, 4)];
  const json& basket = jsonnum::at(reply, "basket");
  // An answer without a basket is a failed break too: the egg must not
  // stay cracking with every button locked.
  if ((reply.is_object() && reply.contains("error")) || !basket.is_object()) {
    failedBreak(egg, reply);
    return;
  }
  // The prize is known; the egg may show it.
  const uint32_t now = nowTicks();
  const json& got = jsonnum::at(basket, "got");
  egg.got = got.is_null() ? json::object() : got;
  egg.gotReady = true;
  // Name the prize in the message.
  const std::string name = jsonnum::str(egg.got, "name", "quà");
  const int64_t qty = jsonnum::atI64(egg.got, "qty", 1);
  const std::string kind = jsonnum::str(egg.got, "kind", "");
  const std::string prefix = evjson::couponPrefix(egg.got);
  std::string line = prefix + "Bạn nhận được " + name;
  if (qty >= 2 && kind != "gold" && kind != "jackpot") line += " x" + std::to_string(qty);
  if (jsonnum::flag(basket, "free", false)) line += " (sự kiện: không tốn búa)";
  b.message = line + "!";
  b.messageAt = now;
  // The turn goes on as it was: the basket state applies at once.
  const bool goldNow = jsonnum::flag(basket, "gold", false);
  if (goldNow == goldAtSend) {
    basketApplyState(basket);
    b.loading = false;
    return;
  }
  // A gold turn begins or ends: the new eggs come once this one has
  // shown its prize, and the coupons already won are never taken back.
  const int32_t before = b.coupons;
  basketApplyState(basket);
  b.coupons = std::max(before, b.coupons);
  b.pending = basket;
  b.pendingAt = now + 3100;
  if (goldNow) b.message = prefix + "Bạn nhận được " + name + "! Lượt sau: TRỨNG VÀNG!";
}

void basketNewReply(const json& reply) {
  EggBasket& b = eggBasket;
  const json& basket = jsonnum::at(reply, "basket");
  if (basket.is_object()) {
    b.pending = basket;
    b.pendingAt = nowTicks() + 450;
    return;
  }
  b.loading = false;
  b.message = errText(jsonnum::str(reply, "error", ""));
  b.messageAt = nowTicks();
}
