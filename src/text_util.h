// Small string tests shared across the client.
#pragma once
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

// The longest head of UTF-8 `text` that fits in `room` bytes; whole
// letters are dropped from its end, so a multi-byte letter is never split.
inline std::string fitBytes(const std::string& text, size_t room) {
  if (text.size() <= room) return text;
  size_t cut = room;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

}  // namespace txt
