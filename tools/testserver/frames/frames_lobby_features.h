// Payload writers for the social and adventure pushes, in the manner of
// frames_writers.h: every field of the record is written, strings are cut to
// their field's maximum, lists are written whole (so a test can send more
// elements than the client accepts). Send the result with Peer::send (or
// Protocol::toLobby) and the opcode named beside it.
#pragma once
#include <string>

#include "bnet/features/lobby_feature_records.h"

namespace ts {

// ---- social ---------------------------------------------------------------

std::string write_friend_list(const std::string& jsonText);          // 0x0402
std::string write_friend_ok(const bnet::FriendOkRec& rec);           // 0x0404
std::string write_friend_event(const bnet::FriendEventRec& rec);     // 0x0405
std::string write_presence(const bnet::PresenceRec& rec);            // 0x0406
std::string write_whisper(const bnet::WhisperRec& rec);              // 0x0411
std::string write_invite(const bnet::InviteRec& rec);                // 0x0421
std::string write_invite_ok(const std::string& name);                // 0x0422

// ---- adventure ------------------------------------------------------------

std::string write_rpg_result(const bnet::RpgResultRec& rec);         // 0x0A80
std::string write_bonus_result(const bnet::BonusResultRec& rec);     // 0x0A81
std::string write_rpg_boxes(const bnet::RpgBoxesRec& rec);           // 0x0A82
std::string write_rpg_box_open(const bnet::RpgBoxOpenRec& rec);      // 0x0A83
// One nested element of the 0x0A82 lists.
std::string write_rpg_box(const bnet::RpgBoxRec& rec);
std::string write_rpg_got(const bnet::RpgGotRec& rec);

}  // namespace ts
