// Byte strings written as spaced hex ("01 0E 46"), both ways.
#pragma once
#include <string>
#include <string_view>

inline std::string hexOf(std::string_view s) {
  static const char d[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (!out.empty()) out += ' ';
    out += d[c >> 4];
    out += d[c & 15];
  }
  return out;
}

// n zero bytes: the padding of fixed-size record fields.
inline std::string zeros(size_t n) { return std::string(n, '\0'); }

inline std::string unhex(std::string_view h) {
  std::string out;
  auto nib = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  for (size_t i = 0; i + 1 < h.size();) {
    if (h[i] == ' ') {
      ++i;
      continue;
    }
    out += static_cast<char>(nib(h[i]) << 4 | nib(h[i + 1]));
    i += 2;
  }
  return out;
}
