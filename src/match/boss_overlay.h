// The boss and adventure stage overlay, drawn over the field and its figures
// every match frame while the boss map is active.
#pragma once

// mapX, mapY: where the map's top-left corner is drawn; baseX, baseY: the
// view's top-left corner in map pixels.
void drawVOverlay(float mapX, float mapY, float baseX, float baseY);
