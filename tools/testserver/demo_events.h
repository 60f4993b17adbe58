// The demo lobby's event mini-games: the pet care (rice every ten minutes
// online, counted from the server's start), the plant tree and the
// treasure-island board, answered for the operation "open"; other
// operations answer "MG_SOON".
#pragma once
#include "protocol.h"

namespace ts {

// Hooks the mini-game request (0x0F01) into a responder's options, in front
// of any request answerer already set.
void addDemoEvents(ProtocolOptions& opts);

}  // namespace ts
