// Least bodies of neighbouring records' services until their owners build them.
#include "match/h42_needs.h"

int snowfStat(const std::string&, int, int def) { return def; }  // TODO(unbuilt)
json myBossFi() { return nullptr; }                                // TODO(unbuilt)
