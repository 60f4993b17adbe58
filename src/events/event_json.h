// Tolerant reads of the event replies' members: a missing member or one of
// another type gives the default, so no reply can throw halfway through.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"
#include "json_num.h"

namespace evjson {

// The member `key` of an object, or a null value.
inline const json& at(const json& j, const char* key) {
  static const json kNull;
  if (!j.is_object()) return kNull;
  auto it = j.find(key);
  return it == j.end() ? kNull : *it;
}
inline int64_t int64(const json& j, const char* key, int64_t def) { return jsonnum::numI64(at(j, key), def); }
inline int32_t int32(const json& j, const char* key, int32_t def) { return jsonnum::numI(at(j, key), def); }
inline bool flag(const json& j, const char* key, bool def) {
  const json& v = at(j, key);
  return v.is_boolean() ? v.get<bool>() : def;
}
inline std::string str(const json& j, const char* key, const std::string& def) {
  const json& v = at(j, key);
  return v.is_string() ? v.get<std::string>() : def;
}

// "[Phiếu n tấm] " before a prize that brought n coupons; empty for none.
inline std::string couponPrefix(const json& got) {
  const int64_t coupons = int64(got, "coupons", 0);
  return coupons > 0 ? "[Phiếu " + std::to_string(coupons) + " tấm] " : std::string();
}

}  // namespace evjson
