// Tolerant reads of the server's map catalogues: every member has a default,
// and a member of another type reads as that default, so mistyped server data
// can never throw out of the map list.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"
#include "json_num.h"

namespace mapjson {

inline const json& at(const json& obj, const char* key) {
  static const json none;
  if (!obj.is_object()) return none;
  auto it = obj.find(key);
  return it == obj.end() ? none : *it;
}

inline std::string str(const json& obj, const char* key, const std::string& def = std::string()) {
  const json& v = at(obj, key);
  return v.is_string() ? v.get<std::string>() : def;
}

// Whole numbers; a fraction is cut towards zero, a value out of range reads as the default.
inline int64_t num(const json& v, int64_t def) {
  if (v.is_number_integer()) return jsonnum::numI64(v, 0);
  if (v.is_number_float()) {
    double d = v.get<double>();
    return d >= -9.2e18 && d <= 9.2e18 ? static_cast<int64_t>(d) : def;
  }
  return def;
}

inline int64_t integer(const json& obj, const char* key, int64_t def) { return num(at(obj, key), def); }

inline bool flag(const json& obj, const char* key, bool def) {
  const json& v = at(obj, key);
  return v.is_boolean() ? v.get<bool>() : def;
}

// The array member, or a shared empty array.
inline const json& array(const json& obj, const char* key) {
  static const json empty = json::array();
  const json& v = at(obj, key);
  return v.is_array() ? v : empty;
}

// The object member, or a shared empty object.
inline const json& object(const json& obj, const char* key) {
  static const json empty = json::object();
  const json& v = at(obj, key);
  return v.is_object() ? v : empty;
}

// Whether the array holds the string s.
inline bool holdsString(const json& arr, const std::string& s) {
  if (!arr.is_array()) return false;
  for (const json& e : arr)
    if (e.is_string() && e.get_ref<const std::string&>() == s) return true;
  return false;
}

}  // namespace mapjson
