// Text: font selection with per-character fallback to symbol fonts, cached
// widths, cuts and rendered textures, drawn at the render resolution.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

#include "gfx/gfx.h"
#include "gfx/gfx_internal.h"
#include "platform/platform.h"
#include "text_util.h"

namespace {

const std::string kEllipsis = "\xE2\x80\xA6";

int pixelSize(int size) { return std::max(1L, std::lroundf(size * gfx.uiScale)); }

const std::string& basePath() {
  static const std::string base = [] {
    char* p = SDL_GetBasePath();
    std::string s = p ? p : "./";
    SDL_free(p);
    return s;
  }();
  return base;
}

// Hangul and the CJK blocks read best in the Korean font.
bool needsKorean(const std::string& t) {
  for (size_t i = 0; i < t.size(); i += txt::charLen(t, i)) {
    if (static_cast<unsigned char>(t[i]) < 0x80) continue;
    const uint32_t cp = txt::codePointAt(t, i);
    if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x3000 && cp <= 0x9FFF))
      return true;
  }
  return false;
}

bool needsGlyphFallback(const std::string& t) {
  static const uint32_t ranges[][2] = {{0x0F00, 0x0FFF}, {0x10A0, 0x10FF}, {0x2100, 0x2BFF}, {0x2E80, 0x30FF},
                                       {0x4E00, 0x9FFF}, {0xA9C0, 0xA9DF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF}};
  for (size_t i = 0; i < t.size(); i += txt::charLen(t, i)) {
    const auto lead = static_cast<unsigned char>(t[i]);
    if (lead < 0x80) continue;
    // Past the Basic Multilingual Plane, or a byte no font draws.
    if (lead >= 0xF0) return true;
    const uint32_t cp = txt::codePointAt(t, i);
    if (cp == 0xFFFD) continue;
    for (auto& r : ranges)
      if (cp >= r[0] && cp <= r[1]) return true;
  }
  return false;
}

// ---- symbol fonts: read once per run, opened once per pixel size ----

struct SymFont {
  const char* entry;
  const char* file;
  bool small;  // opened at 70 % of the pixel size
};
const SymFont kSymFonts[5] = {{"extra/sym.ttf", "fonts/sym.ttf", false},
                              {"extra/sym_jp.otf", "fonts/sym_jp.otf", false},
                              {"extra/sym_math.ttf", "fonts/sym_math.ttf", false},
                              {"extra/sym_jv.ttf", "fonts/sym_jv.ttf", true},
                              {"extra/sym_tb.ttf", "fonts/sym_tb.ttf", true}};

const std::vector<uint8_t>& symData(int i) {
  static std::vector<uint8_t> data[5];
  static bool tried[5] = {};
  if (tried[i]) return data[i];
  tried[i] = true;
  data[i] = gfx.extraPack.get(kSymFonts[i].entry);
  if (data[i].empty()) {
    std::ifstream f(basePath() + kSymFonts[i].file, std::ios::binary | std::ios::ate);
    std::streamoff n = f ? (std::streamoff)f.tellg() : 0;
    if (n >= 1 && n <= 8388607) {
      data[i].resize((size_t)n);
      f.seekg(0);
      if (!f.read((char*)data[i].data(), n)) data[i].clear();
    }
  }
  return data[i];
}

TTF_Font* symFont(int i, int px) {
  static std::map<std::pair<int, int>, TTF_Font*> open;
  auto key = std::make_pair(i, px);
  auto it = open.find(key);
  if (it != open.end()) return it->second;
  const std::vector<uint8_t>& d = symData(i);
  int size = kSymFonts[i].small ? std::max(1L, std::lround(px * 0.7)) : px;
  SDL_RWops* rw = memReader(d);
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
  open[key] = f;
  return f;
}

struct Run {
  TTF_Font* font;
  std::string text;
};

bool provides(TTF_Font* f, uint32_t cp) { return f && TTF_GlyphIsProvided32(f, cp); }

// The code point of the UTF-8 character at i; n gets its length in bytes,
// cut at the end of the text.
uint32_t codePointAt(const std::string& t, size_t i, size_t& n) {
  unsigned char c = t[i];
  n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
  n = std::min(n, t.size() - i);
  uint32_t cp = n == 1 ? c : c & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | ((unsigned char)t[i + k] & 0x3F);
  return cp;
}

// The row of the baseline in a rendered line: the font's ascent, or more
// when a glyph reaches higher. The renderer grows the surface upward for
// such glyphs (Vietnamese capitals with stacked marks, like "Ẩ", rise up to
// a fifth of the size above the ascent) rather than clipping them.
int baselineRow(TTF_Font* f, const std::string& t) {
  int row = TTF_FontAscent(f);
  for (size_t i = 0, n = 1; i < t.size(); i += n) {
    uint32_t cp = codePointAt(t, i, n);
    int minx, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) row = std::max(row, maxy);
  }
  return row;
}

std::vector<Run> splitByFont(const std::string& t, TTF_Font* mainFont, TTF_Font* korean, int px) {
  std::vector<Run> runs;
  for (size_t i = 0, n = 1; i < t.size(); i += n) {
    uint32_t cp = codePointAt(t, i, n);
    TTF_Font* f = mainFont;
    if (cp > 127 && !provides(mainFont, cp)) {
      TTF_Font* sym = nullptr;
      for (int s = 0; s < 5 && !sym; ++s)
        if (provides(symFont(s, px), cp)) sym = symFont(s, px);
      if (sym)
        f = sym;
      else if (provides(korean, cp))
        f = korean;
    }
    if (!runs.empty() && runs.back().font == f)
      runs.back().text.append(t, i, n);
    else
      runs.push_back({f, t.substr(i, n)});
  }
  return runs;
}

// The rendered line; `baseline` gets the row of its baseline.
SDL_Surface* renderSurface(const std::string& t, int px, bool bold, SDL_Color c, int& baseline) {
  TTF_Font* f = gfx.font(px, bold, needsKorean(t));
  if (!f) return nullptr;
  auto whole = [&](TTF_Font* font) {
    baseline = baselineRow(font, t);
    return TTF_RenderUTF8_Blended(font, t.c_str(), c);
  };
  if (!needsGlyphFallback(t)) return whole(f);
  TTF_Font* mainFont = gfx.font(px, bold, false);
  std::vector<Run> runs = splitByFont(t, mainFont, gfx.font(px, bold, true), px);
  if (runs.size() == 1 && runs[0].font == mainFont && mainFont) return whole(mainFont);
  std::vector<SDL_Surface*> parts;
  std::vector<int> rows;
  int width = 0, ascent = 0, descent = 0;
  for (Run& r : runs) {
    SDL_Surface* s = r.font ? TTF_RenderUTF8_Blended(r.font, r.text.c_str(), c) : nullptr;
    parts.push_back(s);
    rows.push_back(s ? baselineRow(r.font, r.text) : 0);
    if (!s) continue;
    width += s->w;
    ascent = std::max(ascent, rows.back());
    descent = std::max(descent, s->h - rows.back());
  }
  SDL_Surface* out = nullptr;
  if (width >= 1)
    out = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(ascent + descent, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  // Every run sits on one baseline, whatever its font's ascent.
  int x = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    SDL_Surface* s = parts[i];
    if (!s) continue;
    if (out) {
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect dst{x, ascent - rows[i], s->w, s->h};
      SDL_BlitSurface(s, nullptr, out, &dst);
    }
    x += s->w;
    SDL_FreeSurface(s);
  }
  baseline = ascent;
  return out;
}

// Makes room by dropping the 40 % least recently used textures at once, so
// that evictions stay rare.
void evictText() {
  size_t drop = std::max<size_t>(1, gfx.textCache.size() * 2 / 5);
  std::vector<std::pair<uint32_t, std::string>> byUse;
  for (auto& [key, t] : gfx.textCache) byUse.push_back({t.lastUse, key});
  std::sort(byUse.begin(), byUse.end());
  for (size_t i = 0; i < drop && i < byUse.size(); ++i) {
    auto it = gfx.textCache.find(byUse[i].second);
    if (it->second.tex) SDL_DestroyTexture(it->second.tex);
    gfx.textCache.erase(it);
  }
}

void renderText(const std::string& t, int x, int y, int size, bool bold, int align, Color c, int dx, int dy) {
  int px = pixelSize(size);
  char head[48];
  std::snprintf(head, sizeof head, "%d|%d|%02x%02x%02x|", px, bold ? 1 : 0, c.r, c.g, c.b);
  std::string key = head + t;
  auto it = gfx.textCache.find(key);
  if (it != gfx.textCache.end()) {
    it->second.lastUse = nowTicks();
  } else {
    int baseline = 0;
    SDL_Surface* s = renderSurface(t, px, bold, SDL_Color{c.r, c.g, c.b, 255}, baseline);
    if (!s) return;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Texture* tex = SDL_CreateTextureFromSurface(gfx.renderer, s);
    // Every line keeps its baseline one ascent below y, whatever it holds.
    TextTex tt{tex, s->w, s->h, nowTicks(), baseline - TTF_FontAscent(gfx.font(px, bold, needsKorean(t)))};
    SDL_FreeSurface(s);
    if (!tex) return;
    uint64_t bytes = (uint64_t)tt.w * tt.h * 4;
    gfx.textBytes += bytes;
    if (gfx.textCache.size() > 1499 || gfx.textBytes > 0x3000000) {
      evictText();
      gfx.textBytes = bytes;
      for (auto& [k2, other] : gfx.textCache) gfx.textBytes += (uint64_t)other.w * other.h * 4;
    }
    it = gfx.textCache.emplace(key, tt).first;
  }
  const float S = gfx.uiScale;
  const TextTex& tt = it->second;
  float w = tt.w / S, h = tt.h / S;
  float left = (float)(x + dx), top = (float)(y + dy);
  if (align == 2) left -= w;
  if (align == 1) left -= w / 2;
  // Whole render pixels keep glyph edges sharp.
  left = std::round(left * S) / S;
  top = std::round(top * S) / S - tt.lift / S;
  SDL_SetTextureAlphaMod(tt.tex, c.a);
  SDL_FRect dst{left, top, w, h};
  SDL_RenderCopyF(gfx.renderer, tt.tex, nullptr, &dst);
}

// Where each of the first `most` characters of t ends, in bytes.
std::vector<size_t> charEnds(std::string_view t, size_t most) {
  std::vector<size_t> ends;
  for (size_t i = 0; i < t.size() && ends.size() < most;) {
    i += txt::charLen(t, i);
    ends.push_back(i);
  }
  return ends;
}

// The cut of the first characters of a text (ends from charEnds) to maxW:
// the longest start of it that fits with the ellipsis, one character at the
// least. `whole` says the characters are the whole text, which then stays
// uncut when it fits; otherwise the ellipsis always follows.
std::string cutToWidth(std::string_view t, const std::vector<size_t>& ends, bool whole, int size, bool bold,
                       int maxW, const std::string& ellipsis) {
  if (ends.empty()) return std::string();
  const std::string all(t.substr(0, ends.back()));
  if (whole && gfx.textWRaw(all, size, bold) <= maxW) return all;
  // Widths grow with the characters kept, so the cut is found by halving:
  // lo always fits (or is the one character that stays), hi never does.
  size_t lo = 1, hi = whole ? ends.size() : ends.size() + 1;
  while (hi - lo > 1) {
    const size_t mid = lo + (hi - lo) / 2;
    if (gfx.textWRaw(all.substr(0, ends[mid - 1]) + ellipsis, size, bold) <= maxW)
      lo = mid;
    else
      hi = mid;
  }
  return all.substr(0, ends[lo - 1]) + ellipsis;
}

// The canvas's logical width: no line drawn on it shows more.
constexpr int kCanvasW = 800;

// The width of t as measured once, from the width cache.
int cachedWidth(Gfx& g, const std::string& t, int size, bool bold) {
  char head[32];
  std::snprintf(head, sizeof head, "%d|%d|", pixelSize(size), bold ? 1 : 0);
  std::string key = head + t;
  auto it = g.widthCache.find(key);
  if (it != g.widthCache.end()) return it->second;
  const int w = g.textWRaw(t, size, bold);
  if (g.widthCache.size() > 8000) g.widthCache.clear();
  g.widthCache.emplace(std::move(key), w);
  return w;
}

// The cut of `held` to the canvas's width, found in the cut cache or stored
// there. `whole` says the text is all there is (as a label cut to 800 px
// would be keyed); otherwise it is the head of a longer text, and its key
// says so.
const std::string& canvasCut(Gfx& g, std::string_view held, bool whole, int size, bool bold) {
  char head[48];
  std::snprintf(head, sizeof head, "%d|%d|%d%s|", pixelSize(size), bold ? 1 : 0, kCanvasW, whole ? "" : "+");
  std::string key = head;
  key.append(held);
  auto it = g.cutCache.find(key);
  if (it == g.cutCache.end()) {
    std::string cut = cutToWidth(held, charEnds(held, lineHold(kCanvasW)), whole, size, bold, kCanvasW, kEllipsis);
    if (g.cutCache.size() > 4000) g.cutCache.clear();
    it = g.cutCache.emplace(std::move(key), std::move(cut)).first;
  }
  return it->second;
}

// A text drawn or measured without a width, held to what the canvas's
// widest line can show: the text itself when it has no more characters than
// such a line holds and is no wider than the canvas, else its first
// characters cut to the canvas with the ellipsis. A texture wider than the
// canvas would show nothing more, and past the renderer's largest texture it
// could not be kept at all and would be rendered anew every frame. The width
// of a short text is measured once, into the width cache, and its cut is kept
// where a label cut to the canvas's width keeps it. The reference lasts until
// the next cut is stored or held.
const std::string& heldLine(Gfx& g, const std::string& t, int size, bool bold, int* width = nullptr) {
  const size_t most = lineHold(kCanvasW);
  const int px = pixelSize(size);
  if (t.size() <= most) {  // no more characters than bytes
    const int w = cachedWidth(g, t, size, bold);
    if (w <= kCanvasW) {
      if (width) *width = w;
      return t;
    }
    return canvasCut(g, t, true, size, bold);
  }
  // The characters kept end where the first bytes say (a character reads at
  // most three bytes past its first), so a text that starts with the bytes
  // of a line held lately has its cut.
  // The newest first: a label is measured right after it is drawn.
  for (size_t k = 1; k <= g.heldLines.size(); ++k) {
    const Gfx::HeldLine& h = g.heldLines[(g.heldNext - k) % g.heldLines.size()];
    if (h.px == px && h.bold == bold && !h.head.empty() && t.size() >= h.head.size() &&
        t.compare(0, h.head.size(), h.head) == 0)
      return h.cut;
  }
  const size_t end = txt::charsEnd(t, most);
  // No more characters than a line holds, but more bytes: held by its
  // width as a short text is.
  if (end == t.size()) {
    const int w = cachedWidth(g, t, size, bold);
    if (w <= kCanvasW) {
      if (width) *width = w;
      return t;
    }
  }
  const std::string& cut = canvasCut(g, std::string_view(t.data(), end), false, size, bold);
  if (t.size() < end + 3) return cut;
  Gfx::HeldLine& h = g.heldLines[g.heldNext++ % g.heldLines.size()];
  h.px = px;
  h.bold = bold;
  h.head.assign(t, 0, end + 3);
  h.cut = cut;
  return h.cut;
}

}  // namespace

// No glyph of the client's fonts at its smallest size is narrower than half
// a pixel, marks written apart from their letter included.
size_t lineHold(int maxW) { return 2 * (size_t)std::max(maxW, 0) + 8; }

std::string_view lineHead(std::string_view text) { return text.substr(0, 4 * (lineHold(kCanvasW) + 1)); }

bool fitsCanvas(const std::string& text, int size, bool bold) { return &heldLine(gfx, text, size, bold) == &text; }

std::string cutText(const std::string& text, int size, bool bold, int maxW, const std::string& ellipsis) {
  if (text.empty() || maxW <= 0) return text;
  const std::vector<size_t> ends = charEnds(text, lineHold(maxW));
  return cutToWidth(text, ends, ends.back() == text.size(), size, bold, maxW, ellipsis);
}

TTF_Font* Gfx::font(int px, bool bold, bool korean) {
  std::string key = std::to_string(px) + (bold ? "b" : "") + (korean ? "k" : "");
  auto it = fontCache.find(key);
  if (it != fontCache.end()) return it->second;
  TTF_Font* f = nullptr;
  bool synthetic = false;
  auto tryOpen = [&](const std::string& path, bool syn) {
    if (f) return;
    f = TTF_OpenFont(path.c_str(), px);
    synthetic = syn;
  };
  const std::string& base = basePath();
  if (korean) tryOpen(base + "fonts/kr.ttf", bold);
  if (bold) tryOpen(base + "fonts/vi_bold.ttf", false);
  tryOpen(base + "fonts/vi.ttf", bold);
  if (korean)
    for (const std::string& p : platform::systemFontPaths(platform::FontKind::Korean)) tryOpen(p, bold);
  if (bold)
    for (const std::string& p : platform::systemFontPaths(platform::FontKind::Bold)) tryOpen(p, false);
  for (const std::string& p : platform::systemFontPaths(platform::FontKind::Regular)) tryOpen(p, bold);
  if (f && synthetic) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  fontCache[key] = f;
  return f;
}

int Gfx::textWRaw(const std::string& t, int size, bool bold) {
  int px = pixelSize(size);
  TTF_Font* f = font(px, bold, needsKorean(t));
  if (!f) return 0;
  int width = 0;
  if (needsGlyphFallback(t)) {
    for (Run& r : splitByFont(t, font(px, bold, false), font(px, bold, true), px)) {
      int w = 0;
      if (r.font && TTF_SizeUTF8(r.font, r.text.c_str(), &w, nullptr) == 0) width += w;
    }
  } else if (TTF_SizeUTF8(f, t.c_str(), &width, nullptr) != 0) {
    width = 0;
  }
  return (int)std::ceil(width / uiScale);
}

int Gfx::textW(const std::string& text, int size, bool bold) {
  // Measured as drawn without a width: held to what the canvas can show.
  measuredBytes += text.size();
  int w = -1;
  const std::string& t = heldLine(*this, text, size, bold, &w);
  return w >= 0 ? w : cachedWidth(*this, t, size, bold);
}

std::set<std::string>* gfxCutWatch = nullptr;

void Gfx::text(const std::string& t, int x, int y, int size, Color color, bool bold, int align, int maxW,
               bool shadow, TextFit fit) {
  if (t.empty()) return;
  const int asked = size;
  const std::string* shown = &t;
  // No line shows more than the canvas does.
  maxW = std::min(maxW, kCanvasW);
  if (maxW > 0) {
    // Only what the line can show is looked at, so that neither the work
    // nor the cache grows with the text.
    const size_t most = lineHold(maxW);
    const size_t end = txt::charsEnd(t, most);
    const bool whole = end == t.size();
    const std::string head = whole ? std::string() : t.substr(0, end);
    const std::string& held = whole ? t : head;
    // Too wide a label shrinks up to two sizes to fit before it is cut,
    // and is cut at the smallest of them when none does.
    if (fit == TextFit::Shrink && (!whole || textW(held, size, bold) > maxW)) {
      const int smallest = std::max(1, size - 2);
      while (size > smallest) {
        --size;
        if (whole && textW(held, size, bold) <= maxW) break;
      }
    }
    char key[48];
    std::snprintf(key, sizeof key, "%d|%d|%d%s|", pixelSize(size), bold ? 1 : 0, maxW, whole ? "" : "+");
    std::string k = key + held;
    auto it = cutCache.find(k);
    if (it == cutCache.end()) {
      // The characters' ends are walked only when the cut is not cached.
      std::string cut = cutToWidth(held, charEnds(held, most), whole, size, bold, maxW, kEllipsis);
      if (cutCache.size() > 4000) cutCache.clear();
      it = cutCache.emplace(std::move(k), std::move(cut)).first;
    }
    shown = &it->second;
    if (gfxCutWatch && whole && asked > 2 && textW(held, asked, bold) > maxW && textW(held, asked - 2, bold) <= maxW)
      gfxCutWatch->insert((*shown == held ? "whole " : fit == TextFit::Keep ? "kept " : "cut ") +
                          std::to_string(asked) + "|" + std::to_string(maxW) + "|" + held);
  } else {
    shown = &heldLine(*this, t, size, bold);
  }
  if (shadow) renderText(*shown, x, y, size, bold, align, Color{0, 0, 0, 150}, 1, 1);
  renderText(*shown, x, y, size, bold, align, color, 0, 0);
}

float Gfx::capMid(int size, bool bold) {
  TTF_Font* f = font(pixelSize(size), bold, false);
  int minx, maxx, miny, maxy, adv;
  if (!f || TTF_GlyphMetrics(f, 'H', &minx, &maxx, &miny, &maxy, &adv) != 0) return size * 0.72f;
  return (TTF_FontAscent(f) - maxy / 2.0f) / uiScale;
}

void Gfx::closeFonts() {
  // After TTF_Quit a font can no longer be closed; its memory went with it.
  if (TTF_WasInit())
    for (auto& [key, f] : fontCache)
      if (f) TTF_CloseFont(f);
  fontCache.clear();
  widthEpoch = newWidthEpoch();
}
