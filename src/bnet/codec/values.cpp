// Value helpers shared by the writers and readers: member lookup, double to
// integer conversion, and JSON text in and out of frames.
#include <cmath>
#include <limits>

#include "bnet/codec/codec.h"

namespace bnet {

namespace {

// Copying, comparing or printing a JSON value recurses once per level of
// nesting, so a peer's text of a few megabytes of brackets would overflow the
// stack of whichever thread touched the event later. Real payloads nest a
// handful of levels; anything past this is treated as text that does not
// parse.
constexpr int kMaxJsonDepth = 256;

bool too_deep(std::string_view text) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

int64_t saturate(double whole) {
  // 2^63 is exact as a double; every double below it fits in int64_t.
  constexpr double kTop = 9223372036854775808.0;
  if (std::isnan(whole)) return 0;
  if (whole >= kTop) return std::numeric_limits<int64_t>::max();
  if (whole < -kTop) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(whole);
}

}  // namespace

const json& member(const json& object, std::string_view key) {
  static const json none;
  if (!object.is_object()) return none;
  auto it = object.find(key);
  return it == object.end() ? none : *it;
}

int64_t trunc_i64(double v) { return saturate(std::trunc(v)); }
int64_t round_i64(double v) { return saturate(std::round(v)); }

bool parse_json(std::string_view text, json& out) {
  out = nullptr;
  if (too_deep(text)) return false;
  json v = json::parse(text.begin(), text.end(), nullptr, false, false);
  if (v.is_discarded()) return false;
  out = std::move(v);
  return true;
}

std::string compact_text(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json text_or_null(const std::string& text) { return text.empty() ? json(nullptr) : json(text); }

}  // namespace bnet
