// Writers of the boss-map, wriggle, adventure, stage and bonus-key mode blocks and frames.
#pragma once
#include <string>

namespace ts {}  // namespace ts
