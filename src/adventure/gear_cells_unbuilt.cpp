// Least body of the item cell the gear viewer uses.
#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"

// TODO(unbuilt): the item cell's level, grade, count and frame; the icon only.
void rqDrawLevel(SDL_Rect cell, int64_t sn, const json*, int64_t, bool, bool dim) {
  drawSpriteFit(rqItemIcon(sn), cell, dim ? 110 : 255);
}
