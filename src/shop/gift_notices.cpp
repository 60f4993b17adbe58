// The lucky card after a match and the presents other players send.
#include "records/records.h"
#include "gfx/gfx.h"
#include "shell/ui/ui.h"

std::deque<json> pendingGifts;
LuckyCard luckyCard;

void openLuckyCard(const json& ev) {
  luckyCard.open = true;
  luckyCard.reward = jsonAt(ev, "reward");
  luckyCard.openedAt = luckyCard.pickedAt = 0;
  luckyCard.picked = -1;
}

void onGiftNotice(const json& ev) {
  pendingGifts.push_back(ev);
  gfx.play("Ui_BasketDisplayItem");
}
