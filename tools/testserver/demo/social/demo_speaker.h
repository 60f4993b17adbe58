// The demo's loudspeaker: a player who opens the lobby hears the server's
// announcement and another player's loudspeaker line, and a player's own
// loudspeaker message (0x020C) reaches every lobby connection with its
// sender and a colour style filled in, as the real server sends it.
#pragma once
#include <functional>
#include <string>

#include "link/link.h"

namespace ts {

// Hooks the loudspeaker frame (0x020C) and the first room-list request of
// each connection (0x0205, answered by the hooks before it) into a
// responder's options. `userOf` names the account on a connection (""
// for a guest); `toLobby` hands a frame to every lobby connection.
void addDemoSpeaker(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                    std::function<void(uint16_t opcode, std::string payload)> toLobby);

}  // namespace ts
