// The plaza's demo art, and fishing's, which the plaza holds.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "json.h"
#include "mkpack/pack/pack.h"

namespace mkpack {

// The plaza's ground, panels, minimap, dialogs, pet and fishing marks (demo_plaza.cpp).
void addPlazaDemo(std::vector<Entry>& out, json& manifest);
// The fishing dialogs, fish icons and fishing gear (demo_fishing.cpp).
void addFishingDemo(std::vector<Entry>& out, json& manifest);

}  // namespace mkpack
