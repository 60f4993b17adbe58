#include "frames_modes_two.h"

namespace ts {}  // namespace ts
