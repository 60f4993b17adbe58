/*
 * Tells whether a mode string is core, by exact name or prefix.
 */
#include "match/room_figures.h"

bool isCoreMode(const std::string& mode) {
  for (const char* m : {"FFA", "TEAM", "SURV", "TBOMB", "HEDGE", "CAPT"})
    if (mode == m) return true;
  return mode.starts_with("AIB") || mode.starts_with("SF");
}
