// The demo lobby's chat: every lobby chat line a player sends is handed
// back to every lobby connection, the sender's included, as the channel's
// chat line.
#pragma once
#include <functional>
#include <string>

#include "protocol.h"

namespace ts {

// Hooks the chat frame (0x0209) into a responder's options, in front of any
// `before` hook already set. `userOf` names the account on a connection (""
// for a guest), `idOf` its player id; `toLobby` hands a frame to every lobby
// connection.
void addDemoChat(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                 std::function<std::string(int peer)> idOf,
                 std::function<void(uint16_t opcode, std::string payload)> toLobby);

}  // namespace ts
