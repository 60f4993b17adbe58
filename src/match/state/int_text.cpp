#include "match/state/int_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "text_num.h"

namespace {

// Reads one integer at `pos` with the shared reader of outside digits;
// false when no digit follows the optional sign.
bool readInt(std::string_view text, size_t& pos, int32_t& out) {
  const textnum::Lead lead = textnum::leadI64(text.substr(pos));
  if (!lead.digits) return false;
  out = textnum::toI32(lead.value);
  pos += lead.end;
  return true;
}

}  // namespace

int32_t textInt(std::string_view text) { return textnum::atoI(text); }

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
