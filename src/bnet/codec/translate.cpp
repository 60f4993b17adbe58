// The URL helpers and the request-field rules that every feature
// translator reads its input with.
#include <cstdlib>

#include "bnet/codec/codec.h"
#include "bnet/codec/translators.h"

namespace bnet {

// With no '?', find gives npos and substr then returns the whole path.
std::string path_only(const std::string& path) { return path.substr(0, path.find('?')); }

std::map<std::string, std::string> query_of(const std::string& path) {
  std::map<std::string, std::string> out;
  size_t q = path.find('?');
  if (q == std::string::npos) return out;
  std::string_view query = std::string_view(path).substr(q + 1);
  size_t at = 0;
  while (at < query.size()) {
    size_t amp = query.find('&', at);
    if (amp == std::string_view::npos) amp = query.size();
    std::string_view piece = query.substr(at, amp - at);
    // May step one past the end when no '&' is left, which ends the loop before another substr.
    at = amp + 1;
    if (piece.empty()) continue;
    // Splitting comes before decoding, so an escaped '&' or '=' stays part of its text. Only the
    // first '=' divides: "a=b=c" gives "a" the value "b=c".
    size_t eq = piece.find('=');
    if (eq == std::string_view::npos)
      out[url_decode(piece)] = "";
    else
      out[url_decode(piece.substr(0, eq))] = url_decode(piece.substr(eq + 1));
  }
  return out;
}

std::string url_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < n) {
      // The two characters convert like strtol in base 16: blanks and a
      // sign are taken, the first non-digit ends the number, no digit is 0.
      char hex[3] = {text[i + 1], text[i + 2], 0};
      // "%41" gives 'A', "%-1" gives the byte FF, and "%zz" gives a zero byte with both letters
      // consumed.
      out += static_cast<char>(std::strtol(hex, nullptr, 16) & 0xFF);
      i += 2;
    } else {
      // A '%' with fewer than two characters after it also lands here and stays as it is.
      out += c;
    }
  }
  return out;
}

std::string string_field(const json& body, std::string_view key, std::string_view def) {
  const json& v = jsonnum::at(body, key);
  return v.is_string() ? v.get<std::string>() : std::string(def);
}

std::string text_field(const json& body, std::string_view key) {
  const json& v = jsonnum::at(body, key);
  if (v.is_null()) return {};
  if (v.is_string()) return v.get<std::string>();
  return compact_text(v);
}

std::string id_text(const json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  // The mark tells a number from the same digits sent as text: 5 gives "?5", "5" stays "5".
  return std::string("?").append(compact_text(value));
}

bool truthy(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return false;
    case json::value_t::object:
    case json::value_t::array:
      return !value.empty();
    case json::value_t::string:
      // Only the length counts, so the texts "0" and "false" are true. The reference avoids
      // copying the string.
      return !value.get_ref<const std::string&>().empty();
    case json::value_t::boolean:
      return value.get<bool>();
    case json::value_t::number_integer:
      return value.get<int64_t>() != 0;
    case json::value_t::number_unsigned:
      return value.get<uint64_t>() != 0;
    case json::value_t::number_float:
      return value.get<double>() != 0.0;
    default:
      return true;
  }
}

int64_t num_field(const json& body, std::string_view key) { return any_number(body, key, 0); }

int64_t int_only(const json& body, std::string_view key, int64_t def) {
  const json& v = jsonnum::at(body, key);
  // Values from 2^63 up wrap to negative: 18446744073709551615 comes back as -1.
  if (v.is_number_unsigned()) return static_cast<int64_t>(v.get<uint64_t>());
  if (v.is_number_integer()) return v.get<int64_t>();
  return def;
}

int64_t any_number(const json& body, std::string_view key, int64_t def) {
  const json& v = jsonnum::at(body, key);
  // Floats are handled here because int_only would answer `def` for them. -2.7 gives -2, values
  // beyond int64_t stop at its limits, and NaN gives 0.
  if (v.is_number_float()) return trunc_i64(v.get<double>());
  return int_only(body, key, def);
}

json parse_or_null(std::string_view text) {
  json out;
  // The result can be ignored: parse_json sets `out` to null first and fills it only on success.
  // Callers cannot tell a failed parse, including text nested too deep, from a literal null.
  parse_json(text, out);
  return out;
}

}  // namespace bnet
