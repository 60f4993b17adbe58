// The zombie stage's fog of war: 8-px cells, five per tile, darkness 130
// unless a light clears it, turned into one streaming overlay texture.
#include "match/field/sight_fog.h"

#include <algorithm>
#include <cmath>

#include "gfx/gfx.h"
#include "match/modes/modes.h"
#include "match/state/state.h"
#include "common/common.h"


namespace {

// The overlay texture lives in the image cache (it goes with the renderer);
// it is made again only when the grid size changes.
const char* const kFogTexKey = "\x01zombie-fog";

// Reuses the cached texture while the grid size is unchanged. A failed creation is not cached, so
// the next call tries again.
SDL_Texture* fogTextureFor(int fw, int fh) {
  auto it = gfx.imageCache.find(kFogTexKey);
  if (it != gfx.imageCache.end() && it->second.tex) {
    int w = 0, h = 0;
    SDL_QueryTexture(it->second.tex, nullptr, nullptr, &w, &h);
    if (w == fw && h == fh) {
      it->second.lastUse = gfx.frameNo;
      return it->second.tex;
    }
    // The texture is destroyed before its entry is erased, since the entry holds the pointer used
    // here.
    SDL_DestroyTexture(it->second.tex);
    gfx.imageCache.erase(it);
  }
  SDL_Texture* t = SDL_CreateTexture(gfx.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, fw, fh);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // One texel is one fog cell, so nearest scaling keeps the 8 px cells sharp.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  ImageEntry e;
  e.tex = t;
  e.lastUse = gfx.frameNo;
  e.bytes = static_cast<uint64_t>(fw) * fh * 4;
  gfx.imageCache[kFogTexKey] = e;
  return t;
}

}  // namespace

// Needs fogW, fogH and both grids set up first, as drawZombieFog does; with grids too small it
// returns without change.
void revealFog(const Pl& p) {
  int r = 30;
  auto lv = bossZomb.zs.find(p.id);
  // Radius in cells: 30 by default, 10 at level 2 and 15 above it.
  if (lv != bossZomb.zs.end()) r = lv->second > 2 ? 15 : lv->second == 2 ? 10 : 30;
  const int cy = static_cast<int>(std::floor(p.drawY / 8)), cx = static_cast<int>(std::floor(p.drawX / 8));
  const int W5 = sightFog.fogW, H5 = sightFog.fogH;
  if (sightFog.fogDark.size() < static_cast<size_t>(W5) * H5 || sightFog.fogLit.size() < static_cast<size_t>(W5) * H5)
    return;
  // Darkness grows with distance: with r = 30 a cell 16 away gets 63 and one 32 away gets 126,
  // just under the unlit 130.
  const double step = 130.0 / (r + 3);
  for (int i = std::max(cy - r - 1, 0); i <= std::min(cy + r + 1, H5 - 1); ++i)
    for (int j = std::max(cx - r - 1, 0); j <= std::min(cx + r + 1, W5 - 1); ++j) {
      const int t = static_cast<int>(std::sqrt(static_cast<double>((cy - i) * (cy - i) + (cx - j) * (cx - j))));
      if (t > r + 2) continue;
      const auto v = static_cast<uint8_t>(static_cast<int>(t * step));
      const size_t k = static_cast<size_t>(i) * W5 + j;
      // Taking the minimum lets lights overlap in any order without one darkening what another
      // cleared.
      sightFog.fogDark[k] = std::min(sightFog.fogDark[k], v);
      sightFog.fogLit[k] = 1;
    }
}

void drawZombieFog(int ox, int oy, uint32_t now) {
  // Cleared first, so every early return leaves the fog marked as off.
  sightFog.active = false;
  const Pl* me = nullptr;
  for (const Pl& p : W.players)
    if (!myPid.empty() && p.id == myPid) me = &p;
  // The signed difference also holds the fog back when the start time still lies ahead of now.
  if (!bossZomb.active || W.over || W.grid.empty() || W.grid[0].empty() || !me ||
      static_cast<int32_t>(now - bossZomb.since) < 2500)
    return;
  const int fw = 5 * static_cast<int>(W.grid[0].size()), fh = 5 * static_cast<int>(W.grid.size());
  sightFog.fogW = fw;
  sightFog.fogH = fh;
  // Both grids are rebuilt on each call, so light from earlier positions does not linger.
  sightFog.fogDark.assign(static_cast<size_t>(fw) * fh, 130);
  sightFog.fogLit.assign(static_cast<size_t>(fw) * fh, 0);
  revealFog(*me);
  auto myLevel = bossZomb.zs.find(myPid);
  // A player at level 2 or more also sees by the light of the other living players at those
  // levels.
  if (myLevel != bossZomb.zs.end() && myLevel->second >= 2)
    for (const Pl& p : W.players) {
      if (p.id == myPid || !p.alive || p.dead) continue;
      auto lv = bossZomb.zs.find(p.id);
      if (lv != bossZomb.zs.end() && lv->second >= 2) revealFog(p);
    }
  // Set before the texture work, so the grids count as valid even when nothing can be drawn.
  sightFog.active = true;
  if (!gfx.renderer) return;
  SDL_Texture* fogTexture = fogTextureFor(fw, fh);
  if (!fogTexture) return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(fogTexture, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < fh; ++y) {
    // Rows are found by the pitch in bytes, which may be larger than four times the width.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch);
    // The darkness becomes the alpha of a black pixel.
    for (int x = 0; x < fw; ++x) row[x] = static_cast<uint32_t>(sightFog.fogDark[static_cast<size_t>(y) * fw + x]) << 24;
  }
  SDL_UnlockTexture(fogTexture);
  SDL_Rect dst{ox, oy, 8 * fw, 8 * fh};
  SDL_RenderCopy(gfx.renderer, fogTexture, nullptr, &dst);
}
