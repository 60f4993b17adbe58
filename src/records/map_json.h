// What the map catalogues need beside the shared readers of server JSON
// (json_num.h), which give every member a default so that mistyped server
// data can never throw out of the map list.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"
#include "json_num.h"

namespace mapjson {

// Whether the array holds the string s.
inline bool holdsString(const json& arr, const std::string& s) {
  if (!arr.is_array()) return false;
  for (const json& e : arr)
    if (e.is_string() && e.get_ref<const std::string&>() == s) return true;
  return false;
}

}  // namespace mapjson
