// Writers of the boss-map, wriggle, adventure, stage and bonus-key mode blocks and frames.
// Each writes every field of its record (optional ones behind their presence
// byte), cuts over-long strings to their field's maximum and writes lists
// whole, so a test can send more elements than the client accepts.
#pragma once
#include <string>
#include <string_view>

#include "bnet/modes/mode_view_records.h"

namespace ts {

// Mode blocks: the mode bytes of a match start or state frame.
std::string write_boss_map(const bnet::BossMapRecord& rec);  // mode 0x2200
std::string write_map_object(const bnet::MapObjectEntry& rec);
std::string write_wriggle(const bnet::WriggleRecord& rec);   // mode 0x2190
std::string write_rpg(const bnet::RpgRecord& rec);           // mode 0x2300
std::string write_stage(const bnet::StageRecord& rec);       // mode 0x23F0
// Season-2 records: the "s2" text of a boss map, and a player's mode bytes
// in a boss-map match (a player's bytes may also be JSON text of an object).
std::string write_s2_state(const bnet::S2StateRecord& rec);
std::string write_s2_player(const bnet::S2PlayerRecord& rec);

// Event frames.
std::string write_stage_result(const bnet::StageResultRecord& rec);  // 0x23F8
std::string write_bonus_key(const bnet::BonusKeyRecord& rec);        // 0x21F0
std::string write_bonus_offer(const bnet::BonusOfferRecord& rec);    // 0x21F1

// The client's bonus-map entry 0x21F2: the map key; false when the payload
// is not one byte count followed by that many bytes (at most 64).
bool read_bonus_enter(std::string_view payload, std::string& vmap);

}  // namespace ts
