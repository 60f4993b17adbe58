// What the frame loop adds to the waiting room: the match art warms up
// while the players wait, and a game master is reminded that the room is
// watched hidden from its players.
#include <set>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "common/common.h"
#include "ui/ui.h"

uint32_t roomSeenAt = 0, roomSince = 0;
int32_t stageArtEv = -1;

namespace {

// A gap this long means the room was left or the frame stalled: the wait
// starts again, so that warming never competes with entering the room.
constexpr uint32_t kStayBreakMs = 301;
constexpr uint32_t kWarmAfterMs = 500;

void warmStageArt(uint32_t now) {
  if (now - roomSince < kWarmAfterMs) return;
  // Evicted textures would be missing at the match start: queue again.
  if (gfx.trimEvictions != stageArtEv) {
    stageArtEv = gfx.trimEvictions;
    preloadQueue.clear();
    std::set<std::string> keys;
    loadStageArt(keys);
  }
  matchPreload();
}

}  // namespace

void roomExtras() {
  uint32_t now = nowTicks();
  if (roomSeenAt == 0 || now - roomSeenAt >= kStayBreakMs) {
    roomSince = roomSeenAt = now;
  } else {
    roomSeenAt = now;
    warmStageArt(now);
  }
  if (jsonnum::flag(PROF, "gm", false))
    gfx.text("GM · ĐANG XEM PHÒNG (ẩn — người chơi không thấy bạn) · QUAY LẠI để thôi xem", 400, 70, 13,
             {255, 225, 138, 255}, true, 1, 0, true);
}
