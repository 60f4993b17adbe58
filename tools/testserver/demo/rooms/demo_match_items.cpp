/*
 * Keeps a player's stock of use items by kind name, turns it into the loadout record and takes one
 * off per use. An unknown or used-up kind is refused and changes nothing.
 */
#include "demo/rooms/demo_match_items.h"

namespace ts {

DemoItems demoItems() { return {{{"needle", 3}, {"shield", 2}, {"dart", 5}, {"potion", 1}}}; }

bnet::LoadoutRec demoLoadout(const DemoItems& items) {
  bnet::LoadoutRec l;
  for (const auto& [kind, n] : items.counts) {
    // Keys and counts are parallel lists: entry i of one belongs to entry i of the other.
    l.keys.push_back(kind);
    l.counts.push_back(static_cast<uint16_t>(n));
  }
  l.slots = {"needle", "shield", "emo:H065", "dart", "", "", "", ""};
  l.hasSlots = true;
  l.field = "shield";
  l.fseq = 1;
  return l;
}

bool demoUseItem(DemoItems& items, const std::string& kind) {
  auto it = items.counts.find(kind);
  if (it == items.counts.end() || it->second <= 0) return false;
  --it->second;
  return true;
}

}  // namespace ts
