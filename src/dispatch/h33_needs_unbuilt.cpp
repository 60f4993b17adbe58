// The result dialog's start time, written by the match result handling.
#include "dispatch/dispatch.h"

uint32_t resultShowAt = 0;  // TODO(unbuilt)
