// Small string tests shared across the client, and the one reading of a
// UTF-8 character every part of it counts by.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace txt {

inline bool startsWith(std::string_view s, std::string_view head) { return s.starts_with(head); }
inline bool endsWith(std::string_view s, std::string_view tail) { return s.ends_with(tail); }
// Only A-Z change: names and paths must not depend on the locale.
inline std::string lowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// ---- characters ---------------------------------------------------------------
// A character is a well-formed UTF-8 sequence, or else the longest start of
// one that breaks off (a lead byte with the continuation bytes it may still
// take), or a byte that starts none (a stray continuation byte, C0, C1, F5
// and above): each of those is one character, as a standard decoder reads
// them as one U+FFFD each. Every count, cut and walk goes by this reading,
// so no two places disagree on where a character ends.

inline bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed sequence at p, with n > 0 bytes there; 0
// when there is none, and `bad` then gets the bytes of its longest start
// that could still have been one (at least 1).
inline size_t wellFormedLen(const unsigned char* p, size_t n, size_t& bad) {
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  // The two- and three-byte letters of Vietnamese first, on a short path.
  if (c >= 0xC2 && c <= 0xDF && n >= 2 && isContinuation(p[1])) return 2;
  if ((c & 0xF0) == 0xE0 && c != 0xE0 && c != 0xED && n >= 3 && isContinuation(p[1]) && isContinuation(p[2]))
    return 3;
  bad = 1;
  size_t len;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) lo = 0xA0;  // overlong forms
    if (c == 0xED) hi = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;  // overlong forms
    if (c == 0xF4) hi = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  for (size_t k = 1; k < len; ++k) {
    if (k >= n || p[k] < (k == 1 ? lo : 0x80) || p[k] > (k == 1 ? hi : 0xBF)) {
      bad = k;
      return 0;
    }
  }
  return len;
}

// The length in bytes of the character at s[i] (i inside s): at least 1.
inline size_t charLen(std::string_view s, size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data()) + i;
  if (p[0] < 0x80) return 1;
  size_t bad = 1;
  const size_t len = wellFormedLen(p, s.size() - i, bad);
  return len ? len : bad;
}

// Whether the character at s[i] is well-formed.
inline bool wellFormedAt(std::string_view s, size_t i) {
  size_t bad = 0;
  return wellFormedLen(reinterpret_cast<const unsigned char*>(s.data()) + i, s.size() - i, bad) != 0;
}

// The code point of the character at s[i]; U+FFFD when it is not well-formed.
inline uint32_t codePointAt(std::string_view s, size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data()) + i;
  size_t bad = 0;
  const size_t len = wellFormedLen(p, s.size() - i, bad);
  if (len == 0) return 0xFFFD;
  if (len == 1) return p[0];
  uint32_t cp = p[0] & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (p[k] & 0x3F);
  return cp;
}

// The number of characters of s.
inline size_t charCount(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i += charLen(s, i)) ++n;
  return n;
}

// Where the first `most` characters of s end, in bytes, and no further than
// `room` bytes: only whole characters.
inline size_t charsEnd(std::string_view s, size_t most, size_t room = std::string_view::npos) {
  size_t i = 0;
  for (size_t n = 0; i < s.size() && n < most; ++n) {
    const size_t len = charLen(s, i);
    if (len > room - i) break;
    i += len;
  }
  return i;
}

// The first `most` characters of s, within `room` bytes.
inline std::string_view firstChars(std::string_view s, size_t most, size_t room = std::string_view::npos) {
  return s.substr(0, charsEnd(s, most, room));
}

// Where the last character of a non-empty s starts.
inline size_t lastCharStart(std::string_view s) {
  const size_t last = s.size() - 1;
  // A byte that is no continuation byte always starts a character; the
  // bytes after it are its own only when it takes them all.
  size_t j = last;
  while (j > 0 && last - j < 3 && isContinuation(static_cast<unsigned char>(s[j]))) --j;
  return j + charLen(s, j) == s.size() ? j : last;
}

// The longest head of UTF-8 `text` that fits in `room` bytes; whole
// letters are dropped from its end, so a multi-byte letter is never split.
inline std::string fitBytes(const std::string& text, size_t room) {
  if (text.size() <= room) return text;
  return text.substr(0, charsEnd(text, std::string_view::npos, room));
}

}  // namespace txt
