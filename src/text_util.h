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

}  // namespace txt
