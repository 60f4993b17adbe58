// Typed reads of server JSON for the match handlers: a missing member or
// one of the wrong type gives the default, and nothing throws.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "json.h"

namespace mread {

// A number as float; NaN and infinities pass through, beyond float's range
// it becomes an infinity.
inline float numF(const json& v, float def) {
  if (!v.is_number()) return def;
  double d = v.get<double>();
  if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(d);
}
inline double numD(const json& v, double def) { return v.is_number() ? v.get<double>() : def; }

// A double as int64, saturated and truncated; NaN gives the default.
inline int64_t dblI64(double d, int64_t def) {
  if (std::isnan(d)) return def;
  if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);
}
// A double as int32, saturated and truncated; NaN gives the default.
inline int32_t dblI(double d, int32_t def) {
  if (std::isnan(d)) return def;
  if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(d);
}

// A number as int64, saturated; a float is truncated, NaN gives the default.
inline int64_t numI64(const json& v, int64_t def) {
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                           : static_cast<int64_t>(u);
  }
  if (v.is_number_float()) return dblI64(v.get<double>(), def);
  return def;
}

// A number as int32, saturated.
inline int32_t numI(const json& v, int32_t def) {
  int64_t n = numI64(v, def);
  if (n > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (n < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(n);
}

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
