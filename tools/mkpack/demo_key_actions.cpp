// The emote panel and the item panel: demo art.
#include <vector>

#include "json.h"
#include "mkpack/mkpack.h"

namespace mkpack {

void addKeyActionsDemo(std::vector<Entry>&, json&) {}

}  // namespace mkpack
