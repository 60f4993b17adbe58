// The chat pixel font: 3,378 glyphs with a one-pixel black outline, drawn
// from one atlas texture; characters it lacks fall back to the TTF text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "gfx/gfx.h"

constexpr int kPixelFontGlyphs = 3378;
// The tables, generated at build time: code points in ascending order, the
// advance of each (6, 12, or 0 for combining marks) and 64 bytes of bitmap
// (15 body rows, then 17 outline rows, one little-endian 16-bit word each).
extern const uint32_t kPixelFontCodes[kPixelFontGlyphs];
extern const uint8_t kPixelFontAdvance[kPixelFontGlyphs];
extern const uint8_t kPixelFontBits[kPixelFontGlyphs * 64];

// One character of a UTF-8 text from byte i on: its code point (U+003F for
// a stray or cut-off byte) and its byte length; i moves past it.
struct Utf8Char {
  uint32_t cp = 0;
  size_t at = 0, len = 0;  // where its bytes are in the text
  bool bad = false;        // counted as "?"
};
Utf8Char nextUtf8Char(const std::string& s, size_t& i);
// The glyph index of a code point, or -1 when the font lacks it.
int pixelGlyphIndex(uint32_t cp);
// The width of one decoded character: its advance, or the TTF width at 11 px.
int pixelCharW(const std::string& s, const Utf8Char& c);
// The width of a text in the pixel font.
int pixelTextW(const std::string& text);
// Draws a text with its outline at (x, y); returns the x after it.
int drawPixelText(const std::string& text, int x, int y, Color colour);
