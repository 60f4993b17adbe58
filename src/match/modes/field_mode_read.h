// What the rabbit, bula, clover, lava-nest, snowball and kart handlers share:
// their typed reads, which throw on a value of the wrong kind so a handler
// stops where a block goes wrong, team keys, the once-per-seq rule of event
// lists and the bounds that keep a hostile stream from growing the records.
#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "json.h"
#include "json_num.h"

namespace modes2 {

// A number (saturated to int32, a float cut toward zero) or a bool as 0/1;
// anything else throws the JSON library's type error.
int32_t toInt(const json& v);
// A number or a bool as float; anything else throws.
float toFloat(const json& v);
// Member `key` through toInt; `def` when the object has no such member.
int32_t intOr(const json& o, const char* key, int32_t def);
// The same held to [lo, hi]: the range the game uses the value's kind in
// (the kinds of jsonnum::range), so the layers above do plain arithmetic.
inline int32_t toIn(const json& v, int32_t lo, int32_t hi) { return std::clamp(toInt(v), lo, hi); }
inline int32_t intIn(const json& o, const char* key, int32_t def, int32_t lo, int32_t hi) {
  return std::clamp(intOr(o, key, def), lo, hi);
}
// A column or row, a count of things drawn, a pixel on the map, ms.
inline int32_t toCell(const json& v) { return toIn(v, -1, jsonnum::range::kCells); }
inline int32_t toCells(const json& v) { return toIn(v, 0, jsonnum::range::kCells); }
inline int32_t toPx(const json& v) {
  return toIn(v, -jsonnum::range::kPxMargin, jsonnum::range::kMapPx + jsonnum::range::kPxMargin);
}
inline int32_t toMs(const json& v) { return toIn(v, 0, static_cast<int32_t>(jsonnum::range::kDayMs)); }
inline float toPxF(const json& v) {
  return std::clamp(toFloat(v), static_cast<float>(-jsonnum::range::kPxMargin),
                    static_cast<float>(jsonnum::range::kMapPx + jsonnum::range::kPxMargin));
}
// A team key as its number: white space, a sign and the leading digits,
// 0 without digits; beyond int32 it sticks at the range's ends.
int32_t teamKey(const std::string& key);
// The scores of an "sc" object by team number; later keys of the same
// number win. Throws on a score that is not a number, keeping the rest.
void readTeamScores(const json& sc, std::map<int32_t, int32_t>& out);

// Effects and pop-ups kept at most, per list, and players kept at most per
// per-player map: a block carries at most 16 players, so this leaves room
// for players who come and go while bounding what the records can hold.
constexpr size_t kMaxFx = 256;
constexpr size_t kMaxIds = 64;

// The lists a block's record keeps whole are drawn, entry by entry, every
// frame while their mode is on: rabbits and treasure monsters are a few
// dozen at most, clovers and flames lie one to a cell of the canvas. A
// longer list is kept only up to these.
constexpr size_t kMaxFigures = kMaxFx;
constexpr size_t kMaxCells = static_cast<size_t>(jsonnum::range::kViewCols) * jsonnum::range::kViewRows;

// The first `cap` entries of a list; any other value as it is.
inline json listHead(const json& v, size_t cap) {
  if (!v.is_array() || v.size() <= cap) return v;
  return json(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(cap));
}

// Drops the oldest entries of an oldest-first list beyond `cap`.
template <class T>
void keepNewest(std::vector<T>& list, size_t cap) {
  if (list.size() > cap) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(cap));
}

// While `m` holds more than `cap` ids, drops the one whose `age` (a tick) is
// the smallest, that is the one written longest ago; returns the dropped ids
// so maps kept beside it can follow.
template <class V, class Age>
std::vector<std::string> dropOldestIds(std::map<std::string, V>& m, size_t cap, Age age) {
  std::vector<std::string> dropped;
  while (m.size() > cap) {
    auto oldest = std::min_element(m.begin(), m.end(), [&](const auto& a, const auto& b) { return age(a) < age(b); });
    dropped.push_back(oldest->first);
    m.erase(oldest);
  }
  return dropped;
}

}  // namespace modes2
