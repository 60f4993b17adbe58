// The last layer of the match frame: the hint line of a game master who
// watches unseen, the notice that answers an item use, and the click on a
// player in the playfield that opens the player's profile.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "records/records.h"
#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/hud/hud_internal.h"
#include "match/hud/hud_state.h"
#include "match/scene/scene.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/hud/hud.h"

namespace {

// The map is larger than the view: the spectator can scroll.
bool mapScrolls() {
  const int cols = W.grid.empty() ? 15 : static_cast<int>(W.grid.front().size());
  const int rows = W.grid.empty() ? 13 : static_cast<int>(W.grid.size());
  return cols > gridW || rows > gridH;
}

// Where a line of this layer is centred: (320, y) on normal maps, over the
// playfield's centre on adventure and season-2 stages.
SDL_Point lastLayerLineAt(int normalY, int stageDy) {
  if (!rpgStage && !monS2Stage) return {320, normalY};
  const SDL_Point c = hudFieldCorner();
  return {c.x + 20 * gridW, c.y + stageDy};
}

bool playerClickAllowed(bool hadFocus) {
  if (!in.click || (in.mod & KMOD_CTRL) != 0) return false;
  if (clickTaken || overlayOpen || hadFocus || focusField != nullptr) return false;
  if (itemPanelOpen || emoteBar || luckyCard.open || up.windowOverMatch()) return false;
  const SDL_Point c = hudFieldCorner();
  if (in.x < c.x || in.y < c.y || in.x >= c.x + 40 * gridW || in.y >= c.y + 40 * gridH) return false;
  if (monS2Stage && in.x < 150 && in.y < 230) return false;
  if (rpgStage && in.x < 130 && in.y < 190) return false;
  if (pressX < 0 || std::abs(pressX - in.x) > 6 || std::abs(pressY - in.y) > 6) return false;
  return nowTicks() - pressAt <= 799;
}

}  // namespace

std::string gmWatchHint() {
  if (!hiddenGameMaster()) return {};
  return mapScrolls() ? "GM · ĐANG XEM ẨN — phím 1-8 theo người · mũi tên cuộn · Esc thoát"
                      : "GM · ĐANG XEM ẨN — Esc / THOÁT để thôi xem";
}

void matchLastLayer(bool hadFocus) {
  const uint32_t now = nowTicks();
  if (const std::string hint = gmWatchHint(); !hint.empty()) {
    const SDL_Point at = lastLayerLineAt(26, 22);
    gfx.text(hint, at.x, at.y, 13, kHudGold, true, 1, 0, true);
  }
  if (!useNotice.empty() && static_cast<int32_t>(now - useNoticeUntil) < 0) {
    const SDL_Point at = lastLayerLineAt(10, 6);
    gfx.text(useNotice, at.x, at.y, 13, kHudGold, true, 1, 0, true);
  }
  if (!playerClickAllowed(hadFocus)) return;
  const SDL_Point o = hudWorldOrigin();
  const std::string id = playerUnderCursor(in.x, in.y, o.x, o.y);
  if (id.empty()) return;
  uiSound(1);
  up.showPlayer(id);
  clickTaken = true;
}
