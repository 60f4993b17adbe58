// The pixel font's lookups, widths and drawing; the atlas is built from the
// 1-bit tables on first use.
#include "match/field/pixel_font.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "text_util.h"

namespace {

// Draws chat text from one cached atlas and measures it by the same per-character widths. The
// atlas holds a 64-column grid of glyph bodies and, from kOutlineTop down, the same grid of
// outlines: 3378 glyphs need 53 rows of 17 px, which is 901. Both drawing and measuring walk a
// string with nextUtf8Char, look the code point up with pixelGlyphIndex, and fall back to 11 px
// TTF text when there is no glyph.
constexpr int kAtlasW = 896, kAtlasH = 1802, kOutlineTop = 901;
// A 12x15 body plus one pixel on each side for the outline.
constexpr int kCellW = 14, kCellH = 17;

// The atlas lives in the image cache, so it goes with the renderer and the
// cache's resets; a failed build is kept there without texture.
const char* const kPixelAtlasKey = "\x01pixel-font-atlas";

// The characters' bytes, "?" for a stray byte.
std::string pixelCharBytes(const std::string& s, const Utf8Char& c) {
  return c.bad ? std::string("?") : s.substr(c.at, c.len);
}

// The pixels are stored plain white so that drawPixelText can tint body and outline with the
// texture's colour mod.
SDL_Texture* buildPixelAtlas() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kAtlasW, kAtlasH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  auto* px = static_cast<uint32_t*>(s->pixels);
  const int pitch = s->pitch / 4;
  for (int i = 0; i < kPixelFontGlyphs; ++i) {
    const uint8_t* b = &kPixelFontBits[static_cast<size_t>(i) * 64];
    const int cx = kCellW * (i % 64), cy = kCellH * (i / 64);
    for (int j = 0; j < 15; ++j) {
      const unsigned w = b[2 * j] | (b[2 * j + 1] << 8);
      // The body sits one pixel in from the cell's corner, while the outline rows below fill the
      // whole cell, so the two line up when drawn at the same place.
      for (int k = 0; k < 12; ++k)
        if (w & (1u << k)) px[(cy + j + 1) * pitch + cx + k + 1] = 0xFFFFFFFFu;
    }
    for (int j = 0; j < 17; ++j) {
      const unsigned w = b[30 + 2 * j] | (b[31 + 2 * j] << 8);
      for (int k = 0; k < 14; ++k)
        if (w & (1u << k)) px[(kOutlineTop + cy + j) * pitch + cx + k] = 0xFFFFFFFFu;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(gfx.renderer, s);
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

SDL_Texture* pixelAtlasTex() {
  if (!gfx.renderer) return nullptr;
  auto it = gfx.imageCache.find(kPixelAtlasKey);
  // A null texture is stored too, so a failed build is not repeated on every call while the entry
  // stays cached.
  if (it == gfx.imageCache.end()) {
    ImageEntry e;
    e.tex = buildPixelAtlas();
    e.bytes = e.tex ? static_cast<uint64_t>(kAtlasW) * kAtlasH * 4 : 0;
    it = gfx.imageCache.emplace(kPixelAtlasKey, e).first;
  }
  it->second.lastUse = gfx.frameNo;
  return it->second.tex;
}

}  // namespace

Utf8Char nextUtf8Char(const std::string& s, size_t& i) {
  Utf8Char c;
  c.at = i;
  // Starts at 1 so that a malformed byte still has a length to step over; the callers' loops end
  // only because i moves on.
  size_t bad = 1;
  const size_t len = txt::wellFormedLen(reinterpret_cast<const unsigned char*>(s.data()) + i, s.size() - i, bad);
  c.len = len ? len : bad;
  c.bad = len == 0;
  c.cp = c.bad ? '?' : txt::codePointAt(s, i);
  i += c.len;
  return c;
}

// Binary search, so the code table must stay in ascending order.
int pixelGlyphIndex(uint32_t cp) {
  const uint32_t* end = kPixelFontCodes + kPixelFontGlyphs;
  const uint32_t* it = std::lower_bound(kPixelFontCodes, end, cp);
  return it != end && *it == cp ? static_cast<int>(it - kPixelFontCodes) : -1;
}

// Must follow the same advance rule as drawPixelText, or measured and drawn widths drift apart.
int pixelCharW(const std::string& s, const Utf8Char& c) {
  const int g = pixelGlyphIndex(c.cp);
  return g >= 0 ? kPixelFontAdvance[g] : gfx.textW(pixelCharBytes(s, c), 11, false);
}

int pixelTextW(const std::string& text) {
  int w = 0;
  for (size_t i = 0; i < text.size();) w += pixelCharW(text, nextUtf8Char(text, i));
  return w;
}

int drawPixelText(const std::string& text, int x, int y, Color colour) {
  SDL_Texture* pixelAtlas = pixelAtlasTex();
  if (pixelAtlas) {
    const float whole = std::round(gfx.uiScale);
    SDL_SetTextureScaleMode(pixelAtlas, std::fabs(gfx.uiScale - whole) <= 0.01f ? SDL_ScaleModeNearest
                                                                                 : SDL_ScaleModeLinear);
  }
  int end = x;
  // Outlines, then bodies, then TTF fallbacks. Cells are 14 px wide but advance by 12 or 6, so
  // drawing glyph by glyph would put an outline over its neighbour's body.
  for (int pass = 0; pass < 3; ++pass) {
    if (pixelAtlas && pass == 0) {
      SDL_SetTextureColorMod(pixelAtlas, 0, 0, 0);
      SDL_SetTextureAlphaMod(pixelAtlas, 255);
    } else if (pixelAtlas && pass == 1) {
      SDL_SetTextureColorMod(pixelAtlas, colour.r, colour.g, colour.b);
      SDL_SetTextureAlphaMod(pixelAtlas, colour.a);
    }
    int cx = x, bx = x;
    for (size_t i = 0; i < text.size();) {
      const Utf8Char c = nextUtf8Char(text, i);
      const int g = pixelGlyphIndex(c.cp);
      int adv = 0;
      if (g >= 0) {
        adv = kPixelFontAdvance[g];
        if (pass < 2 && pixelAtlas && c.cp != ' ') {
          // A combining mark has advance 0 and goes back over the character before it: after a 12
          // px glyph at x = 20, cx is 32 but the mark draws at 20.
          const int dx = adv ? cx : bx;
          SDL_Rect src{kCellW * (g % 64), kCellH * (g / 64) + (pass == 0 ? kOutlineTop : 0), kCellW, kCellH};
          SDL_Rect dst{dx - 1, y - 1, kCellW, kCellH};
          SDL_RenderCopy(gfx.renderer, pixelAtlas, &src, &dst);
        }
      } else {
        const std::string bytes = pixelCharBytes(text, c);
        adv = gfx.textW(bytes, 11, false);
        if (pass == 2) gfx.text(bytes, cx, y + 1, 11, colour, false, 0, 0, true);
      }
      if (adv || g < 0) bx = cx;
      cx += adv;
    }
    end = cx;
  }
  return end;
}
