// The two reads of a shop item's members every shop file makes: whether a
// member is a string, and a string member or empty.
#pragma once
#include <string>

#include "match/match.h"

inline bool itemHasStr(const json& item, const char* key) { return jsonnum::at(item, key).is_string(); }
inline std::string itemStr(const json& item, const char* key) { return mread::s(item, key, ""); }
// A numeric member as a whole number, 0 when missing or not a number.
inline int64_t itemNum(const json& item, const char* key) { return mread::numI64(jsonnum::at(item, key), 0); }
