// The map catalogues the room screens choose from.
#include <algorithm>

#include "records/records.h"
#include "json_num.h"

namespace {

// The names of a list; numbers and other members the server may mix in name no map.
void fillNames(std::set<std::string>& out, const json& list) {
  out.clear();
  if (!list.is_array()) return;
  const size_t n = std::min(list.size(), kOmapsMaxRows);
  for (size_t i = 0; i < n; ++i)
    if (list[i].is_string()) out.insert(list[i].get<std::string>());
}

}  // namespace

void onMaps(const json& ev) { mapsCat = ev.value("maps", json::object()); }

void onOmaps(const json& ev) {
  // The map families.
  const json& fams = jsonnum::at(ev, "fams");
  omapsCat = fams.is_null() ? json::array() : jsonnum::heldCopy(fams, kOmapsMaxRows);
  // The hedgehog and captain modes.
  fillNames(gtxMaps, jsonnum::at(ev, "gtx"));
  // The AI-battle mode.
  fillNames(aibxMaps, jsonnum::at(ev, "aibx"));
}
