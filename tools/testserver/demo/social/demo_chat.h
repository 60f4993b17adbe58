// The demo's chat, routed as a real server routes it: a line from a player
// who sits in a room (its waiting room or its match) reaches the people of
// that room as a room line; any other line is the channel's lobby line and
// reaches every lobby connection, the sender's included.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "link/link.h"

namespace ts {

// Hooks the chat frame (0x0209) into a responder's options, in front of any
// `before` hook already set. `userOf` names the account on a connection (""
// for a guest), `idOf` its player id; `toLobby` hands a frame to every lobby
// connection. `roomPeersOf`, when given, lists the connections of the room a
// connection sits in (none outside a room); `post` runs a step for every live
// connection, which carries a room line to the other people of the room.
void addDemoChat(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                 std::function<std::string(int peer)> idOf,
                 std::function<void(uint16_t opcode, std::string payload)> toLobby,
                 std::function<std::vector<int>(int peer)> roomPeersOf = {},
                 std::function<void(std::function<void(Peer&)>)> post = {});

}  // namespace ts
