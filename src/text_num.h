// Whole numbers in outside text (HTTP heads, URLs, names with a number in
// them), read as atoi and atoll read them but without their undefined
// behaviour: digits beyond the target's range are reported, or stick at the
// nearest end, instead of overflowing.
#pragma once
#include <cstddef>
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
  size_t end = 0;       // index just past the last digit; 0 when there were none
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
  if (out.digits) out.end = i;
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

// An int64 held to the int32 range.
inline int32_t toI32(int64_t v) {
  return v > std::numeric_limits<int32_t>::max()   ? std::numeric_limits<int32_t>::max()
         : v < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                   : static_cast<int32_t>(v);
}

// atoll and atoi with their results saturated.
inline int64_t atoI64(std::string_view s) { return leadI64(s).value; }
inline int32_t atoI(std::string_view s) { return toI32(leadI64(s).value); }

// Up to n integers of a text as sscanf with "%d %d ..." reads them: each
// after its own blanks, with an optional sign; stops at the first that has
// no digit. Each saturated to int32; returns how many were read.
inline int scanI(std::string_view s, int n, int32_t* out) {
  int got = 0;
  size_t at = 0;
  while (got < n && at <= s.size()) {
    const Lead l = leadI64(s.substr(at));
    if (!l.digits) break;
    out[got++] = toI32(l.value);
    at += l.end;
  }
  return got;
}

// Two integers joined by `sep`, as sscanf with "%d<sep>%d" reads them: the
// separator right after the first number's digits, blanks and a sign
// allowed before each number. Saturated to int32; false unless both read.
inline bool pairI(std::string_view s, char sep, int32_t& a, int32_t& b) {
  const Lead first = leadI64(s);
  if (!first.digits || first.end >= s.size() || s[first.end] != sep) return false;
  const Lead second = leadI64(s.substr(first.end + 1));
  if (!second.digits) return false;
  a = toI32(first.value);
  b = toI32(second.value);
  return true;
}

}  // namespace textnum
