// The season-2 decoders the boss-map view reaches through two pointers, so
// the boss-map translator needs no link to the adventure translator.
#pragma once
#include <cstddef>
#include <cstdint>

#include "json.h"

namespace bnet {

using S2ViewFn = bool (*)(const uint8_t* bytes, size_t size, json& out);
using S2PlayerFn = bool (*)(const uint8_t* bytes, size_t size, json& player);

// Set to view_s2 and pmx_s2 by static initialisation; nothing writes them
// afterwards (a null pointer means no season-2 decoder).
extern S2ViewFn qel_s2_view;
extern S2PlayerFn qel_s2_pmx;

// The season-2 block of a boss map: {"sh","sx","sw","ea"}; false (out
// untouched) when the record is bad.
bool view_s2(const uint8_t* bytes, size_t size, json& out);
// A player's season-2 bytes: "s2hp" … "s2kb" into the player; false (nothing
// written) when the record is bad.
bool pmx_s2(const uint8_t* bytes, size_t size, json& player);

}  // namespace bnet
