// Writes the chat pixel font's tables as a C++ source: the covered code
// points, their advances (6, 12, or 0 for combining marks) and 64-byte
// bitmaps (a 12 x 15 body and its one-pixel outline ring), rasterised in
// monochrome from the system's TTF/OTF fonts in the order given; the first
// font holding a code point draws it.
//
// Widths follow the double-byte character sets of East Asian text: from
// U+2000 on, a code point that the CP949 codepage encodes in two bytes (kana
// and CJK punctuation, the full-width forms, circled and parenthesised
// numbers, box drawing, many arrows and mathematical signs) is double width;
// Latin, Greek and Cyrillic letters are single width whatever the codepage
// holds. The C library's iconv answers the codepage question.
//
//   zx_fontgen OUT.cpp FONT [FONT ...]
#include <ft2build.h>
#include FT_FREETYPE_H
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The covered code points, as inclusive runs.
const uint32_t kRuns[][2] = {
    {0x0020, 0x007E}, {0x00A1, 0x0306}, {0x0308, 0x030D}, {0x030F, 0x0311}, {0x0313, 0x0313},
    {0x0316, 0x0326}, {0x0328, 0x0344}, {0x0346, 0x0347}, {0x0349, 0x045F}, {0x1E00, 0x1EFF},
    {0x2000, 0x200A}, {0x2010, 0x2028}, {0x202F, 0x2069}, {0x20A0, 0x20CF}, {0x2100, 0x22FF},
    {0x2460, 0x2587}, {0x2589, 0x258F}, {0x2591, 0x27FF}, {0x3001, 0x30FF}, {0xFF00, 0xFFEF},
};

// Covered code points with nothing to draw: unassigned ones (the fallback
// face shows a box with the hexadecimal number there) and the invisible
// direction isolates. They keep an empty cell.
const uint32_t kBlank[][2] = {
    {0x0378, 0x0379}, {0x0380, 0x0383}, {0x038B, 0x038B}, {0x038D, 0x038D}, {0x03A2, 0x03A2}, {0x2065, 0x2069},
    {0x20C1, 0x20CF}, {0x218C, 0x218F}, {0x3040, 0x3040}, {0x3097, 0x3098}, {0xFF00, 0xFF00}, {0xFFBF, 0xFFC1},
    {0xFFC8, 0xFFC9}, {0xFFD0, 0xFFD1}, {0xFFD8, 0xFFD9}, {0xFFDD, 0xFFDF}, {0xFFE7, 0xFFE7}, {0xFFEF, 0xFFEF},
};

constexpr int kBodyW = 12, kBodyH = 15;
constexpr int kBaseline = 11;  // body rows above the baseline
constexpr int kNarrowInk = 7;  // a single-width glyph's ink ends by this column

bool combining(uint32_t cp) { return cp >= 0x300 && cp <= 0x36F; }

bool blank(uint32_t cp) {
  for (auto& r : kBlank)
    if (cp >= r[0] && cp <= r[1]) return true;
  return false;
}

// True when the codepage writes the code point as one two-byte character.
bool doubleByte(iconv_t cd, uint32_t cp) {
  char in[4];
  std::memcpy(in, &cp, 4);  // UTF-32LE on this little-endian host
  char out[8];
  char* ip = in;
  char* op = out;
  size_t il = sizeof in, ol = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &ip, &il, &op, &ol) != 0) return false;
  return op - out == 2;
}

int advanceOf(iconv_t cd, uint32_t cp) {
  if (combining(cp)) return 0;
  return cp >= 0x2000 && doubleByte(cd, cp) ? 12 : 6;
}

struct Face {
  FT_Face face = nullptr;
  int px = 0;
};

// Loads the glyph at px high and pxW wide (0: the face's own proportions).
FT_GlyphSlot loadGlyph(const Face& f, FT_UInt gi, int pxW) {
  FT_Set_Pixel_Sizes(f.face, static_cast<FT_UInt>(pxW), static_cast<FT_UInt>(f.px));
  if (FT_Load_Glyph(f.face, gi, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME)) return nullptr;
  return f.face->glyph;
}

int inkRight(FT_GlyphSlot s) { return s->bitmap_left + static_cast<int>(s->bitmap.width); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT.cpp FONT...\n", argv[0]);
    return 2;
  }
  iconv_t cd = iconv_open("CP949", "UTF-32LE");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::perror("iconv_open CP949");
    return 1;
  }
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) return 1;
  std::vector<Face> faces;
  for (int i = 2; i < argc; ++i) {
    Face f;
    if (FT_New_Face(lib, argv[i], 0, &f.face)) {
      std::fprintf(stderr, "cannot open font %s\n", argv[i]);
      return 1;
    }
    // A monospaced face at 11 px has 6- to 7-px cells; the 16-px bitmap design
    // face is taken at 12 px so its double-width glyphs fill 12 columns.
    f.px = std::string(argv[i]).find("unifont") != std::string::npos ? 12 : 11;
    faces.push_back(f);
  }

  std::vector<uint32_t> codes;
  for (auto& r : kRuns)
    for (uint32_t c = r[0]; c <= r[1]; ++c) codes.push_back(c);
  std::vector<uint8_t> adv(codes.size()), bits(codes.size() * 64, 0);
  int counts[3] = {0, 0, 0};

  for (size_t g = 0; g < codes.size(); ++g) {
    const uint32_t cp = codes[g];
    bool body[kBodyH][kBodyW] = {};
    const int a = advanceOf(cd, cp);
    for (const Face& f : faces) {
      if (blank(cp)) break;
      FT_UInt gi = FT_Get_Char_Index(f.face, cp);
      if (!gi) continue;
      FT_GlyphSlot s = loadGlyph(f, gi, 0);
      if (!s) continue;
      // A single-width glyph drawn wider than its cell (a double-width
      // design, a wide digraph) is narrowed until it fits.
      for (int pxW = f.px; a == 6 && inkRight(s) > kNarrowInk && pxW > 3;) {
        const int next = pxW * kNarrowInk / inkRight(s);
        pxW = std::max(3, next < pxW ? next : pxW - 1);
        s = loadGlyph(f, gi, pxW);
        if (!s) break;
      }
      if (!s) continue;
      // A single-width design in a double-width cell is widened to fill it,
      // so that box-drawing lines still join; then centred.
      int natural = static_cast<int>((s->advance.x + 32) >> 6);
      if (a == 12 && natural > 0 && natural <= 9) {
        bool widened = false;
        for (int pxW = f.px * 12 / natural; pxW > f.px && !widened; --pxW) {
          FT_GlyphSlot t = loadGlyph(f, gi, pxW);
          if (!t) break;
          widened = inkRight(t) <= kBodyW && ((t->advance.x + 32) >> 6) <= 12;
        }
        // The face has one glyph slot: without a fit, load the plain design again.
        if (!widened) s = loadGlyph(f, gi, 0);
        if (!s) continue;
        natural = static_cast<int>((s->advance.x + 32) >> 6);
      }
      // A combining mark sits over the cell before it: its pen is that
      // cell's right edge, as the face would place it after a base letter.
      int pen = a == 0 && natural == 0 ? 6 : 0;
      if (a == 12 && natural < 12) pen = (12 - natural) / 2;
      const int left = pen + s->bitmap_left, top = kBaseline - s->bitmap_top;
      for (unsigned y = 0; y < s->bitmap.rows; ++y)
        for (unsigned x = 0; x < s->bitmap.width; ++x) {
          const uint8_t byte = s->bitmap.buffer[y * s->bitmap.pitch + (x >> 3)];
          if (!(byte & (0x80 >> (x & 7)))) continue;
          int bx = left + static_cast<int>(x), by = top + static_cast<int>(y);
          if (bx >= 0 && bx < kBodyW && by >= 0 && by < kBodyH) body[by][bx] = true;
        }
      break;
    }
    adv[g] = static_cast<uint8_t>(a);
    ++counts[a == 0 ? 0 : a == 6 ? 1 : 2];
    uint8_t* out = &bits[g * 64];
    for (int j = 0; j < kBodyH; ++j) {
      uint16_t w = 0;
      for (int k = 0; k < kBodyW; ++k)
        if (body[j][k]) w |= static_cast<uint16_t>(1u << k);
      out[2 * j] = static_cast<uint8_t>(w & 0xFF);
      out[2 * j + 1] = static_cast<uint8_t>(w >> 8);
    }
    // The ring: cell pixels (14 x 17) next to a body pixel, not body pixels.
    auto isBody = [&](int cx, int cy) {
      const int bx = cx - 1, by = cy - 1;
      return bx >= 0 && bx < kBodyW && by >= 0 && by < kBodyH && body[by][bx];
    };
    for (int cy = 0; cy < 17; ++cy) {
      uint16_t w = 0;
      for (int cx = 0; cx < 14; ++cx) {
        if (isBody(cx, cy)) continue;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx) near = isBody(cx + dx, cy + dy);
        if (near) w |= static_cast<uint16_t>(1u << cx);
      }
      out[30 + 2 * cy] = static_cast<uint8_t>(w & 0xFF);
      out[31 + 2 * cy] = static_cast<uint8_t>(w >> 8);
    }
  }
  iconv_close(cd);

  std::string s;
  s.reserve(1500000);
  s += "// Generated by zx_fontgen at build time; do not edit.\n#include <cstdint>\n\n";
  s += "extern const uint32_t kPixelFontCodes[" + std::to_string(codes.size()) + "] = {";
  for (size_t i = 0; i < codes.size(); ++i) s += (i % 16 ? "" : "\n") + std::to_string(codes[i]) + ",";
  s += "\n};\nextern const uint8_t kPixelFontAdvance[" + std::to_string(codes.size()) + "] = {";
  for (size_t i = 0; i < adv.size(); ++i) s += (i % 32 ? "" : "\n") + std::to_string(adv[i]) + ",";
  s += "\n};\nextern const uint8_t kPixelFontBits[" + std::to_string(bits.size()) + "] = {";
  for (size_t i = 0; i < bits.size(); ++i) s += (i % 32 ? "" : "\n") + std::to_string(bits[i]) + ",";
  s += "\n};\n";
  FILE* out = std::fopen(argv[1], "wb");
  if (!out || std::fwrite(s.data(), 1, s.size(), out) != s.size() || std::fclose(out)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("pixel font: %zu glyphs, %d of width 6, %d of width 12, %d of width 0\n", codes.size(), counts[1],
              counts[2], counts[0]);
  for (Face& f : faces) FT_Done_Face(f.face);
  FT_Done_FreeType(lib);
  return 0;
}
