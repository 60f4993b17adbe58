// Writers of the rabbit, bula, clover, lava-nest, snowball and kart mode blocks and frames.
#pragma once
#include <string>

namespace ts {}  // namespace ts
