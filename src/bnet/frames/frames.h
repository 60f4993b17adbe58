// The frames the codec decodes itself (lobby, room, match start, match state
// and results) and their records; `from_frame` reaches them through the
// cases of codec/cases.h.
#pragma once
#include "bnet/frames/frame_records.h"  // lobby, room, state and result records with their readers
