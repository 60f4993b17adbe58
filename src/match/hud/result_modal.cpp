// Dialog::MatchResult: the match result dialog over the room or the match, and the
// leave five seconds after it showed.
#include <exception>

#include "records/records.h"
#include "match/state/state.h"
#include "match/hud/result_dialog.h"
#include "platform/platform.h"
#include "common/common.h"
#include "match/scene/scene.h"

namespace {

constexpr int32_t kLeaveAfterMs = 5000;

}  // namespace

void resultModalDraw() {
  try {
    drawMatchResult();
  } catch (const std::exception&) {
    // A broken frame is skipped; the leave below still comes.
  }
  if (modal != Dialog::MatchResult) return;
  if (static_cast<int32_t>(nowTicks() - resultShowAt) < kLeaveAfterMs) return;
  // The lucky cards are the player's to turn; the room waits for them.
  if (luckyCard.open) return;
  leaveRoomAfterResult();
}
