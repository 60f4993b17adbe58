// Helpers shared by the personal-info files (not the folder's door).
#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "gfx/gfx.h"
#include "json.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace prof {

// The reply's "ok" is true.
inline bool replyOk(const json& result) {
  const json& ok = jsonnum::at(result, "ok");
  return ok.is_boolean() && ok.get<bool>();
}
// The notice of a refused request.
inline void showReplyError(const json& result) { showNotice(errText(jsonnum::str(result, "error", "NET_ERROR"))); }
// The mouse lies in r (left and top edges included).
// The member is a string.
inline bool isStr(const json& j, const char* key) { return jsonnum::at(j, key).is_string(); }
// The pets of a profile's "pets": the elements of an array or an object, or
// the value itself as the only one (none for null).
std::vector<const json*> petEntries(const json& pets);
// The last pet of that id in the list, or null; nothing is copied.
const json* petFind(const json& pets, const std::string& id);

}  // namespace prof
