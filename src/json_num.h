// The readers of server JSON, for every floor: one member lookup, one flag,
// and saturating reads of numbers. A value beyond the target's range becomes
// its nearest end instead of an undefined conversion or a wrapped sign, a
// value of another type gives the default, nothing throws, and no reader
// returns NaN or an infinity. Below them, the ranges in which the game can
// use each kind of value, and a reader for each kind.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "json.h"
#include "text_num.h"

namespace jsonnum {

// The member `key` of an object; a shared null when `j` is no object or has
// no such member. Every reader of a member goes through this one.
inline const json& at(const json& j, std::string_view key) {
  static const json kNull;
  if (!j.is_object()) return kNull;
  auto it = j.find(key);
  return it == j.end() ? kNull : *it;
}
inline bool has(const json& j, std::string_view key) { return j.is_object() && j.contains(key); }

// A flag: a bool as it stands, a number true when it is not zero (the
// binary link carries flags as numbers); anything else gives the default.
inline bool flag(const json& j, std::string_view key, bool def) {
  const json& v = at(j, key);
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) {
    const double d = v.get<double>();
    return std::isnan(d) ? def : d != 0;
  }
  return def;
}

// A text member, or the default for anything else.
inline std::string str(const json& j, std::string_view key, const std::string& def = std::string()) {
  const json& v = at(j, key);
  return v.is_string() ? v.get<std::string>() : def;
}

// The array or object member, or a shared empty one.
inline const json& array(const json& j, std::string_view key) {
  static const json empty = json::array();
  const json& v = at(j, key);
  return v.is_array() ? v : empty;
}
inline const json& object(const json& j, std::string_view key) {
  static const json empty = json::object();
  const json& v = at(j, key);
  return v.is_object() ? v : empty;
}

// A number as double; NaN gives the default and an infinity the largest
// finite value of its sign.
inline double finiteD(double d, double def) {
  if (std::isnan(d)) return def;
  if (d > std::numeric_limits<double>::max()) return std::numeric_limits<double>::max();
  if (d < -std::numeric_limits<double>::max()) return -std::numeric_limits<double>::max();
  return d;
}
inline double numD(const json& v, double def) { return v.is_number() ? finiteD(v.get<double>(), def) : def; }

// A number as float; NaN gives the default, beyond float's range (an
// infinity too) the largest finite float of its sign.
inline float numF(const json& v, float def) {
  if (!v.is_number()) return def;
  const double d = v.get<double>();
  if (std::isnan(d)) return def;
  if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
  if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
  return static_cast<float>(d);
}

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
inline int64_t atI64(const json& j, std::string_view key, int64_t def) { return numI64(at(j, key), def); }
inline int32_t atI(const json& j, std::string_view key, int32_t def) { return numI(at(j, key), def); }
inline double atD(const json& j, std::string_view key, double def) { return numD(at(j, key), def); }
inline float atF(const json& j, std::string_view key, float def) { return numF(at(j, key), def); }

// The member `key` as `j.value(key, def)` reads it (a member of another
// type, or `j` not an object, raises the library's type error as before),
// except that a number saturates instead of being cast.
inline int64_t valueI64(const json& j, std::string_view key, int64_t def) {
  if (j.is_object()) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number()) return numI64(*it, def);
  }
  return j.value(key, def);
}
inline int32_t valueI(const json& j, std::string_view key, int32_t def) {
  if (j.is_object()) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number()) return numI(*it, def);
  }
  return j.value(key, def);
}

// A whole number as the message wrote it (an integer, not 4.0 nor a text),
// saturated: for the members a screen shows only when the server sent a
// count. Anything else gives the default, or false for the second form.
inline int64_t wholeI64(const json& v, int64_t def) { return v.is_number_integer() ? numI64(v, def) : def; }
inline int64_t atWholeI64(const json& j, std::string_view key, int64_t def) { return wholeI64(at(j, key), def); }
inline bool wholeAt(const json& j, std::string_view key, int64_t& out) {
  const json& v = at(j, key);
  if (!v.is_number_integer()) return false;
  out = numI64(v, 0);
  return true;
}

// An id the server keeps as an unsigned 64-bit number: an integer as its
// bits (a negative one is the same id written signed), a float above zero
// truncated; 0 (no id) for anything else or a float past the range.
inline uint64_t idU64(const json& v) {
  if (v.is_number_unsigned()) return v.get<uint64_t>();
  if (v.is_number_integer()) return static_cast<uint64_t>(v.get<int64_t>());
  if (!v.is_number_float()) return 0;
  const double d = v.get<double>();
  return d > 0 && d < 1.8e19 ? static_cast<uint64_t>(d) : 0;
}

// A count of bytes (a download's size): any number, a float truncated; a
// negative one, another type, or one too large for sizes to be summed counts
// as none.
inline int64_t byteCount(const json& v) {
  const int64_t n = numI64(v, 0);
  return n >= 0 && n < 9'000'000'000'000'000'000 ? n : 0;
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

// The ranges in which the game can use each kind of outside value. A value
// read through its kind's reader is held to them, so code above the reader
// does plain arithmetic in int32 and float, and no loop or drawing it drives
// can outgrow what can be drawn.
namespace range {
// A map is at most 255 × 255 cells (a cell's column and row each fit a byte
// on the wire) of 40 px each.
inline constexpr int32_t kCells = 255;
inline constexpr int32_t kCellPx = 40;
inline constexpr int32_t kMapPx = kCells * kCellPx;
// Things just off the map (a missile flying in, a figure leaving by an exit)
// keep a canvas's width on either side.
inline constexpr int32_t kPxMargin = 800;
// A duration or a clock since a moment of the match, a room or a screen:
// within a day.
inline constexpr int64_t kDayMs = 86'400'000;
}  // namespace range

// A cell's column or row: -1 (none, or off the map) up to one past the
// largest map.
inline int32_t cell(const json& v, int32_t def) { return static_cast<int32_t>(numIn(v, def, -1, range::kCells)); }
// A width, height, radius or count of things drawn on the map, in cells.
inline int32_t cells(const json& v, int32_t def) { return static_cast<int32_t>(numIn(v, def, 0, range::kCells)); }
// A pixel position on the map or within its margin.
inline float pxF(const json& v, float def) {
  return std::clamp(numF(v, def), static_cast<float>(-range::kPxMargin),
                    static_cast<float>(range::kMapPx + range::kPxMargin));
}
inline int32_t px(const json& v, int32_t def) {
  return static_cast<int32_t>(numIn(v, def, -range::kPxMargin, range::kMapPx + range::kPxMargin));
}
// A position in cells that may fall between two cells (a figure walking, a
// missile), within the map and its margin.
inline float cellF(const json& v, float def) {
  constexpr float kMargin = static_cast<float>(range::kPxMargin) / range::kCellPx;
  return std::clamp(numF(v, def), -kMargin, static_cast<float>(range::kCells) + kMargin);
}
// A duration or a clock in milliseconds, within a day; seconds likewise.
inline int64_t ms(const json& v, int64_t def) { return numIn(v, def, 0, range::kDayMs); }
inline double seconds(const json& v, double def) {
  return std::clamp(numD(v, def), 0.0, static_cast<double>(range::kDayMs / 1000));
}
// A whole number held to the range its screen gives it (a level, a gauge,
// a percentage), as int32.
inline int32_t within(const json& v, int32_t def, int32_t lo, int32_t hi) {
  return static_cast<int32_t>(numIn(v, def, lo, hi));
}
// A fraction held to [lo, hi], never NaN.
inline float withinF(const json& v, float def, float lo, float hi) { return std::clamp(numF(v, def), lo, hi); }

namespace range {
// A walking speed in px/s. A frame steps at most a tenth of a second, and a
// step longer than the canvas (800 px) would leave the view in one frame.
inline constexpr float kSpeedPx = 10.0f * kPxMargin;
// The 800 × 600 canvas holds 20 × 15 cells: a thing drawn whole (an exit,
// an impact's reach around its cell) wider than that is never seen whole,
// and a list of more things than it has cells cannot all be told apart.
inline constexpr int32_t kViewCols = 20;
inline constexpr int32_t kViewRows = 15;
// The most bombs, pieces of fire, items and traps one match state frame
// carries. Fire is one entry a piece (a centre, an arm, an end), and the
// crossing arms of a chain list a cell many times over, so a list held to
// the field's cells would drop pieces the server sent.
inline constexpr size_t kStateBombs = 512;
inline constexpr size_t kStateBlasts = 4096;
inline constexpr size_t kStateItems = 512;
inline constexpr size_t kStateTraps = 256;
}  // namespace range

// A speed in px/s, from standing still up to what a frame can walk.
inline float speed(const json& v, float def) { return std::clamp(numF(v, def), 0.0f, range::kSpeedPx); }
// A size or reach in cells of a thing drawn whole around or from its cell:
// no more than the canvas holds across.
inline int32_t viewCells(const json& v, int32_t def) {
  return static_cast<int32_t>(numIn(v, def, 0, range::kViewCols));
}

// The first `n` entries of a list, as a new list, the entries copied as
// they are; an empty list for anything else.
inline json firstRows(const json& list, size_t n) {
  json out = json::array();
  if (!list.is_array()) return out;
  out.get_ref<json::array_t&>().assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), n)));
  return out;
}

// A copy of `j` whose lists hold at most `maxRows` entries each, at every
// depth: for a record kept from a reply and read in every frame, so that a
// list longer than any screen can show or page through is never copied,
// stored or looked through whole. Lists of an ordinary length copy as sent.
inline json heldCopy(const json& j, size_t maxRows) {
  if (j.is_object()) {
    json out = json::object();
    for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = heldCopy(it.value(), maxRows);
    return out;
  }
  if (j.is_array()) {
    json out = json::array();
    const size_t n = std::min(j.size(), maxRows);
    for (size_t i = 0; i < n; ++i) out.push_back(heldCopy(j[i], maxRows));
    return out;
  }
  return j;
}

}  // namespace jsonnum
