// The frames the codec decodes itself (lobby, room, match start, match state
// and results), their records, and the cases `from_frame` calls, one
// handler per group of opcodes: each is called only with the opcodes of its
// group, decodes the payload's record and appends its events, or nothing
// when the record fails.
#pragma once
#include "bnet/frames/frame_records.h"  // lobby, room, state and result records with their readers
#include <cstdint>
#include <string_view>
#include <vector>

#include "bnet/codec/codec.h"

namespace bnet {

// Errors, pong, channels, chat, megaphone and profile (0x0003 … 0x020E).
void lobby_frame(uint16_t opcode, std::string_view payload, std::vector<json>& events);
// Room list, rooms and matchmaking (0x0206, 0x0303 … 0x0313).
void room_frame(uint16_t opcode, std::string_view payload, std::vector<json>& events);
// Match start 0x2001, loadout 0x2002 and adventure map 0x2005.
void start_frame(uint16_t opcode, std::string_view payload, MatchCache& cache, std::vector<json>& events);
// Match state 0x2003; reads the cache only.
void state_frame(std::string_view payload, const MatchCache& cache, std::vector<json>& events);
// Events, item use, position fix, dart, scan, result and emote
// (0x2004, 0x2015 … 0x2019, 0x2020).
void result_frame(uint16_t opcode, std::string_view payload, std::vector<json>& events);

}  // namespace bnet
