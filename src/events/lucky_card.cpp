// The lucky card dialog: three face-down cards, one flips to show the
// prize the server already chose. It waits for the result dialog in a
// match, picks for the player after 5 s and closes itself 2 s after a pick.
#include <algorithm>

#include "records/records.h"
#include "match/match.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

constexpr int kCardOffsets[3] = {64, 192, 320};
constexpr uint32_t kAutoPickMs = 5000;
constexpr uint32_t kAutoCloseMs = 2000;

// In a match the dialog waits for the result dialog and shows with it.
bool waitsForResult(uint32_t now) {
  if (scene != Scene::Match) return false;
  return modal != Dialog::MatchResult || static_cast<int32_t>(now - resultShowAt) < 0;
}

void drawCountdown(uint32_t now, uint32_t elapsed) {
  int frame = luckyCard.picked < 0 ? static_cast<int>(std::min<uint32_t>(elapsed / 357, 13))
                                   : 12 + static_cast<int>((now / 300) % 2);
  gfx.drawPivot("V/LuckyCard/LuckyCard_Count", frame, 342, 128);
}

void drawCards(uint32_t now) {
  for (int i = 0; i < 3; ++i) {
    const int off = kCardOffsets[i];
    if (i == luckyCard.picked) {
      gfx.drawPivot("V/LuckyCard/LuckyCard_ResultButton", static_cast<int>((now / 200) % 3), off + 146, 344);
      if (luckyCard.reward.is_object()) drawRewardIcon(luckyCard.reward, off + 188, 359, 40, 44);
      gfx.drawPivot("V/LuckyCard/LuckyCard_1P2P", 0, off + 245, 351);
      continue;
    }
    const bool waiting = luckyCard.picked < 0;
    if (spriteButton("V/LuckyCard/LuckyCard_CardButton", off + 146, 344, waiting, false) && waiting) {
      luckyCard.picked = i;
      luckyCard.pickedAt = now;
      gfx.play("Click");
      in.click = false;
    }
  }
}

void close() {
  luckyCard.open = false;
  in.click = false;
  // The prize is already the player's: the profile brings it in.
  apiRequest("GET", "/api/profile", nullptr, {});
}

}  // namespace

void drawLuckyCard() {
  if (!luckyCard.open) return;
  if (scene == Scene::Login) {
    luckyCard.open = false;
    return;
  }
  const uint32_t now = nowTicks();
  if (waitsForResult(now)) return;
  if (luckyCard.openedAt == 0) luckyCard.openedAt = now;
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 70});
  gfx.drawPivot("V/LuckyCard/LuckyCard_Dlg_Back", 0, 146, 101);
  const uint32_t elapsed = now - luckyCard.openedAt;
  if (luckyCard.picked < 0 && elapsed >= kAutoPickMs) {
    luckyCard.picked = 0;
    luckyCard.pickedAt = now;
  }
  drawCountdown(now, elapsed);
  drawCards(now);
  std::string message = luckyCard.picked < 0 ? "Chúc mừng! Hãy lật 1 thẻ để nhận quà may mắn!"
                                             : "Nhận được " + rewardName(luckyCard.reward) + "! Xem ở Cá nhân.";
  drawWrappedText(message, 226, 306, 357, 12, kWhite, 16, 2);
  if (luckyCard.picked < 0) return;
  const bool ok = spriteButton("V/Etc/BtOk", 346, 436, true, false);
  const bool enter = in.enter;
  if (ok || enter || now - luckyCard.pickedAt >= kAutoCloseMs) {
    if (enter) in.enter = false;
    close();
  }
}

void openLuckyCard(const json& ev) {
  luckyCard.open = true;
  luckyCard.reward = jsonnum::at(ev, "reward");
  luckyCard.openedAt = luckyCard.pickedAt = 0;
  luckyCard.picked = -1;
}

bool luckyCardShown() { return luckyCard.open && scene != Scene::Login && !waitsForResult(nowTicks()); }
