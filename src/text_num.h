// Whole numbers in outside text (HTTP heads, URLs, names with a number in
// them), read as atoi and atoll read them but without their undefined
// behaviour: digits beyond the target's range are reported, or stick at the
// nearest end, instead of overflowing.
#pragma once
#include <cstdint>
#include <limits>
#include <string_view>

namespace textnum {

// The leading integer of a text: blanks (space, \t \n \v \f \r), one
// optional sign, then decimal digits, as atoll reads it.
struct Lead {
  int64_t value = 0;   // saturated at the int64 ends; 0 when there are no digits
  bool digits = false;  // at least one digit was read
  bool fits = true;     // the digits fit int64
};

inline Lead leadI64(std::string_view s) {
  Lead out;
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  // Accumulated as a negative number, whose range is one larger.
  int64_t v = 0;
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    out.digits = true;
    const int d = s[i] - '0';
    if (!out.fits) continue;
    if (v < (kMin + d) / 10) {
      out.fits = false;
      continue;
    }
    v = v * 10 - d;
  }
  if (!out.fits) {
    out.value = neg ? kMin : std::numeric_limits<int64_t>::max();
  } else if (neg) {
    out.value = v;
  } else if (v == kMin) {
    out.fits = false;
    out.value = std::numeric_limits<int64_t>::max();
  } else {
    out.value = -v;
  }
  return out;
}

// atoll and atoi with their results saturated.
inline int64_t atoI64(std::string_view s) { return leadI64(s).value; }
inline int32_t atoI(std::string_view s) {
  const int64_t v = leadI64(s).value;
  return v > std::numeric_limits<int32_t>::max()   ? std::numeric_limits<int32_t>::max()
         : v < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                   : static_cast<int32_t>(v);
}

}  // namespace textnum
