// Dialog::BigLuckBox, the big luck box: the box shakes and breaks open and the prize
// the server chose comes out.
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

constexpr const char* kBoxFailed = "Có lỗi khi mở hộp. Vui lòng thử lại sau.";

void enter(int32_t phase, uint32_t now) {
  bigBox.phase = phase;
  bigBox.phaseAt = now;
}

// The opening moves on by the clock: the wait, the server's answer (or giving up on it), the prize, the end.
void advance(uint32_t now) {
  BigBox& b = bigBox;
  auto f = [&] { return b.phaseAt >= now ? 0u : (now - b.phaseAt) / 30; };
  if (b.phase == 1 && now - b.phaseAt >= 2040 && b.phaseAt < now) {
    enter(2, now);
    b.replied = false;
    apiRequest("POST", "/api/gacha", {{"game", "box"}, {"op", "use"}}, boxUseReply);
  }
  if (b.phase == 2 && b.replied) {
    if (!b.failed) gfx.play("Ui_BigLuckBox_DisplayItem");
    enter(b.failed ? 4 : 3, now);
  } else if (b.phase == 2 && f() >= 500) {
    b.errorText = kBoxFailed;
    enter(4, now);
  }
  if ((b.phase == 3 && f() > 115) || (b.phase == 4 && f() >= 100)) enter(5, now);
  if (b.phase == 5 && f() > 17) enter(0, now);
}

std::string message(int64_t boxes) {
  const BigBox& b = bigBox;
  if (b.phase == 1 || b.phase == 2) return "Quà đang ra khỏi hộp! Hồi hộp quá!";
  if (b.phase == 4) return b.errorText;
  if (b.phase == 3) return b.memo.empty() ? "Bạn nhận được " + rewardName(b.got) + "!" : b.memo;
  return boxes < 1 ? "Không có Hộp quà lớn! Bấm nút MUA ngay bên trái!" : "Hãy mở hộp xem! Quà đầy ắp!!";
}

void boxFrame(bool held);

}  // namespace

bool eventBuyQuestionOpen() {
  // The three games close themselves in the waiting room and the match.
  const bool buysOver = modal == Dialog::BearGame || modal == Dialog::Lottery || modal == Dialog::BigLuckBox;
  return buysOver && shopPending.is_object() && scene != Scene::Room && scene != Scene::Match;
}

void boxDraw() {
  // The box does not stay open over a room or a match.
  if (scene == Scene::Room || scene == Scene::Match) {
    closeDialog();
    return;
  }
  // The box itself, which takes no input while a purchase is open.
  // The buy dialog over the box is drawn after it and takes the input.
  boxFrame(shopPending.is_object());
}

namespace {

// The dialog after the scene check; `held`: the buy dialog is open over it.
void boxFrame(bool held) {
  BigBox& b = bigBox;
  const uint32_t now = nowTicks();
  // Dim the screen behind the dialog.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 90});
  gfx.drawPivot("V/Shop/S_DlgBigLuckBoxBg", 0, 235, 116);
  // The boxes held.
  const int64_t boxes = jsonnum::atI64(jsonnum::at(PROF, "inventory"), "item:bigbox", 0);
  drawSpriteFit("V/Icon/ItemBigLuckBox00", {276, 365, 40, 50}, 255);
  gfx.text(std::to_string(boxes), 313, 396, 12, {255, 246, 0, 255}, true, 1, 0, true);
  // Move the opening on.
  advance(now);
  const uint32_t f = b.phaseAt >= now ? 0u : (now - b.phaseAt) / 30;
  // The message, on one to three lines by its width.
  const std::string text = message(boxes);
  const int w = gfx.textW(text, 11, false);
  const int y = w > 346 ? 352 : w >= 174 ? 359 : 365;
  drawWrappedText(text, 354, y, 183, 11, {255, 241, 162, 255}, 15, 3);
  // The box itself: a click opens it when one is held, and it plays its phase's animation.
  if (b.phase == 0) {
    if (spriteButton("V/Shop/S_DlgBigLuckBox_Mouseover", 355, 407) && !held) {
      if (boxes >= 1) {
        gfx.play("UI_BigLuckBox_Waiting");
        enter(1, now);
      } else {
        toastText = "Không có Hộp quà lớn! Bấm MUA để mua.";
        toastUntil = now + 3200;
      }
    }
  } else if (b.phase == 1 && f <= 17) {
    gfx.drawPivot("V/Shop/S_DlgBigLuckBox_Break", static_cast<int>(f / 3), 355, 407);
  } else if (b.phase == 5) {
    gfx.drawPivot("V/Shop/S_DlgBigLuckBox_Appear", f < 15 ? static_cast<int>(f / 3) : 5, 355, 407);
  }
  // The prize, once it is out.
  if (b.phase == 3 && b.got.is_object()) drawRewardIcon(b.got, 424, 406, 40, 48);
  // The glow while the box opens and shows its prize.
  if ((b.phase == 1 && f > 17) || b.phase == 2 || b.phase == 3)
    gfx.drawPivot("V/Shop/S_DlgBigLuckBox_Effect", static_cast<int>(((now - b.phaseAt) / 150) % 4), 395, 369);
  // Buying a box only while nothing moves.
  if (spriteButton("V/Shop/S_DlgBigLuckBox_BtBuy", 260, 429, b.phase == 0) && b.phase == 0) {
    if (b.boxItem.is_object()) {
      shopPending = b.boxItem;
      buyQty = 1;
    }
    in.click = false;
  }
  // No closing while the answer is awaited.
  const bool closable = b.phase != 2;
  if ((spriteButton("V/Shop/S_DlgBigLuckBox_BtClose", 508, 152, closable) && closable) || (in.escape && closable)) {
    in.escape = false;
    apiRequest("POST", "/api/gacha", {{"game", "box"}, {"op", "close"}}, nullptr);
    closeDialog();
  }
  // The tooltip last, over everything.
  ::drawTooltip();
}

}  // namespace
