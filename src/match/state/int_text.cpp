#include "match/state/int_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Reads one integer at `pos`; false when no digit follows the optional sign.
bool readInt(std::string_view text, size_t& pos, int32_t& out) {
  size_t i = pos;
  while (i < text.size() && isSpace(text[i])) ++i;
  bool neg = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
  int64_t v = 0;
  constexpr int64_t kCap = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    if (v < kCap) v = v * 10 + (text[i] - '0');
  if (neg) v = -v;
  if (v > std::numeric_limits<int32_t>::max()) v = std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) v = std::numeric_limits<int32_t>::min();
  out = static_cast<int32_t>(v);
  pos = i;
  return true;
}

}  // namespace

int32_t textInt(std::string_view text) {
  size_t pos = 0;
  int32_t v = 0;
  return readInt(text, pos, v) ? v : 0;
}

float textFloat(std::string_view text) {
  std::string s(text);
  double d = std::strtod(s.c_str(), nullptr);
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return 0;
  return static_cast<float>(d);
}

int scanInts(std::string_view text, int n, int32_t* out) {
  size_t pos = 0;
  int got = 0;
  while (got < n) {
    if (got > 0) {
      if (pos >= text.size() || text[pos] != ',') break;
      ++pos;
    }
    if (!readInt(text, pos, out[got])) break;
    ++got;
  }
  return got;
}
