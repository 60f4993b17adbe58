// The use items of the scripted match: what each player carries, the
// loadout frames that tell the client, and the counts an item use lowers.
#pragma once
#include <map>
#include <string>

#include "bnet/frames/frame_records.h"

namespace ts {

struct DemoItems {
  std::map<std::string, int> counts;  // kind name -> remaining
};

// What every player of a demo match starts with.
DemoItems demoItems();
// A loadout (0x2002) of these counts with the slot keys; it announces the
// shield as the player's item.
bnet::LoadoutRec demoLoadout(const DemoItems& items);
// One use of `kind`: false when none is left.
bool demoUseItem(DemoItems& items, const std::string& kind);

}  // namespace ts
