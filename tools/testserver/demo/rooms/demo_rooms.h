// The demo lobby's rooms: a room list of several modes (one locked, one
// playing, one full, one for phones only), joining with the password check,
// creating and leaving, and inside a room its host, slots, teams, bots and
// readiness, kept while the server runs.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/link.h"

namespace ts {

class DemoMatch;

// Hooks the room frames (list 0x0205, create 0x0301, join 0x0302, leave
// 0x0304, the quick-match queue 0x0310 and 0x0311) into a responder's
// options, in front of any `before` hook already set; a connection that ends
// leaves its room. `userOf` names the account logged in on a connection (""
// for a guest); `idOf`, when given, its player id, which then stands in the
// room records.
// Inside a room the demo keeps ready marks (0x0307), slots (0x0317), teams
// (0x030A), mode and size (0x0309), kicks (0x030C), the shop mark (0x0318)
// and bots (0x0330-0x0332), shows the player's emotes to the room (0x2020),
// answers a start in a ranked room with the search for an opposing team
// (ladder_wait 0x0E01) and any other start, once the room is ready for it,
// with a scripted start: the match of `match` (demo_match.h) when given,
// else only a chat line. `post`, when given, runs
// a step for every live connection: every change of a room then reaches
// everyone in it; without it only the connection that made the change hears.
// Returns what the chat needs to route a line: the connections of the room
// a connection sits in, its own included (none when it sits in no room).
std::function<std::vector<int>(int peer)> addDemoRooms(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                  std::function<std::string(int peer)> idOf = {},
                  std::function<void(std::function<void(Peer&)>)> post = {},
                  std::shared_ptr<DemoMatch> match = {});

}  // namespace ts
