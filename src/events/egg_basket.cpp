// Dialog::EggBasket, the egg basket: five eggs smashed with the chosen hammer, the
// server rolling what each holds; gold turns and the basket event change
// the art and the rules of payment.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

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

namespace {

// One animation: a sheet-name part, frames with durations in 30 ms units.
struct EggAnim {
  const char* part;
  int frames[8][2];
  int count;
  bool loops;
};

const EggAnim kEggAnims[7] = {
    {"Appear", {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}, 7, false},
    {"Mouseover", {{0, 7}, {1, 7}, {2, 7}, {1, 7}}, 4, true},
    {"Mouseover", {{3, 4}, {4, 4}}, 2, true},
    {"Break", {{0, 4}, {1, 4}, {2, 5}, {3, 5}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}, 8, false},
    {"Break", {{8, 3}, {9, 3}, {10, 3}, {11, 3}}, 4, true},
    {"DisplayItem", {{0, 4}, {1, 4}, {2, 4}, {3, 4}}, 4, false},
    {"Die", {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 3}, {5, 3}, {6, 3}}, 7, false},
};
const EggAnim kGoldAnims[2] = {
    {"Mouseover", {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}}, 6, true},
    {"Mouseover", {{6, 4}, {7, 4}}, 2, true},
};
const char kEggColours[5] = {'B', 'R', 'G', 'Y', 'V'};

constexpr const char* kEggSheet = "V/Shop/S_DlgBasketEgg";
constexpr const char* kGoldEggSheet = "V/Shop/S_DlgBasketEventEgg";
constexpr Color kTipBack{20, 30, 60, 235};
constexpr Color kMessageInk{90, 50, 10, 255};

std::string twoDigits(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(std::clamp<int64_t>(v, 0, 99)));
  return buf;
}

// The frame of an animation `elapsed` units in, and whether a one-shot
// animation is over.
int animFrame(const EggAnim& a, uint32_t elapsed, bool& finished) {
  int total = 0;
  for (int k = 0; k < a.count; ++k) total += a.frames[k][1];
  finished = false;
  uint32_t u = elapsed;
  if (u >= static_cast<uint32_t>(total)) {
    if (!a.loops) {
      finished = true;
      return a.frames[a.count - 1][0];
    }
    u %= static_cast<uint32_t>(total);
  }
  for (int k = 0; k < a.count; ++k) {
    if (u < static_cast<uint32_t>(a.frames[k][1])) return a.frames[k][0];
    u -= static_cast<uint32_t>(a.frames[k][1]);
  }
  return a.frames[a.count - 1][0];
}

void say(const std::string& text) {
  eggBasket.message = text;
  eggBasket.messageAt = nowTicks();
}

int64_t hammerCount(const json* hammer) { return hammer ? jsonnum::atI64(*hammer, "n", 0) : eggBasket.hammers; }

// The chosen hammer's icon, with its name while the pointer is on it.
void drawHammerBox(int top) {
  const json* hammer = basketCurHammer();
  drawItemIcon(hammer ? *hammer : eggBasket.defaultHammerIcon, {237, top + 120, 41, 40});
  if (!hammer || !mouseIn({237, top + 120, 40, 44})) return;
  const std::string name = jsonnum::str(*hammer, "name", "Búa");
  const int w = gfx.textW(name, 11, false);
  gfx.round({237, top + 100, w + 14, 20}, 4, kTipBack);
  gfx.text(name, 244, top + 103, 11, kWhite);
}

// The hammers of the chosen kind, the baskets and the coupons held.
void drawCounters(int top) {
  const EggBasket& b = eggBasket;
  gfx.text(twoDigits(hammerCount(basketCurHammer())), 262, top + 151, 11, kWhite, true, 1);
  gfx.drawPivot("V/Item/Basket00", 0, 227, static_cast<float>(top + 245));
  gfx.text(twoDigits(b.baskets), 256, top + 217, 11, kWhite, true, 1);
  gfx.drawPivot("V/Item/BonusCoupon", 0, 524, static_cast<float>(top + 184));
  gfx.text(std::to_string(b.coupons), 568, top + 153, 11, kWhite, true, 2);
}

// The arrows step through the hammer kinds; there is no choice with fewer than two or on a gold turn.
void hammerArrows(int top) {
  EggBasket& b = eggBasket;
  const size_t n = b.hlist.is_array() ? b.hlist.size() : 0;
  const bool on = !b.loading && !b.gold && n >= 2;
  const bool left = spriteButton("V/Shop/S_DlgBasketBtLeft", 215, top + 131, on);
  const bool right = spriteButton("V/Shop/S_DlgBasketBtRight", 281, top + 131, on);
  if (!on || (!left && !right)) return;
  const int step = right ? 1 : -1;
  int cur = 0;
  for (size_t i = 0; i < n; ++i)
    if (jsonnum::str(b.hlist[i], "id", "") == b.hammerId) cur = static_cast<int>(i);
  const int size = static_cast<int>(n);
  const json& pick = b.hlist[static_cast<size_t>((cur + step + size) % size)];
  b.hammerId = jsonnum::str(pick, "id", "");
  gfx.play("Click");
  say("Đập bằng " + jsonnum::str(pick, "name", "búa") + " (còn " + std::to_string(jsonnum::atI64(pick, "n", 0)) + ")");
}

// The last message for five seconds, then the turn's banner or a rotating tip.
void drawMessage(int top, uint32_t now) {
  const EggBasket& b = eggBasket;
  std::string text = b.message;
  if (now - b.messageAt >= 5001) {
    static const char* const kTips[3] = {"Trong trứng có nhiều báu vật~",
                                         "Giỏ trứng nhặt được sau trận, búa mua ở cửa hàng (Vật phẩm)",
                                         "Mỗi lần đập được thêm phiếu thưởng — đổi đồ ở Cửa hàng phiếu"};
    if (b.gold)
      text = "TRỨNG VÀNG! Đập miễn phí, quà xịn hơn~";
    else if (b.event)
      text = "SỰ KIỆN: Đập trứng 2 lần chỉ với 1 búa!";
    else
      text = kTips[(now / 4000) % 3];
  }
  drawWrappedText(text, 301, top + 128, 215, 11, kMessageInk, 15, 2);
}

// The checks before a smash, then the request.
void smash(int i) {
  EggBasket& b = eggBasket;
  const json* hammer = basketCurHammer();
  if (!b.gold && !b.paid && b.baskets <= 0) {
    say("Không có giỏ trứng. Chơi vài trận để nhặt giỏ trứng nhé!");
    return;
  }
  if (!b.gold && !b.event && hammerCount(hammer) <= 0) {
    say(b.hammers > 0 ? "Hết loại búa này. Bấm ◀ ▶ để chọn búa khác."
                      : "Không có búa. Hãy mua Búa đập trứng ở Cửa hàng > Vật phẩm.");
    return;
  }
  EggSlot& egg = b.eggs[i];
  egg.state = 3;
  egg.startedAt = nowTicks();
  egg.gotReady = false;
  b.loading = true;
  gfx.play("Ui_BasketEggClick");
  gfx.play("Ui_BasketEggBreaking");
  say("Trứng đang vỡ! Chờ xem nhé~");
  json body = {{"op", "break"}, {"idx", i}};
  if (!b.hammerId.empty()) body["itemId"] = b.hammerId;
  const bool goldAtSend = b.gold;
  apiRequest("POST", "/api/basket", body, [i, goldAtSend](const json& reply) { basketBreakReply(i, goldAtSend, reply); });
}

// The egg's picture this frame; false when a one-shot animation is over.
void drawEgg(int i, int top, uint32_t now, bool& finished) {
  const EggBasket& b = eggBasket;
  const EggSlot& egg = b.eggs[i];
  const int state = std::clamp(egg.state, 0, 6);
  const bool goldArt = b.gold && state != 5;
  const EggAnim& anim = b.gold && (state == 1 || state == 2) ? kGoldAnims[state - 1] : kEggAnims[state];
  const int frame = animFrame(anim, (now - egg.startedAt) / 30, finished);
  std::string sheet;
  if (state == 5)
    sheet = "V/Shop/S_DlgBasketDisplayItem";
  else if (goldArt)
    sheet = std::string(kGoldEggSheet) + anim.part + "Gold";
  else
    sheet = std::string(kEggSheet) + anim.part + kEggColours[i];
  float y = static_cast<float>(top + 129);
  if (goldArt) {
    // Gold eggs stand on the same ground as the others.
    const Sheet* s = gfx.sheet(sheet);
    const int h = s && !s->frames.empty() ? s->frames[static_cast<size_t>(frame) % s->frames.size()].b -
                                                s->frames[static_cast<size_t>(frame) % s->frames.size()].t
                                          : 119;
    y += static_cast<float>(119 - h);
  }
  gfx.drawPivot(sheet, frame, static_cast<float>(277 + 58 * i), y);
}

// The states that follow an animation's end or the prize's arrival.
void advanceEgg(EggSlot& egg, bool finished, uint32_t now) {
  if (finished) {
    const int next = egg.state == 0 ? 1 : egg.state == 3 ? 4 : egg.state == 6 ? -1 : egg.state;
    if (next != egg.state) {
      egg.state = next;
      egg.startedAt = now;
    }
  }
  if (egg.state == 4 && egg.gotReady) {
    egg.state = 5;
    egg.startedAt = now;
    gfx.play("Ui_BasketDisplayItem");
  }
}

// The eggs; the index of the egg under the mouse, or -1.
int eggs(int top, uint32_t now) {
  EggBasket& b = eggBasket;
  int hovered = -1;
  for (int i = 0; i < 5; ++i) {
    EggSlot& egg = b.eggs[i];
    if (egg.state == -1) continue;
    // Hovering wakes a resting egg with a sound; leaving puts it back to rest.
    const bool isOver = !b.loading && mouseIn({291 + 58 * i, top + 165, 59, 69});
    if (isOver) hovered = i;
    if (egg.state == 1 && isOver) {
      egg.state = 2;
      egg.startedAt = now;
      gfx.play("Ui_BasketEggMouseOver");
      say("Chọn quả muốn đập");
    } else if (egg.state == 2 && !isOver) {
      egg.state = 1;
      egg.startedAt = now;
    }
    // Not there yet.
    if (static_cast<int32_t>(egg.startedAt - now) > 0) continue;
    // Draw the egg and move it on when its animation ends.
    bool finished = false;
    drawEgg(i, top, now, finished);
    advanceEgg(egg, finished, now);
    // A broken egg shows its prize.
    if (egg.state == 5 && egg.got.is_object()) {
      drawItemIcon(egg.got, {299 + 58 * i, top + 204, 34, 34});
      const int64_t qty = jsonnum::atI64(egg.got, "qty", 1);
      if (qty >= 2) gfx.text(std::to_string(qty), 326 + 58 * i, top + 210, 10, kWhite, true, 2, 0, true);
    }
    // A click on the woken egg smashes it.
    if (egg.state == 2 && isOver && in.click) {
      in.click = false;
      clickTaken = true;
      smash(i);
    }
  }
  return hovered;
}

// The name of the prize under the pointer.
void rewardTip(int hovered, int top) {
  if (hovered < 0) return;
  const EggSlot& egg = eggBasket.eggs[hovered];
  if (egg.state != 5 || !egg.got.is_object()) return;
  const std::string text = evjson::couponPrefix(egg.got) + jsonnum::str(egg.got, "name", "quà");
  const int w = gfx.textW(text, 11, false);
  const int x = std::min(288 + 58 * hovered, 636 - w);
  gfx.round({x, top + 246, w + 16, 20}, 4, {20, 30, 60, 230});
  gfx.text(text, x + 8, top + 249, 11, kWhite);
}

}  // namespace

void basketDraw() {
  EggBasket& b = eggBasket;
  // The basket does not stay open over a room or a match.
  if (scene == Scene::Room || scene == Scene::Match) {
    closeDialog();
    setFocus(nullptr);
    return;
  }
  const uint32_t now = nowTicks();
  const int top = b.event ? 154 : 119;
  // Dim what lies behind.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 90});
  // The background blinks between its two pictures.
  const bool odd = ((now - b.openedAt) / 420) % 2 == 1;
  if (b.event)
    gfx.drawPivot(odd ? "V/Shop/S_DlgBasketEventBg03" : "V/Shop/S_DlgBasketEventBg02", 0, 148, 84);
  else
    gfx.drawPivot(odd ? "V/Shop/S_DlgBasketBg03" : "V/Shop/S_DlgBasketBg02", 0, 148, 119);
  // The hammer and the counts.
  drawHammerBox(top);
  drawCounters(top);
  // The coupon shop replaces the basket.
  if (spriteButton("V/Shop/S_DlgBtCouponShop", 516, top + 87, !b.loading)) {
    couponFromBing = false;
    couponShopOpen();
    return;
  }
  // The hammer arrows and the message.
  hammerArrows(top);
  drawMessage(top, now);
  // A state held back until its animation is over is applied when due.
  if (b.pending.is_object() && static_cast<int32_t>(now - b.pendingAt) >= 0) {
    const json state = std::move(b.pending);
    b.pending = nullptr;
    basketApplyState(state);
    basketApplyEggs(state);
    b.loading = false;
  }
  // The eggs, and the prize name of the one under the pointer.
  rewardTip(eggs(top, now), top);
  // New eggs, at the cost of those half smashed.
  const bool newOn = !b.gold && !b.loading;
  if (newOn && mouseIn({197, top + 258, 97, 27})) say("Lấy trứng mới thì các trứng đang đập dở sẽ bị bỏ");
  if (spriteButton("V/Shop/S_DlgBasketThrowAway", 197, top + 258, newOn) && newOn) {
    b.loading = true;
    for (EggSlot& e : b.eggs)
      if (e.state != -1) {
        e.state = 6;
        e.startedAt = now;
      }
    gfx.play("Ui_BasketEggDisappear");
    say("Bỏ hết số trứng này. Chờ trứng mới nhé~!");
    apiRequest("POST", "/api/basket", {{"op", "new"}}, basketNewReply);
  }
  // Closing also gives up the eggs half smashed.
  if (mouseIn({349, top + 317, 99, 29})) say("Thoát thì trứng đang đập dở sẽ bị bỏ hết");
  const bool close = spriteButton("V/Etc/BtClose", 349, top + 317, !b.loading) && !b.loading;
  if (close || in.escape) {
    in.escape = false;
    apiRequest("POST", "/api/basket", {{"op", "close"}}, nullptr);
    closeDialog();
  }
}
