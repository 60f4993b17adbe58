#include "frames_modes_one.h"

namespace ts {}  // namespace ts
