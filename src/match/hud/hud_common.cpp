// The pieces the screen HUD layers share.
#include "match/hud/hud_internal.h"
#include "match/scene/scene.h"
#include "match/field/field.h"
#include "platform/platform.h"
#include "ui/ui.h"
#include "input/input.h"

SDL_Point hudFieldCorner() { return {worldView.field.x, worldView.field.y}; }

SDL_Point hudWorldOrigin() { return {worldOrigin.x, worldOrigin.y}; }
bool hudHover(int x0, int y0, int x1, int y1) {
  // Both far edges belong to the rectangle, hence the + 1: 660 to 719 is 60 pixels wide.
  return mouseIn({x0, y0, x1 - x0 + 1, y1 - y0 + 1}) && nowTicks() - lastMouseMoveAt <= 999;
}

void hudUseItem(int32_t kind) {
  // The number indexes ITEM_KEYS below, so one outside the table is dropped first.
  if (kind < 0 || kind >= kItemKinds) return;
  pinItem(kind);
  sendUseItem(ITEM_KEYS[kind]);
}
