// Typed reads and team keys of the rabbit … kart handlers.
#include "match/modes/field_mode_read.h"

#include <cctype>
#include <limits>

#include "match/state/state.h"

namespace modes2 {

int32_t toInt(const json& v) {
  // Numbers go through the saturating read: the library's own conversion
  // of a float beyond int32 would be undefined.
  if (v.is_number()) return mread::numI(v, 0);
  return v.get<int32_t>();  // a bool as 0/1, anything else throws
}

float toFloat(const json& v) {
  if (v.is_number()) return mread::numF(v, 0);
  return v.get<float>();
}

int32_t intOr(const json& o, const char* key, int32_t def) {
  if (!jsonnum::has(o, key)) return def;
  return toInt(o.at(key));
}

int32_t teamKey(const std::string& key) {
  size_t i = 0;
  while (i < key.size() && std::isspace(static_cast<unsigned char>(key[i]))) ++i;
  bool negative = false;
  if (i < key.size() && (key[i] == '+' || key[i] == '-')) negative = key[i++] == '-';
  int64_t n = 0;
  constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  for (; i < key.size() && std::isdigit(static_cast<unsigned char>(key[i])); ++i)
    n = std::min<int64_t>(n * 10 + (key[i] - '0'), kLimit);
  if (negative) return static_cast<int32_t>(-n);
  return static_cast<int32_t>(std::min<int64_t>(n, std::numeric_limits<int32_t>::max()));
}

void readTeamScores(const json& sc, std::map<int32_t, int32_t>& out) {
  if (!sc.is_object()) return;
  for (auto it = sc.begin(); it != sc.end(); ++it) out[teamKey(it.key())] = toInt(it.value());
}

}  // namespace modes2
