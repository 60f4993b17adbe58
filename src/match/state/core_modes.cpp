/*
 * Checks a mode code against a fixed list, matching case exactly.
 */
#include <string>

#include "match/state/state.h"

bool isCoreMode(const std::string& mode) {
  for (const char* m : {"FFA", "TEAM", "SURV", "TBOMB", "HEDGE", "CAPT", "AIB", "SF"})
    if (mode == m) return true;
  return false;
}
