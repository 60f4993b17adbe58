// Modal 10: the match result dialog over the room or the match, and the
// leave five seconds after it showed.
#include <exception>

#include "dispatch/dispatch.h"
#include "dispatch/match_events.h"
#include "match/hud/result_dialog.h"
#include "modals/modals.h"
#include "platform/platform.h"
#include "shell/shell.h"

// TODO(unbuilt): the least form until the modal host is built; a reward of
// the lucky-card dialog still on screen holds the leave.
void resultModalDraw() {
  try {
    drawMatchResult();
  } catch (const std::exception&) {
    // A broken frame is skipped; the leave below still comes.
  }
  if (modal != 10) return;
  if (static_cast<int32_t>(nowTicks() - resultShowAt) < 5000) return;
  if (luckyCard.open) return;
  leaveRoomAfterResult();
}
