// Typed reads of server JSON for the match handlers: a missing member or
// one of the wrong type gives the default, and nothing throws.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "json.h"
#include "json_num.h"

namespace mread {

using jsonnum::dblI;
using jsonnum::dblI64;
using jsonnum::numD;
using jsonnum::numF;
using jsonnum::numI;
using jsonnum::numI64;

// A member looked up without throwing; the shared null when absent.
inline const json& at(const json& o, const char* key) {
  static const json kNull;
  if (!o.is_object()) return kNull;
  auto it = o.find(key);
  return it == o.end() ? kNull : *it;
}

inline float f(const json& o, const char* key, float def) { return numF(at(o, key), def); }
inline int32_t i(const json& o, const char* key, int32_t def) { return numI(at(o, key), def); }
inline std::string s(const json& o, const char* key, const char* def) {
  const json& v = at(o, key);
  return v.is_string() ? v.get<std::string>() : std::string(def);
}
// A flag: a bool as it stands, a number when non-zero.
inline bool flag(const json& o, const char* key, bool def) {
  const json& v = at(o, key);
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  return def;
}
inline bool has(const json& o, const char* key) { return o.is_object() && o.contains(key); }

}  // namespace mread
