// Saturating reads of numbers in server JSON: a value beyond the target's
// range becomes its nearest end instead of an undefined conversion or a
// wrapped sign, and a value of another type gives the default.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "json.h"
#include "text_num.h"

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

// A value as uint64; a negative value gives 0, a float is truncated and
// saturated, NaN or another type gives the default.
inline uint64_t numU64(const json& v, uint64_t def) {
  if (v.is_number_unsigned()) return v.get<uint64_t>();
  if (v.is_number_integer()) {
    const int64_t n = v.get<int64_t>();
    return n < 0 ? 0 : static_cast<uint64_t>(n);
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (std::isnan(d)) return def;
    if (d <= 0) return 0;
    if (d >= 1.8e19) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(d);
  }
  return def;
}

// The member `key` of an object, read as above; the default when `j` is no
// object, lacks the member or holds no number there. Never throws.
inline int64_t atI64(const json& j, const char* key, int64_t def) {
  if (!j.is_object()) return def;
  auto it = j.find(key);
  return it == j.end() ? def : numI64(*it, def);
}
inline int32_t atI(const json& j, const char* key, int32_t def) {
  if (!j.is_object()) return def;
  auto it = j.find(key);
  return it == j.end() ? def : numI(*it, def);
}
inline double atD(const json& j, const char* key, double def) {
  if (!j.is_object()) return def;
  auto it = j.find(key);
  return it == j.end() ? def : numD(*it, def);
}

// The member `key` as `j.value(key, def)` reads it (a member of another
// type, or `j` not an object, raises the library's type error as before),
// except that a number saturates instead of being cast.
inline int64_t valueI64(const json& j, const char* key, int64_t def) {
  if (j.is_object()) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number()) return numI64(*it, def);
  }
  return j.value(key, def);
}
inline int32_t valueI(const json& j, const char* key, int32_t def) {
  if (j.is_object()) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number()) return numI(*it, def);
  }
  return j.value(key, def);
}

// A number read as int64 and held to [lo, hi].
inline int64_t numIn(const json& v, int64_t def, int64_t lo, int64_t hi) {
  const int64_t n = numI64(v, def);
  return n < lo ? lo : n > hi ? hi : n;
}

// Sums and products of values read above that stick at the int64 ends
// instead of overflowing.
inline int64_t addSat(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
inline int64_t subSat(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
inline int64_t mulSat(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}
// An int64 held to the int32 range: the text reader's own.
using textnum::toI32;

}  // namespace jsonnum
