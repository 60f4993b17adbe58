// Typed reads of a mode block for the mode handlers: a member of the wrong
// type throws the JSON library's type error, which the handler catches to
// end at once; numbers are saturated instead of overflowing.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"
#include "match/state/state.h"

namespace moderead {

// The member, or the shared null when absent.
using mread::at;

// A number (or a bool as 0/1) as int32; a float is cut toward zero.
inline int32_t intOf(const json& v) {
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (!v.is_number()) return v.get<int32_t>();  // throws
  return mread::numI(v, 0);
}
// A number (or a bool as 0/1) as int64, saturated.
inline int64_t int64Of(const json& v) {
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (!v.is_number()) return v.get<int64_t>();  // throws
  return mread::numI64(v, 0);
}
inline float floatOf(const json& v) {
  if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
  if (!v.is_number()) return v.get<float>();  // throws
  return mread::numF(v, 0);
}
// A member as int32, `def` when absent.
inline int32_t intAt(const json& block, const char* key, int32_t def) {
  return block.contains(key) ? intOf(at(block, key)) : def;
}
// A member as a string, `def` when absent.
inline std::string textAt(const json& block, const char* key, const char* def) {
  return block.contains(key) ? at(block, key).get<std::string>() : std::string(def);
}
// An array member, or an empty one when absent; any other value throws.
inline const json& listAt(const json& block, const char* key) {
  static const json kEmpty = json::array();
  const json& v = at(block, key);
  if (v.is_null()) return kEmpty;
  if (!v.is_array()) (void)v.get_ref<const json::array_t&>();  // throws
  return v;
}

}  // namespace moderead
