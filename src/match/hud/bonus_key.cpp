// The bonus-stage key notice (five seconds at the top right after a key was
// picked up) and the offer to enter the bonus map now or keep the key. The
// offer waits while a match is on screen.
#include "gfx/gfx.h"
#include "json_num.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/state/state.h"


namespace {


bool hasFrames(const char* sheet) {
  Sheet* s = gfx.sheet(sheet);
  return s && !s->frames.empty();
}

void drawKeyNotice() {
  // The key notice shows for five seconds.
  if (bonusKeyMsgAt == 0 || nowTicks() - bonusKeyMsgAt >= 5000u) return;
  // Without its bubble the notice is not drawn at all.
  if (!hasFrames("V/Etc/Treasure_Event_ToolTip_Game")) return;
  gfx.drawPivot("V/Etc/Treasure_Event_ToolTip_Game", 0, 500, 26, 255);
  if (hasFrames("V/Item/PinkKey")) gfx.drawPivot("V/Item/PinkKey", 0, 511, 92, 255);
  gfx.text(bonusKeyMsg, 644, 47, 11, {255, 255, 0, 255}, true, 1, 160, true);
}

int64_t offerKeys() {
  const json& keys = jsonnum::at(bonusOffer, "keys");
  return keys.is_number_integer() ? jsonnum::numI64(keys, 0) : 0;
}

void drawOffer() {
  // Dim the field and draw the box.
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 120});
  gfx.round({230, 200, 340, 170}, 10, {12, 30, 66, 245});
  gfx.rect({230, 200, 340, 170}, {255, 120, 200, 255});
  if (hasFrames("V/Item/BonusMapKey")) gfx.drawPivot("V/Item/BonusMapKey", 0, 248, 284, 255);
  // The title and the count of keys.
  gfx.text("CHÌA KHOÁ BÁU VẬT", 420, 216, 14, {255, 225, 138, 255}, true, 1, 260, true);
  gfx.text("Vào bản đồ điểm thưởng ngay?", 420, 246, 12, kWhite, false, 1, 260, true);
  gfx.text("Đang có " + std::to_string(offerKeys()) + " chìa · vào trận tốn 1 chìa", 420, 270, 11,
           {159, 196, 240, 255}, false, 1, 260, true);
  // Enter now, spending a key.
  if (textButton({270, 312, 120, 36}, "VÀO NGAY", 5, 13, true, true)) {
    net.send({{"t", "bonus_enter"}, {"vmap", jsonnum::str(bonusOffer, "vmap", "")}});
    bonusOffer = nullptr;
    return;
  }
  // Nothing is sent: the key stays in the bag.
  if (textButton({410, 312, 120, 36}, "ĐỂ SAU", 3, 13, true, true) || in.escape) {
    in.escape = false;
    toastText = "Chìa đã cất vào túi — vào lúc khác ở Đánh quái > Bonus.";
    toastUntil = nowTicks() + 3200;
    bonusOffer = nullptr;
  }
}

}  // namespace

void drawBonusKey() {
  drawKeyNotice();
  if (bonusOffer.is_object() && scene != Scene::Match) drawOffer();
}
