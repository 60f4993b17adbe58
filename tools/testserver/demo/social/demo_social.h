// The demo account's social life: a friend list with requests both ways, a
// friend coming online, a whisper, a present and a guild with members, plus
// the channel's user list, so the lobby's side panel has something to show.
#pragma once
#include <functional>
#include <string>

#include "demo/social/demo_giftcode.h"
#include "link/link.h"

namespace ts {

// Hooks the social frames (channel users 0x0207, friends 0x0401, friend
// operations 0x0403, whispers 0x0410, guild information 0x0801) into a
// responder's options, in front of any `before` hook already set. `userOf`
// names the account logged in on a connection ("" for a guest). With
// `greetGift` the greeting of an account also brings a present. With
// `exists` and `post`, a friend operation between two accounts changes both
// accounts' lists and tells the other account's connections. Returns the
// relation of `other` seen from `me`: "none", "in", "out" or "friend".
// `credit` pays the gold of a redeemed giftcode into the account; the
// result is written in the room's chat when `inRoom` tells the connection
// is in a waiting room, else in the lobby's.
using RelationOf = std::function<std::string(const std::string& me, const std::string& other)>;
RelationOf addDemoSocial(ProtocolOptions& opts, std::function<std::string(int peer)> userOf, bool greetGift = true,
                         std::function<bool(const std::string&)> exists = {},
                         std::function<void(std::function<void(Peer&)>)> post = {}, CreditGold credit = {},
                         std::function<bool(int peer)> inRoom = {});

}  // namespace ts
