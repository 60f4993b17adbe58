// The demo's answers to what the dialogs over every scene send: a room
// invitation to a friend is confirmed as delivered.
#pragma once
#include "link/link.h"

namespace ts {

// Hooks the room invitation (0x0420) into a responder's options, in front
// of any `before` hook already set.
void addDemoOverlaysFirst(ProtocolOptions& opts);

}  // namespace ts
