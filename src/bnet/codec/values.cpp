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

// ---- message fields -------------------------------------------------------

std::string string_or(const json& message, std::string_view key, std::string_view def) {
  return jsonnum::str(message, key, std::string(def));
}

// The client's own numbers: an unsigned one keeps its low bits, for the
// byte and word fields that carry them.
int64_t int_or(const json& message, std::string_view key, int64_t def) {
  const json& v = jsonnum::at(message, key);
  if (v.is_number_unsigned()) return static_cast<int64_t>(v.get<uint64_t>());
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_number_float()) return trunc_i64(v.get<double>());
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  return def;
}

bool bool_or(const json& message, std::string_view key, bool def) { return jsonnum::flag(message, key, def); }

bool has_key(const json& message, std::string_view key) { return jsonnum::has(message, key); }

double num_or_zero(const json& message, std::string_view key) { return jsonnum::atD(message, key, 0); }

uint8_t dir_code(std::string_view text) {
  if (text == "Left") return 0;
  if (text == "Up") return 1;
  if (text == "Right") return 2;
  if (text == "Down") return 3;
  return 255;
}

}  // namespace bnet
