#include "frames_boss_views.h"

namespace ts {}  // namespace ts
