// Dialog::Lottery, the VaruZize card lottery: five face-down cards, one turned for
// a ticket or all five for five tickets; the server decides what each holds.
#include <algorithm>
#include <string>

#include "records/records.h"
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

constexpr Color kBingInk{255, 245, 200, 255};

void bingSay(const std::string& text) {
  bingState.message = text;
  bingState.messageAt = nowTicks();
}

int64_t ticketCount() {
  const std::string& key = bingState.selId.empty() ? std::string("item:bbticket") : bingState.selId;
  return jsonnum::atI64(jsonnum::at(PROF, "inventory"), key.c_str(), 0);
}

// The draw moves on by the clock: the reveal waits for the answer, then the shuffle, then rest.
uint32_t advancePhase(uint32_t now) {
  BingState& s = bingState;
  uint32_t w = s.phaseAt >= now ? 0 : (now - s.phaseAt) / 30;
  if (s.phase == 1 && now - s.phaseAt > 1499 && s.replied) {
    s.phase = 2;
    s.phaseAt = now;
    std::fill(std::begin(s.laneState), std::end(s.laneState), 1);
    gfx.play("Ui_GachaponChoice");
    w = 0;
  }
  if (s.phase == 2 && w >= (s.drawN == 5 ? 152u : 68u)) {
    s.phase = 3;
    s.phaseAt = now;
    s.reshuffled = false;
    gfx.play("Ui_GachaponReset");
    w = 0;
  }
  if (s.phase == 3) {
    if (w > 3 && !s.reshuffled) {
      s.reshuffled = true;
      bingShuffle();
      s.got = json::array();
      s.rest = json::array();
    }
    if (w > 13) {
      s.phase = 0;
      s.pick = -1;
    }
  }
  return w;
}

// The content a card shows in the reveal; false when it shows its back.
bool cardFace(int i, uint32_t w, json& content, bool& wouldHave) {
  const BingState& s = bingState;
  if (s.phase != 2) return false;
  const int r = static_cast<int>(w / 4) - 4;
  auto entry = [](const json& list, int k) { return list.is_array() && k < static_cast<int>(list.size()) ? list[static_cast<size_t>(k)] : json(); };
  if (s.drawN == 1) {
    if (i == s.pick) {
      content = entry(s.got, 0);
      return true;
    }
    if (i >= r) return false;
    content = entry(s.rest, i > s.pick ? i - 1 : i);
    wouldHave = true;
    return true;
  }
  if (i >= r) return false;
  content = entry(s.got, i);
  return true;
}

// A revealed card: the prize's grade, and whether it is one the player would have had.
void drawFace(int x, uint32_t w, const json& content, bool wouldHave, bool hovered) {
  const int64_t grade = jsonnum::atI64(content, "grade", 0);
  std::string sheet;
  int frame = static_cast<int>((w / 4) % 4);
  if (wouldHave) {
    sheet = "V/Shop/S_LotCardItem02";
    frame = 0;
  } else if (grade >= 1 && grade <= 3) {
    sheet = "V/Shop/S_LotCardItemType" + std::to_string(grade - 1);
  } else {
    sheet = "V/Shop/S_LotCardItem01";
  }
  gfx.drawPivot(sheet, frame, static_cast<float>(x), 326);
  if (!content.is_object()) return;
  if (wouldHave) gfx.globalAlpha = 150;
  drawRewardIcon(content, x + 16, 356, 37, 40);
  gfx.globalAlpha = 255;
  drawRewardQty(content, x + 47, 376, kWhite);
  if (hovered) eventMsg = rewardName(content) + (wouldHave ? " (lẽ ra trúng)" : "");
}

// The five cards: hover, click to draw, and their faces during the reveal.
void cards(uint32_t now, uint32_t w, bool blocked, int64_t tickets) {
  BingState& s = bingState;
  for (int i = 0; i < 5; ++i) {
    const int x = 194 + 69 * i;
    const bool inBox = mouseIn({x, 326, 69, 81});
    const bool hovered = !blocked && inBox;
    if (s.phase == 0 && s.laneState[i] != (hovered ? 0 : 1)) {
      s.laneState[i] = hovered ? 0 : 1;
      s.laneAt[i] = now;
      // Said when the card is entered, not every frame, so that the answer
      // to a click on it stays readable.
      if (hovered) {
        gfx.play("Ui_GachaponMouseOver");
        bingSay("Chọn 1 lá nhân vật rồi bấm! Mỗi lần lật tốn 1 phiếu.");
      }
    }
    json content;
    bool wouldHave = false;
    if (cardFace(i, w, content, wouldHave)) {
      drawFace(x, w, content, wouldHave, inBox);
    } else {
      const int o = s.order[i];
      if (s.laneState[i] == 1) {
        gfx.drawPivot("V/Shop/S_LotCard01", o, static_cast<float>(x), 326);
      } else if (s.laneState[i] == 2) {
        gfx.drawPivot("V/Shop/S_LotCardSelect0" + std::to_string(o), static_cast<int>(((now - s.laneAt[i]) / 30) % 5),
                      static_cast<float>(x), 326);
      } else {
        static const int kHover[4] = {0, 1, 0, 2};
        gfx.drawPivot("V/Shop/S_LotCardMusOver0" + std::to_string(o), kHover[((now - s.laneAt[i]) / 120) % 4],
                      static_cast<float>(x), 326);
      }
    }
    if (!hovered || !in.click) continue;
    in.click = false;
    uiSound(1);
    clickTaken = true;
    if (tickets > 0) {
      s.pick = i;
      bbDraw(1);
      blocked = true;
    } else {
      bingSay("Không còn phiếu nên không thể bắt đầu. Bấm MUA để mua Phiếu VaruZize.");
    }
  }
}

void ticketArrows(bool free) {
  BingState& s = bingState;
  const int n = s.list.is_array() ? static_cast<int>(s.list.size()) : 0;
  const bool on = free && n >= 2;
  const bool left = spriteButton("V/Shop/S_BtLotLeft", 527, 228, on);
  const bool right = spriteButton("V/Shop/S_BtLotRight", 589, 228, on);
  if (!on || (!left && !right)) return;
  const int step = right ? 1 : -1;
  int m = 0;
  for (int i = 0; i < n; ++i)
    if (jsonnum::str(s.list[static_cast<size_t>(i)], "id", "") == s.selId) m = i;
  s.ticketItem = s.list[static_cast<size_t>((n + step + m) % n)];
  s.selId = jsonnum::str(s.ticketItem, "id", "");
  gfx.play("Click");
  bingSay("Đã chọn " + jsonnum::str(s.ticketItem, "name", "phiếu") + ".");
}

void closeBing() {
  apiRequest("POST", "/api/gacha", {{"game", "bing"}, {"op", "close"}}, nullptr);
  closeDialog();
}

// The dialog after the scene check: everything but the purchase over it.
void bingFrame(bool buying) {
  BingState& s = bingState;
  const uint32_t now = nowTicks();
  // Dim the screen; the lights of the frame blink.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 90});
  gfx.drawPivot("V/Shop/S_DlgLot03", 0, 142, 115);
  if (s.openedAt >= now || (((now - s.openedAt) / 30) & 4u) == 0) gfx.drawPivot("V/Shop/S_DlgLot04", 0, 142, 115);
  // The ticket item and how many tickets are held.
  const int64_t tickets = ticketCount();
  if (s.ticketItem.is_object()) {
    drawItemIcon(s.ticketItem, {546, 219, 34, 34});
    if (in.x >= 547 && in.x <= 579 && in.y >= 222 && in.y <= 276)
      eventMsg = jsonnum::str(s.ticketItem, "name", "Phiếu VaruZize");
  }
  gfx.text(std::to_string(tickets), 566, 239, 12, {255, 236, 160, 255}, true, 1, 0, true);
  // The bonus coupons held.
  gfx.drawPivot("V/Item/BonusCoupon", 0, 216, 273);
  gfx.text(std::to_string(jsonnum::atI64(PROF, "gcoupon", 0)), 260, 242, 11, kWhite, true, 1, 0, true);
  // Move the draw on.
  const uint32_t w = advancePhase(now);
  // While idle, a hint in turn every three seconds after the last message.
  if (s.phase == 0 && now - s.messageAt > 3000) {
    static const char* const kHints[4] = {
        "Quay VaruZize thử vận may!", "Muốn quay VaruZize cần Phiếu VaruZize (mua: nút MUA bên phải).",
        "Mỗi lá được thêm 1 phiếu thưởng — đổi đồ ở nút TEM.", "Chọn 1 lá nhân vật rồi bấm! Mỗi lần lật tốn 1 phiếu."};
    s.message = kHints[((now - s.openedAt) / 3000) % 4];
  }
  drawWrappedText(s.message, 286, 228, 220, 11, kBingInk, 14, 3);
  // The cards, which take no pick while a draw, a question or a purchase is open.
  cards(now, w, s.phase != 0 || s.fiveAsk || buying, tickets);
  // The shutter closes and opens over the cards as they are shuffled.
  if (s.phase == 3) {
    static const int kShutter[14] = {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 3, 2, 1, 0};
    gfx.drawPivot("V/Shop/S_DlgLotShutter", kShutter[std::min<uint32_t>(w, 13)], 184, 326);
  }
  // The ticket buttons: choice, purchase, coupon shop, five in a row and reshuffle.
  const bool free = !s.fiveAsk && s.phase == 0;
  ticketArrows(free);
  if (spriteButton("V/Shop/S_BtLotBuyCp", 535, 265, free) && free && s.ticketItem.is_object()) {
    shopPending = s.ticketItem;
    buyQty = 5;
    in.click = false;
  }
  if (spriteButton("V/Shop/S_DlgBtCouponShop", 208, 265, free) && free) {
    couponFromBing = true;
    couponShopOpen();
    return;
  }
  if (spriteButton("V/Shop/S_BtLotGetFive", 558, 327, free && tickets > 4) && free && tickets > 4) s.fiveAsk = true;
  if (spriteButton("V/Shop/S_BtLotReset", 558, 379, free) && free) {
    s.phase = 3;
    s.phaseAt = now;
    s.reshuffled = false;
    gfx.play("Ui_GachaponReset");
  }
  // Asked before five tickets go at once.
  if (s.fiveAsk) {
    gfx.round({282, 221, 228, 50}, 6, {30, 20, 60, 235});
    gfx.text("Dùng 5 phiếu để lật liên tục 5 lá?", 396, 227, 11, kWhite, true, 1, 0, true);
    if (textButton({322, 245, 66, 20}, "CÓ", 1, 11, true, true)) {
      s.fiveAsk = false;
      s.pick = -1;
      bbDraw(5);
    } else if (textButton({404, 245, 66, 20}, "KHÔNG", 4, 11, true, true) || in.escape) {
      s.fiveAsk = false;
      in.escape = false;
    }
  }
  // No closing while the cards are dealt or the question is open.
  const bool closable = s.phase != 1 && !s.fiveAsk;
  if ((spriteButton("V/Etc/BtClose", 349, 436, closable) && closable) || (in.escape && closable)) {
    in.escape = false;
    closeBing();
  }
  // The tooltip last, over everything.
  ::drawTooltip();
}

}  // namespace

void bingDraw() {
  // The dialog does not stay open over a room or a match.
  if (scene == Scene::Room || scene == Scene::Match) {
    closeDialog();
    return;
  }
  // The game itself, which takes no input while a purchase is open.
  // The buy dialog over the game is drawn after it and takes the input.
  bingFrame(shopPending.is_object());
}
