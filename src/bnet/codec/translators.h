// The URL and request-field helpers every feature translator reads its
// input with.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"

namespace bnet {

// ---- URL helpers ----------------------------------------------------------

// The path before the first '?'.
std::string path_only(const std::string& path);
// The decoded query: later repeats of a key win, values stay text.
std::map<std::string, std::string> query_of(const std::string& path);
// '+' to a blank and "%hh" to its byte.
std::string url_decode(std::string_view text);

// ---- request fields (a body that is not an object has no members) --------

// The member when it is a string, else `def`.
std::string string_field(const json& body, std::string_view key, std::string_view def = {});
// Absent or null: empty; a string as it is; anything else as compact JSON.
std::string text_field(const json& body, std::string_view key);
// Of one value: null gives empty, a string itself, anything else "?" and
// its compact JSON.
std::string id_text(const json& value);
// Of one value: null false; objects, arrays, strings when not empty; bools
// as they are; numbers when not zero.
bool truthy(const json& value);
// Any number cut toward zero; anything else 0.
int64_t num_field(const json& body, std::string_view key);
// Signed or unsigned integers only; anything else `def`.
int64_t int_only(const json& body, std::string_view key, int64_t def);
// Any number, cut toward zero; anything else `def`.
int64_t any_number(const json& body, std::string_view key, int64_t def);
// JSON text parsed without exceptions; null when it does not parse.
json parse_or_null(std::string_view text);

}  // namespace bnet
