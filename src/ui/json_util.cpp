// Formatting amounts and reading lists of numbers.
#include <cstdlib>

#include "ui/ui.h"

std::string fmtThousands(int64_t v) {
  // Amounts are never negative; a negative value keeps its sign in front
  // and groups its magnitude the same way.
  std::string s = std::to_string(v < 0 ? -static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
  std::string out = v < 0 ? "-" : "";
  size_t n = s.size();
  for (size_t i = 0; i < n; ++i) {
    out += s[i];
    if (i < n - 1 && (n - 1 - i) % 3 == 0) out += '.';
  }
  return out;
}
