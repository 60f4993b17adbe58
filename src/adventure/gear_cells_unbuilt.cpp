// Least bodies of the item-cell and number helpers the gear viewer uses.
#include <cstdio>

#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"

// TODO(unbuilt): the item texts' number format.
std::string fmtDec2(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// TODO(unbuilt): the item cell's level, grade, count and frame; the icon only.
void rqDrawLevel(SDL_Rect cell, int64_t sn, const json*, int64_t, bool, bool dim) {
  drawSpriteFit(rqItemIcon(sn), cell, dim ? 110 : 255);
}

// TODO(unbuilt): the quest board's digit drawer.
void rqDrawDigits(const std::string& text, int x) {
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] >= '0' && text[i] <= '9')
      gfx.drawPivot("V/RPGMyInfo/RPG_MP_Img", 41 + (text[i] - '0'), static_cast<float>(x + 9 * static_cast<int>(i)),
                    217);
}
