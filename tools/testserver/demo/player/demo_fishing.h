// The fishing gear the demo shop sells among its "use" items: two rods and
// two baits, ahead of the shop's other consumables.
#pragma once
#include <cstdint>
#include <string>

#include "json.h"

namespace ts {

// The rods and baits, as shop items with "use" "rod" or "bait".
json demoFishingGear();
// The shop's "use" list with the fishing gear first: the page of `limit`
// items from `offset` on, with the total, as the shop list answers it.
json demoUseListWithGear(const std::string& q, int64_t limit, int64_t offset, bool& ok);

}  // namespace ts
