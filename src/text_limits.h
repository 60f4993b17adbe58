// How long each text the server keeps may be: the longest the messages that
// carry it take, in bytes, and for a name the longest a player may choose.
// The encoder sends no more, and a box filled from a record holds no more,
// so a box the player leaves as it is sends back what came.
#pragma once
#include <cstddef>

namespace textmax {

// A player's name: an account name runs to 16 bytes, a chosen name to 24
// characters; the messages that address a player take 64 bytes of it.
constexpr size_t kNameChars = 24;
constexpr size_t kNameBytes = 64;
constexpr size_t kRoomNameBytes = 64;
constexpr size_t kBioBytes = 800;
constexpr size_t kGuildIntroBytes = 1024;
constexpr size_t kEmoteWordsBytes = 96;
// A couple request's words: the love letter, or the ring's name.
constexpr size_t kCoupleWordsBytes = 300;

}  // namespace textmax
