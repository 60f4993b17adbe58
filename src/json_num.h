// Saturating reads of numbers in server JSON: a value beyond the target's
// range becomes its nearest end instead of an undefined conversion or a
// wrapped sign, and a value of another type gives the default.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "json.h"

namespace jsonnum {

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
  // Unsigned first: the library counts unsigned values as integers too, and
  // one above the int64 range would wrap negative.
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                           : static_cast<int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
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

}  // namespace jsonnum
