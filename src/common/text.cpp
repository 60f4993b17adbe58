/*
 * Converts text between UTF-8 and wide strings in which each wchar_t is one whole code point, so
 * no surrogate pairs are formed or joined; widen steps by the length of each decoded character,
 * and narrow picks one to four bytes by the size of the value.
 */
#include "common/common.h"
#include "text_util.h"

std::wstring widen(const std::string& s) {
  std::wstring out;
  out.reserve(s.size());
  // What is not well-formed becomes U+FFFD, one for each character.
  for (size_t i = 0; i < s.size(); i += txt::charLen(s, i))
    out.push_back(static_cast<wchar_t>(txt::codePointAt(s, i)));
  return out;
}

std::string narrow(const std::wstring& w) {
  std::string out;
  out.reserve(w.size());
  for (wchar_t wc : w) {
    auto c = static_cast<uint32_t>(wc);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // U+1EBF, for example, becomes the bytes E1 BA BF.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}
