// The lucky card after a match and the presents other players send.
#include "records/records.h"
#include "gfx/gfx.h"
#include "ui/ui.h"

std::deque<json> pendingGifts;

void onGiftNotice(const json& ev) {
  pendingGifts.push_back(ev);
  gfx.play("Ui_BasketDisplayItem");
}
