// Payload writers for the pushes of the quest, gift, mail-note and
// mini-game services, in the manner of frames_writers.h: strings are cut to
// their field's maximum, lists are written whole. Send the result with
// Peer::send (or Protocol::toLobby) and the opcode named beside it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ts {

std::string write_quests_done(const std::vector<std::string>& names);  // 0x0680
std::string write_gift_notice(const std::string& jsonText);            // 0x0C02
std::string write_note_new(uint16_t unread);                           // 0x0D02
std::string write_gacha_push(const std::string& jsonText);             // 0x0F02

}  // namespace ts
