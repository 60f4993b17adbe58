// The way into the event dialogs from the global bar and the shop, and the
// state readers and requests the egg basket, the bear game and VaruZize
// share.
#include <algorithm>
#include <random>
#include <utility>

#include "events/event_json.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "shop/shop.h"

EggBasket eggBasket;
BearState bearState;
BingState bingState;
int32_t eventTab = 0;
uint32_t bingShuffleSeed = 0;
bool bingShuffleSeeded = false;

bool eventMenuOpen = false;

namespace {

// The most hammer kinds the basket keeps from a reply; a player owns a few.
constexpr size_t kHammerKindsKept = 100;

// The hammer box's picture when no hammer kind is chosen: a file of the
// item-image host, whose address follows the web-host setting.
json defaultHammer() { return {{"img", itemImageHost() + "hammer_default.png"}}; }

void basketOpenReply(const json& reply) {
  EggBasket& b = eggBasket;
  b.loading = false;
  // An error closes the dialog it was to fill.
  if (reply.is_object() && reply.contains("error")) {
    showNotice(errText(jsonnum::str(reply, "error", "")));
    closeDialog();
    return;
  }
  const json& basket = jsonnum::at(reply, "basket");
  // A reply without a basket changes nothing; the dialog stays usable.
  if (!basket.is_object()) return;
  basketApplyState(basket);
  basketApplyEggs(basket);
  // A player with nothing to smash is told how to get a basket.
  if (!b.gold && !b.paid && b.baskets <= 0) {
    b.message = "Không có giỏ trứng. Chơi vài trận để nhặt giỏ trứng nhé!";
    b.messageAt = nowTicks();
  }
}

void basketOpen() {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để Đập trứng.");
    return;
  }
  EggBasket& b = eggBasket;
  const uint32_t now = nowTicks();
  openDialog(Dialog::EggBasket);
  b.openedAt = now;
  b.loading = true;
  b.pending = nullptr;
  b.message = "Trong trứng có nhiều báu vật~";
  b.messageAt = now;
  for (EggSlot& e : b.eggs) e = EggSlot{};
  if (!b.defaultHammerIcon.is_object()) b.defaultHammerIcon = defaultHammer();
  apiRequest("POST", "/api/basket", {{"op", "open"}}, basketOpenReply);
}

void bingOpenReply(const json& reply) {
  BingState& s = bingState;
  const json& bing = jsonnum::at(reply, "bing");
  // An error without a board closes the dialog it was to fill.
  if (reply.is_object() && reply.contains("error") && !bing.is_object()) {
    showNotice(errText(jsonnum::str(reply, "error", "")));
    closeDialog();
    return;
  }
  // A fresh board: the ticket item, no card picked and an empty list until the state arrives.
  s.ticketItem = jsonnum::at(bing, "ticketItem");
  s.selId.clear();
  s.list = json::array();
  bingApplyState(bing);
}

void bingOpen() {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để chơi VaruZize.");
    return;
  }
  BingState& s = bingState;
  const uint32_t now = nowTicks();
  openDialog(Dialog::Lottery);
  s.phase = 0;
  s.fiveAsk = false;
  s.got = json::array();
  s.rest = json::array();
  s.openedAt = now;
  std::fill(std::begin(s.laneState), std::end(s.laneState), 1);
  std::fill(std::begin(s.laneAt), std::end(s.laneAt), now);
  bingShuffle();
  s.message = "Quay VaruZize thử vận may!";
  s.messageAt = now;
  apiRequest("POST", "/api/gacha", {{"game", "bing"}, {"op", "open"}}, bingOpenReply);
}

}  // namespace

void openEventGame(int index) {
  // The two card tabs share one game; opening a game closes the menu.
  eventTab = index == 1 || index == 2 ? 3 : index;
  eventMenuOpen = false;
  if (eventTab == 0)
    basketOpen();
  else
    bingOpen();
}

void basketApplyState(const json& basket) {
  EggBasket& b = eggBasket;
  // The counts and flags of the basket.
  b.baskets = jsonnum::atI(basket, "baskets", 0);
  b.hammers = jsonnum::atI(basket, "hammers", 0);
  b.coupons = jsonnum::atI(basket, "coupons", 0);
  b.paid = jsonnum::flag(basket, "paid", false);
  b.event = jsonnum::flag(basket, "event", false);
  // The hammer list; the server's default hammer when the chosen one is gone or used up.
  const json& list = jsonnum::at(basket, "hlist");
  if (!list.is_array()) return;
  // The arrows step through the hammer kinds one at a time: a list past
  // kHammerKindsKept is kept to its first ones, however long it came.
  b.hlist = jsonnum::firstRows(list, kHammerKindsKept);
  const json* cur = basketCurHammer();
  if (!cur || jsonnum::atI64(*cur, "n", 0) <= 0) b.hammerId = jsonnum::str(basket, "hdef", "");
}

void basketApplyEggs(const json& basket) {
  EggBasket& b = eggBasket;
  const uint32_t now = nowTicks();
  b.gold = jsonnum::flag(basket, "gold", false);
  // The five eggs: a broken one keeps its prize, the others appear one after another.
  const json& eggs = jsonnum::at(basket, "eggs");
  for (int i = 0; i < 5; ++i) {
    EggSlot& e = b.eggs[i];
    const json& entry = eggs.is_array() && eggs.size() > static_cast<size_t>(i) ? eggs[static_cast<size_t>(i)] : json();
    if (jsonnum::flag(entry, "broken", false)) {
      e.state = 5;
      e.startedAt = now - 1000;
      e.got = jsonnum::at(entry, "got");
      e.gotReady = true;
    } else {
      e.state = 0;
      e.startedAt = now + 60 * static_cast<uint32_t>(i);
      e.got = nullptr;
      e.gotReady = false;
    }
  }
  // New eggs are heard as they appear.
  gfx.play("Ui_BasketEggCreate");
}

void bearApi(const json& body, std::function<void(const json&)> cb) {
  apiRequest("POST", "/api/gacha", body, [cb = std::move(cb)](const json& reply) {
    BearState& s = bearState;
    const json& bear = jsonnum::at(reply, "bear");
    // The bear's board whenever the reply carries it, even beside an error.
    if (bear.is_object()) {
      s.gauge = jsonnum::atI(bear, "gauge", s.gauge);
      s.gmax = std::max(1, jsonnum::atI(bear, "gmax", 500));
      s.mode = jsonnum::atI(bear, "mode", 0);
      s.blood = jsonnum::flag(bear, "blood", false);
      s.hits = jsonnum::atI(bear, "hits", 0);
      s.pvLeft = jsonnum::atI(bear, "pvLeft", 3);
      if (jsonnum::at(bear, "keyItem").is_object()) s.keyItem = bear["keyItem"];
      const int32_t gadd = jsonnum::atI(bear, "gadd", 0);
      if (gadd > 0) {
        s.gadd = gadd;
        s.gaddAt = nowTicks();
        s.gaugeAtGadd = s.gauge;
      }
    }
    // An error is told on the board and ends a hit or a spin in progress.
    if (reply.is_object() && reply.contains("error")) {
      s.message = errText(jsonnum::str(reply, "error", ""));
      s.messageAt = nowTicks();
      if (s.phase == 8 || s.phase == 1) s.phase = 0;
      if (cb) cb(nullptr);
      return;
    }
    if (cb) cb(bear);
  });
}

void brSetBoard(bool bonus, int count, const json& list) {
  BearState& s = bearState;
  // The board has twelve places, whatever the server counts.
  count = std::clamp(count, 0, 12);
  s.bonus = bonus;
  s.count = count;
  for (EggSlot& slot : s.slots) slot = EggSlot{};
  // The places appear one after another; a bonus board also shows those already opened.
  const uint32_t now = nowTicks();
  if (bonus) {
    for (int i = 0; i < 12; ++i) {
      EggSlot& slot = s.slots[i];
      slot.state = 0;
      slot.startedAt = now + 40 * static_cast<uint32_t>(i);
      const json& entry = list.is_array() && list.size() > static_cast<size_t>(i) ? list[static_cast<size_t>(i)] : json();
      if (jsonnum::flag(entry, "open", false)) {
        slot.state = 5;
        slot.got = jsonnum::at(entry, "got");
      }
    }
  } else if (count > 0) {
    for (int i = 0; i < count; ++i) {
      s.slots[i].state = 0;
      s.slots[i].startedAt = now + 40 * static_cast<uint32_t>(i);
    }
  }
  gfx.play("UI_MarbleCoinCreate");
}

void bingShuffle() {
  std::mt19937 rng(bingShuffleSeeded ? bingShuffleSeed : nowTicks());
  int32_t* order = bingState.order;
  for (int i = 0; i < 7; ++i) {
    std::uniform_int_distribution<int> pick(i, 7);
    std::swap(order[i], order[pick(rng)]);
  }
}

void bingApplyState(const json& s) {
  if (!s.is_object()) return;
  BingState& b = bingState;
  if (s.contains("ticketItem")) b.ticketItem = s["ticketItem"];
  if (jsonnum::at(s, "sel").is_string())
    b.selId = s["sel"].get<std::string>();
  else if (b.ticketItem.is_object())
    b.selId = jsonnum::str(b.ticketItem, "id", "item:bbticket");
  if (jsonnum::at(s, "list").is_array()) b.list = jsonnum::heldCopy(s["list"], kBingRowsKept);
}
