// Two demo rooms with their own waiting-room layouts, reached by typing
// their number in the lobby chat: the ranked room 109 (match sizes, the map
// of the "Ladder" family, an opponent search that runs until the host
// cancels it over "/api/ladder") and the adventure room 108 (four hero
// slots, the host opens and closes them, a stage with a difficulty).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "demo/rooms/demo_rooms_state.h"
#include "link/link.h"

namespace ts {

// Hooks the two rooms in front of any `before` hook already set: joining,
// leaving, ready, match sizes, map, slots, start and the search cancel of a
// player who is in one of them. `userOf` and `idOf` name the account and the
// player id of a connection. With `match`, the adventure room's start plays
// its scripted stage there; `post` reaches the other connections. Returns
// the connections of the room a connection sits in (none outside these two),
// for the chat to route a line.
std::function<std::vector<int>(int peer)> addDemoRoomLayouts(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                        std::function<std::string(int peer)> idOf, std::shared_ptr<DemoMatch> match = {},
                        PostFn post = {});

}  // namespace ts
