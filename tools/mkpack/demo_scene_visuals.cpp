// The match's vehicles, pets, trails, floor effects and flags: demo art.
#include <vector>

#include "json.h"
#include "mkpack/mkpack.h"

namespace mkpack {

void addSceneVisualsDemo(std::vector<Entry>&, json&) {}

}  // namespace mkpack
