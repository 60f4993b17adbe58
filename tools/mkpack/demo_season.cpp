// The seasonal feed's particles and the touch controls: demo art.
#include <vector>

#include "json.h"
#include "mkpack/mkpack.h"

namespace mkpack {

void addSeasonDemo(std::vector<Entry>&, json&) {}

}  // namespace mkpack
