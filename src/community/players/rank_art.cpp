// The rankings board's built-in images: decoded once by name, stretched as
// nine pieces, and the light sweep over the top rows.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <SDL2/SDL_image.h>

#include "community/players/players.h"
#include "community/players/rank_board_parts.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

// Made at build time by tools/rankart, in the order of kImages.
const unsigned char* rankArtPng(int index, uint32_t* size);

namespace {

struct Inset {
  const char* name;
  int32_t left, bottom, right, top;
};

// The board's layout is computed from these sizes and insets.
constexpr Inset kInsets[24] = {
    {"row", 10, 11, 10, 11},   {"rowgold", 10, 11, 10, 11}, {"rowsilv", 10, 11, 10, 11},
    {"rowbron", 10, 11, 10, 11}, {"rk", 12, 0, 5, 0},       {"rkgold", 12, 0, 5, 0},
    {"rksilv", 12, 0, 5, 0},   {"rkbron", 12, 0, 5, 0},     {"me", 10, 15, 10, 10},
    {"sel", 9, 10, 9, 10},     {"tabon", 31, 0, 31, 0},     {"taboff", 12, 0, 12, 0},
    {"go", 0, 0, 0, 0},        {"empty", 0, 0, 0, 0},       {"m1", 0, 0, 0, 0},
    {"m2", 0, 0, 0, 0},        {"m3", 0, 0, 0, 0},          {"r1", 0, 0, 0, 0},
    {"r2", 0, 0, 0, 0},        {"r3", 0, 0, 0, 0},          {"dig", 0, 0, 0, 0},
    {"diggold", 0, 0, 0, 0},   {"digsilv", 0, 0, 0, 0},     {"digbron", 0, 0, 0, 0}};

const EmbeddedImage* imageTable() {
  static EmbeddedImage table[24];
  static bool made = false;
  if (!made) {
    for (int i = 0; i < 24; ++i) {
      uint32_t size = 0;
      const unsigned char* png = rankArtPng(i, &size);
      const Inset& s = kInsets[i];
      table[i] = {s.name, png, png ? size : 0, s.left, s.bottom, s.right, s.top};
    }
    made = true;
  }
  return table;
}

}  // namespace

// The textures live in the image cache, so they go with the renderer (a
// device reset or a new renderer would leave a private cache dangling); a
// name that is not built in, or fails to decode, stays there without a
// texture and is never decoded again.
SDL_Texture* embeddedTexture(const char* name, const EmbeddedImage** entry) {
  const std::string want = name ? name : "";
  const EmbeddedImage* found = nullptr;
  const EmbeddedImage* table = imageTable();
  for (int i = 0; i < 24 && !found; ++i)
    if (want == table[i].name) found = &table[i];
  if (entry) *entry = found;
  if (!gfx.renderer) return nullptr;
  const std::string key = "\x01" "rank-art/" + want;
  auto it = gfx.imageCache.find(key);
  if (it == gfx.imageCache.end()) {
    ImageEntry e;
    if (found && found->png) {
      SDL_RWops* rw = SDL_RWFromConstMem(found->png, static_cast<int>(found->size));
      e.tex = rw ? IMG_LoadTexture_RW(gfx.renderer, rw, 1) : nullptr;
    }
    if (e.tex) {
      SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
      int w = 0, h = 0;
      SDL_QueryTexture(e.tex, nullptr, nullptr, &w, &h);
      e.bytes = static_cast<uint64_t>(w) * h * 4;
    }
    it = gfx.imageCache.emplace(key, e).first;
  }
  it->second.lastUse = gfx.frameNo;
  return it->second.tex;
}

void drawNineSlice(const char* image, SDL_Rect r) {
  // The image and its borders.
  const EmbeddedImage* e = nullptr;
  SDL_Texture* tex = embeddedTexture(image, &e);
  if (!tex || !e) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  const int L = e->left, T = e->top, R = e->right, B = e->bottom;
  // A rectangle smaller than the borders gives each side half of it.
  const int lw = std::min(L, r.w / 2), rw = std::min(R, r.w / 2);
  const int tH = std::min(T, r.h / 2), bh = std::min(B, r.h / 2);
  // Nine parts: corners as they are, edges and middle stretched.
  const int sx[4] = {0, L, tw - R, tw}, sy[4] = {0, T, th - B, th};
  const int dx[4] = {r.x, r.x + lw, r.x + r.w - rw, r.x + r.w};
  const int dy[4] = {r.y, r.y + tH, r.y + r.h - bh, r.y + r.h};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      const SDL_Rect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) gfx.copy(tex, &src, dst);
    }
}

void drawShine(SDL_Rect r, uint32_t periodMs, int strength, uint32_t phase) {
  if (periodMs == 0 || !gfx.renderer) return;
  // The band crosses during the first half of each period.
  const uint32_t t = (nowTicks() + phase) % periodMs;
  const int off = static_cast<int>(2 * static_cast<int64_t>(t) * (r.w + 60) / periodMs);
  if (r.x - 30 + off > r.x + r.w + 30) return;
  // Drawn only inside the rectangle and any clip already set.
  SavedRenderState keep(gfx.renderer);
  SDL_Rect clip = r;
  if (keep.clipped() && !SDL_IntersectRect(&keep.clip(), &r, &clip)) return;
  keep.clipTo(r);
  // A soft slanted band, brightest in the middle, added over the art.
  for (int k = -14; k <= 14; ++k) {
    const int a = strength * (15 - std::abs(k)) / 15;
    const int xs = r.x + off - 30 + k;
    gfx.line(xs + r.h / 3, r.y, xs - r.h / 3, r.y + r.h, {255, 250, 220, static_cast<uint8_t>(std::clamp(a, 0, 255))},
             true);
  }
}
