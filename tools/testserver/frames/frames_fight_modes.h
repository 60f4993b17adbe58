// Writers of the survival, dark-hero, time-bomb, seal, captain, hedgehog,
// NPC-captain and zombie mode blocks (the mode bytes of a match start 0x2001
// or a state 0x2003 under the mode opcode named beside each) and of the
// zombie mode's player bytes. Strings are cut to their field's maximum;
// lists are written whole, so a test can send more than the client accepts.
#pragma once
#include <string>

#include "bnet/modes/fight_mode_records.h"

namespace ts {

std::string write_survival(const bnet::SurvivalRecord& rec);      // 0x2100
std::string write_darkhero(const bnet::DarkHeroRecord& rec);      // 0x2150
std::string write_timebomb(const bnet::TimebombRecord& rec);      // 0x2110
std::string write_iamboss(const bnet::IamBossRecord& rec);        // 0x21E0
std::string write_captain(const bnet::CaptainRecord& rec);        // 0x2130
std::string write_hedgehog(const bnet::HedgehogRecord& rec);      // 0x2120
std::string write_npccaptain(const bnet::NpcCaptainRecord& rec);  // 0x2140
std::string write_zombie(const bnet::ZombieRecord& rec);          // 0x2160
// A player's `extra` bytes in a zombie-mode state.
std::string write_zombie_player(const bnet::ZombiePlayerRec& rec);
std::string write_id_count(const bnet::IdCount& rec);

}  // namespace ts
