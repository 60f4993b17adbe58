/*
 * Defines the shared SFG state, whose flag starts out false.
 */
#include "match/h41_needs.h"

SfgState SFG;  // TODO(unbuilt)
