// The room state badges (playing, full, waiting) are small pictures of the
// program's own, made on first use; frames of "V/Lobby/LB_Img" stand in
// when they cannot be made.
#include <SDL2/SDL_ttf.h>

#include "gfx/gfx.h"
#include "screens/lobby/lobby_internal.h"

namespace {

struct BadgeArt {
  int frame;
  int w, h, shift;
  const char* label;
  SDL_Color edge, body, ink;
};

const BadgeArt kBadges[4] = {
    {61, 89, 19, 0, "Đang chơi", {120, 20, 20, 255}, {226, 70, 52, 255}, {255, 255, 255, 255}},
    {62, 39, 22, -3, "Đầy", {90, 40, 0, 255}, {250, 150, 30, 255}, {255, 255, 255, 255}},
    {63, 87, 24, -4, "Đang chờ", {10, 70, 30, 255}, {60, 185, 90, 255}, {255, 255, 255, 255}},
    {85, 87, 24, -4, "Đang chờ", {70, 20, 90, 255}, {160, 80, 200, 255}, {255, 255, 255, 255}},
};

struct BadgeTextures {
  SDL_Renderer* owner = nullptr;  // the textures belong to this renderer
  SDL_Texture* tex[4] = {};
  bool tried[4] = {};
};
BadgeTextures stateBadgeTex;

// A pill with a dark rim and the label centred in it.
SDL_Surface* paintBadge(const BadgeArt& art) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, art.w, art.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  auto paint = [s](int x, int y, int w, int h, SDL_Color c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  };
  paint(1, 0, art.w - 2, art.h, art.edge);
  paint(0, 1, art.w, art.h - 2, art.edge);
  paint(1, 1, art.w - 2, art.h - 2, art.body);
  if (TTF_Font* f = gfx.font(11, true, false)) {
    if (SDL_Surface* t = TTF_RenderUTF8_Blended(f, art.label, art.ink)) {
      SDL_Rect at{(art.w - t->w) / 2, (art.h - t->h) / 2, t->w, t->h};
      SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(t, nullptr, s, &at);
      SDL_FreeSurface(t);
    }
  }
  return s;
}

// The badge's texture, made once per renderer; null when it cannot be made.
SDL_Texture* badgeTexture(int i) {
  BadgeTextures& b = stateBadgeTex;
  if (b.owner != gfx.renderer) {
    // Another renderer cannot use these; the old one freed them with itself.
    b = BadgeTextures{};
    b.owner = gfx.renderer;
  }
  if (!b.tried[i]) {
    b.tried[i] = true;
    if (SDL_Surface* s = paintBadge(kBadges[i])) {
      b.tex[i] = SDL_CreateTextureFromSurface(gfx.renderer, s);
      SDL_FreeSurface(s);
    }
  }
  return b.tex[i];
}

}  // namespace

void drawStateBadge(int f, int x, int y) {
  for (int i = 0; i < 4; ++i) {
    const BadgeArt& art = kBadges[i];
    if (art.frame != f) continue;
    SDL_Texture* tex = gfx.renderer ? badgeTexture(i) : nullptr;
    if (!tex) {
      gfx.drawPivot("V/Lobby/LB_Img", f, x + 83, y + 51, 255);
      return;
    }
    const SDL_Rect dst{x + 83, y + 51 + art.shift, art.w, art.h};
    gfx.copy(tex, nullptr, dst, 255,
             {kWhite, false, offWholeScale(gfx.uiScale) ? DrawLook::Filter::Linear : DrawLook::Filter::Nearest});
    return;
  }
}

void stateBadgesReset() {
  for (SDL_Texture* t : stateBadgeTex.tex)
    if (t) SDL_DestroyTexture(t);
  stateBadgeTex = BadgeTextures{};
}
