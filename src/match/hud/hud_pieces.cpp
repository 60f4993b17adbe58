// Small HUD drawings of the match: item icons, the "x" count, the kill
// counter, the captain stage's speech window and the off-view monster marker.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/scene/scene.h"
#include "ui/ui.h"

// Places small match graphics from the position, index or count the caller passes; nothing is
// remembered between calls. Item icons crop frame 0 of their sheet, with the source rectangle
// multiplied by the sheet's scale while the target size comes from the unscaled frame. An index
// out of range, a tiny size or a sheet without a texture or frames draws nothing. The count, kill
// counter and speech window use fixed frames and offsets.
void drawMatchItemIcon(int index, float x, float y, float s) {
  if (index < 0 || index >= kItemKinds || s < 0.02f) return;
  const std::string& name = ITEM_SPRITES[index];
  Sheet* sh = gfx.sheet(name);
  if (!sh || !sh->tex || sh->frames.empty()) return;
  const Frame& f = sh->frames[0];
  const float k = static_cast<float>(std::max(sh->scale, 1));
  const SDL_Rect src{static_cast<int>(f.l * k), static_cast<int>(f.t * k), static_cast<int>((f.r - f.l) * k),
                     static_cast<int>((f.b - f.t) * k)};
  SDL_FRect dst;
  if (name.rfind("V/", 0) == 0) {
    dst = {x - f.ax * s, y - f.ay * s, (f.r - f.l) * s, (f.b - f.t) * s};
  } else {
    // Fitted into a 40-px box over the cell.
    const float w = static_cast<float>(f.hasOb ? f.ob[2] - f.ob[0] : f.r - f.l);
    const float h = static_cast<float>(f.hasOb ? f.ob[3] - f.ob[1] : f.b - f.t);
    // With s = 1 a 50x20 frame gets q = 0.8 and becomes 40x16, while a 10x10 one stops at 1.6 and
    // becomes 16x16. The 1 in the max prevents division by zero.
    const float q = std::min(1.6f, 40 * s / std::max({w, h, 1.f}));
    dst = {x + 19 * s - w * q / 2, y - 34 * s - h * q / 2, w * q, h * q};
  }
  DrawLook look;
  if (s < 0.999f) look.filter = DrawLook::Filter::Linear;
  gfx.copy(sh->tex, &src, dst, 255, look);
}

void drawCountX(int n) {
  std::string t = "x";
  t += std::to_string(n);
  const Color edge{0, 60, 137, 255};
  const int at[4][2] = {{627, 577}, {629, 577}, {628, 576}, {628, 578}};
  // Four copies shifted by one pixel make the outline, so the white text must come last to cover
  // their middle.
  for (const auto& p : at) gfx.text(t, p[0], p[1], 11, edge, true);
  gfx.text(t, 628, 577, 11, Color{255, 255, 255, 255}, true);
}

void drawKillCount(int n, int f, float x, float y, float dx) {
  // Two digit frames are drawn, so n must stay within 0 to 99; 7 becomes frames f + 0 and f + 7.
  n = std::clamp(n, 0, 99);
  gfx.drawPivot("V/Game/Kill_Image", f + n / 10, x, y, 255);
  gfx.drawPivot("V/Game/Kill_Image", f + n % 10, x + dx, y, 255);
}

void drawChatWindowFrame(int side, int frame, const std::string& text) {
  if (side == 0) {
    gfx.drawPivot("V/WhiteAngel/ChatWindow_WhiteAngel", frame, 0, 414, 255);
    gfx.drawPivot("V/WhiteAngel/ChatWindow_Left", 0, 120, 478, 255);
  } else {
    gfx.drawPivot("V/WhiteAngel/ChatWindow_DarkHero", frame, 461, 402, 255);
    gfx.drawPivot("V/WhiteAngel/ChatWindow_Right", 0, 182, 478, 255);
  }
  drawWrappedText(text, side == 0 ? 170 : 200, 496, 292, 12, Color{0, 93, 168, 255}, 16, 4);
}

