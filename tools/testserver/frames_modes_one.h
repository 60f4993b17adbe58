// Writers of the survival, dark-hero, time-bomb, seal, captain, hedgehog, NPC-captain and zombie mode blocks and frames.
#pragma once
#include <string>

namespace ts {}  // namespace ts
