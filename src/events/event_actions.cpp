// The requests and replies of the plant and pet-care games, the VaruZize turn
// and the big luck box's opening.
#include <algorithm>
#include <string>

#include "events/event_json.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "shop/shop.h"

BigBox bigBox;

namespace {

// The game object of an action reply replaces the state; prizes won are
// kept for the dialog's popup.
void applyAction(MiniGameState& g, const json& obj) {
  g.busy = false;
  if (!obj.is_object()) return;
  const uint32_t now = nowTicks();
  g.state = obj;
  g.updatedAt = now;
  const json& list = jsonnum::at(obj, "gotList");
  if (list.is_array() && !list.empty()) {
    g.rewards = list;
    g.rewardsAt = now;
    gfx.play("UI_MarbleCoinGetItem");
  }
}

}  // namespace

void ptActReply(const json& plant) { applyAction(plantGame, plant); }

void ptAct(const std::string& op, int idx) {
  if (plantGame.busy) return;
  plantGame.busy = true;
  mgApi("plant", {{"op", op}, {"idx", idx}}, ptActReply);
}

void crFeedReply(const json& care) {
  applyAction(careGame, care);
  if (!care.is_object() || !jsonnum::flag(care, "card", false)) return;
  showNotice(jsonnum::flag(care, "permNow", false) ? "Đủ 8 thẻ — nhận quà VĨNH VIỄN! Xem ở Cá nhân."
                                                   : "Đủ 11 lần hôm nay — nhận thêm 1 thẻ!");
}

void crFeed() {
  if (careGame.busy) return;
  careGame.busy = true;
  mgApi("care", {{"op", "feed"}}, crFeedReply);
}

// The star seeds are in the shop's ordinary "use" category.
void seedConfirm() { openShopSearch("Hạt giống ngôi sao"); }

void seedCancel() { ptOpen(); }

void bbDraw(int n) {
  BingState& s = bingState;
  const uint32_t now = nowTicks();
  // A new draw of n cards, waiting for its answer.
  s.drawN = n;
  s.replied = false;
  s.phase = 1;
  s.phaseAt = now;
  s.got = json::array();
  s.rest = json::array();
  // The drawn cards turn in their lanes.
  for (int c = 0; c < 5; ++c)
    if (n == 5 || c == s.pick) {
      s.laneState[c] = 2;
      s.laneAt[c] = now;
    }
  // The turning sound and the waiting message.
  gfx.play("Ui_GachaponRotation");
  s.message = "Sẽ ra món gì đây~!!!";
  s.messageAt = now;
  // The request, with the chosen ticket when one was picked.
  json body = {{"game", "bing"}, {"op", "draw"}, {"n", n}};
  if (!s.selId.empty()) body["itemId"] = s.selId;
  apiRequest("POST", "/api/gacha", body, bbDrawReply);
}

void bbDrawReply(const json& reply) {
  BingState& s = bingState;
  const uint32_t now = nowTicks();
  const json& bing = jsonnum::at(reply, "bing");
  // The board as the server now holds it.
  if (bing.is_object()) bingApplyState(bing);
  // An error, or a reply without a state, fails the turn: the cards rest
  // again so that the dialog can be closed.
  const bool error = reply.is_object() && reply.contains("error");
  if (error || !bing.is_object()) {
    s.message = errText(error ? jsonnum::str(reply, "error", "") : std::string());
    s.messageAt = now;
    s.phase = 0;
    std::fill(std::begin(s.laneState), std::end(s.laneState), 1);
    return;
  }
  // The drawn prizes and the rest; the reveal may begin.
  const json& got = jsonnum::at(bing, "got");
  const json& rest = jsonnum::at(bing, "rest");
  s.got = got.is_array() ? jsonnum::heldCopy(got, kBingRowsKept) : json::array();
  s.rest = rest.is_array() ? jsonnum::heldCopy(rest, kBingRowsKept) : json::array();
  s.replied = true;
  const int64_t cadd = jsonnum::atI64(bing, "cadd", 0);
  // Name the prize of a single draw, with the coupons it added.
  std::string text = s.drawN == 1 && !s.got.empty() ? "Bạn nhận được " + rewardName(s.got[0]) + "!"
                                                     : "Mở liên tục 5 lá: xem quà trên từng lá!";
  if (cadd > 0) text = "[Phiếu " + std::to_string(cadd) + " tấm] " + text;
  s.message = text;
  s.messageAt = now;
}

void boxUseReply(const json& reply) {
  BigBox& b = bigBox;
  // The answer has come, whatever it holds.
  b.replied = true;
  // An error is told in the dialog when the opening ends.
  if (reply.is_object() && reply.contains("error")) {
    b.failed = true;
    b.errorText = errText(jsonnum::str(reply, "error", ""));
    return;
  }
  // A reply without a box object is a failed opening, not the last
  // prize won again.
  const json& box = jsonnum::at(reply, "box");
  if (!box.is_object()) {
    b.failed = true;
    b.errorText = "Có lỗi khi mở hộp. Vui lòng thử lại sau.";
    return;
  }
  b.failed = false;
  b.got = jsonnum::at(box, "got");
  b.memo = jsonnum::str(box, "memo", "");
}
