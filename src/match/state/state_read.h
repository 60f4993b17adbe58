// Typed reads of server JSON for the match handlers: a missing member or
// one of the wrong type gives the default, and nothing throws. The readers
// are the shared ones, under the short names the handlers use.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"
#include "json_num.h"

namespace mread {

using jsonnum::at;
using jsonnum::dblI;
using jsonnum::dblI64;
using jsonnum::flag;
using jsonnum::has;
using jsonnum::numD;
using jsonnum::numF;
using jsonnum::numI;
using jsonnum::numI64;
// The readers of each kind of value, with the ranges the game uses them in.
using jsonnum::cell;
using jsonnum::cellF;
using jsonnum::cells;
using jsonnum::ms;
using jsonnum::px;
using jsonnum::pxF;
using jsonnum::seconds;
using jsonnum::speed;
using jsonnum::viewCells;
using jsonnum::within;
using jsonnum::withinF;

inline float f(const json& o, const char* key, float def) { return jsonnum::atF(o, key, def); }
inline int32_t i(const json& o, const char* key, int32_t def) { return jsonnum::atI(o, key, def); }
inline std::string s(const json& o, const char* key, const char* def) { return jsonnum::str(o, key, def); }

}  // namespace mread
