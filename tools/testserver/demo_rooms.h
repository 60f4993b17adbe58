// The demo lobby's rooms: a room list of several modes (one locked, one
// playing, one full, one for phones only), joining with the password check,
// creating and leaving, kept while the server runs.
#pragma once
#include <functional>
#include <string>

#include "protocol.h"

namespace ts {

// Hooks the room frames (list 0x0205, create 0x0301, join 0x0302, leave
// 0x0304) into a responder's options, in front of any `before` hook already
// set. `userOf` names the account logged in on a connection ("" for a guest);
// `idOf`, when given, its player id, which then stands in the room records.
// Inside a room the demo also adds bots (0x0330), shows the player's emotes
// to the room (0x2020) and answers a start in a ranked room with the search
// for an opposing team (ladder_wait 0x0E01).
void addDemoRooms(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                  std::function<std::string(int peer)> idOf = {});

}  // namespace ts
