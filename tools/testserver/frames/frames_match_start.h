// Payload writers of the match start 0x2001, the loadout 0x2002 and the
// adventure map 0x2005, for tests and the scripted match. Strings are cut to
// their field's maximum; lists are written whole.
#pragma once
#include <string>

#include "bnet/frames/frame_records.h"

namespace ts {

std::string write_match_start(const bnet::MatchStartRec& rec);   // 0x2001
std::string write_start_player(const bnet::StartPlayerRec& rec);
std::string write_rpg_map(const bnet::RpgMapRec& rec);           // 0x2005
std::string write_loadout(const bnet::LoadoutRec& rec);          // 0x2002

}  // namespace ts
