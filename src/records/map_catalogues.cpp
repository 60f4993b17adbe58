// The map catalogues the room screens choose from.
#include "records/records.h"

namespace {

// The names of a list; numbers and other members the server may mix in name no map.
void fillNames(std::set<std::string>& out, const json& list) {
  out.clear();
  if (!list.is_array()) return;
  for (const json& e : list)
    if (e.is_string()) out.insert(e.get<std::string>());
}

}  // namespace

void onMaps(const json& ev) { mapsCat = ev.value("maps", json::object()); }

void onOmaps(const json& ev) {
  // 1. The map families.
  omapsCat = ev.value("fams", json::array());
  // 2. The hedgehog and captain modes.
  fillNames(gtxMaps, ev.value("gtx", json::array()));
  // 3. The AI-battle mode.
  fillNames(aibxMaps, ev.value("aibx", json::array()));
}
