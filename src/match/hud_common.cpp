// The pieces the screen HUD layers share.
#include "match/hud_internal.h"
#include "match/match_camera.h"
#include "match/match_scene.h"
#include "match/use_items.h"
#include "platform/platform.h"
#include "shell/input/input.h"

// Places the playfield on the screen for each stage kind and gives HUD layers their shared mouse
// tests and item use; monS2Stage wins when both stage flags are set.
SDL_Point hudFieldCorner() {
  if (monS2Stage) return {1, 30};
  if (rpgStage) return {0, 30};
  return {20, 41};
}

SDL_Point hudWorldOrigin() {
  const SDL_Point c = hudFieldCorner();
  return {c.x - static_cast<int>(matchCam.roundX), c.y - static_cast<int>(matchCam.roundY)};
}

bool hudMouseIn(int x0, int y0, int x1, int y1) { return in.x >= x0 && in.x <= x1 && in.y >= y0 && in.y <= y1; }

bool hudHover(int x0, int y0, int x1, int y1) {
  // A mouse at rest for a full second no longer hovers.
  return hudMouseIn(x0, y0, x1, y1) && nowTicks() - lastMouseMoveAt <= 999;
}

void hudUseItem(int32_t kind) {
  // Guards the ITEM_KEYS index below.
  if (kind < 0 || kind >= kItemKinds) return;
  pinItem(kind);
  sendUseItem(ITEM_KEYS[kind]);
}
