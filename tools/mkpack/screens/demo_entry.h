// The demo art of the login screen and the channel select.
#pragma once
#include <vector>

#include "json.h"
#include "mkpack/screens/screens.h"

namespace mkpack {

// Appends the images of the login and channel screens to `out` and their
// sheets to the sprite manifest.
void addEntryScreenArt(std::vector<Entry>& out, json& manifest);

}  // namespace mkpack
