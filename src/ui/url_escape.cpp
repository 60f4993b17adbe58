// Escaping of a text for a request path's query.
#include "ui/ui.h"

// Keeps A-Z, a-z, 0-9, '-', '.' and '_' and turns each other byte into '%' and two hex digits, so
// a space gives "%20".
std::string urlEscape(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
