// Payload writers for the server frames of the lobby, rooms, match state
// and match results, so tests and the demo server send real frames. Each
// writes every field of its record (optional ones behind their presence
// byte) and cuts over-long strings to their field's maximum, but writes
// lists whole, so a test can send more elements than the client accepts.
// Send the result with Peer::send and the opcode named beside it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bnet/frames/frame_records.h"

namespace ts {

// ---- lobby ----------------------------------------------------------------
// The error 0x0003, the pong 0x0005 and the profile 0x020E are written by
// the protocol responder (protocol.h).

std::string write_error_short(const bnet::ErrorShortRec& rec);   // 0x0006
std::string write_channels(const std::vector<bnet::ChannelRec>& list);  // 0x0202
std::string write_channel_ok(const bnet::ChannelOkRec& rec);     // 0x0204
std::string write_channel_users(const bnet::ChannelUsersRec& rec);  // 0x0208
std::string write_chat_line(const bnet::ChatItemRec& item);      // 0x020A
std::string write_chat_history(const bnet::ChatHistoryRec& rec);  // 0x020B
std::string write_mega(const bnet::MegaRec& rec);                // 0x020C
// One nested element of its list (also the element writers of the above).
std::string write_channel(const bnet::ChannelRec& rec);
std::string write_channel_user(const bnet::ChannelUserRec& rec);
std::string write_chat_item(const bnet::ChatItemRec& rec);

// ---- rooms ----------------------------------------------------------------

std::string write_room_list(const bnet::RoomListRec& rec);       // 0x0206
std::string write_room_update(const bnet::RoomUpdateRec& rec);   // 0x0306
// The one-string records: room joined 0x0303, kicked 0x030D, match found
// 0x0313 (left 0x0305 has an empty payload).
std::string write_one_string(const std::string& text, size_t max);
// Queue status 0x0312: the count, and the left byte when `left` is set.
std::string write_queue(uint16_t count, bool left);
std::string write_room_row(const bnet::RoomRowRec& rec);
std::string write_room_info(const bnet::RoomInfoRec& rec);
std::string write_room_player(const bnet::RoomPlayerRec& rec);

// ---- match state 0x2003 ---------------------------------------------------

std::string write_state(const bnet::StateFrame& rec);
std::string write_state_player(const bnet::StatePlayer& rec);
std::string write_state_trap(const bnet::StateTrap& rec);
std::string write_state_bomb(const bnet::StateBomb& rec);
std::string write_state_blast(const bnet::StateBlast& rec);
std::string write_state_item(const bnet::StateItem& rec);
std::string write_state_label(const bnet::StateLabel& rec);

// ---- match results and other match frames ---------------------------------

std::string write_result(const bnet::ResultRec& rec);            // 0x2019
std::string write_result_row(const bnet::ResultRowRec& rec);
std::string write_event_names(const std::vector<std::string>& names);  // 0x2004
std::string write_useres(const bnet::UseResRec& rec);            // 0x2015
std::string write_pfix(const bnet::PosFixRec& rec);              // 0x2016
// Dart 0x2017: two cells (signed column and row) and the time.
std::string write_dart(int8_t c0, int8_t r0, int8_t c1, int8_t r1, uint16_t ms);
std::string write_scan(const bnet::ScanRec& rec);                // 0x2018
std::string write_emote(const bnet::EmoteRec& rec);              // 0x2020

}  // namespace ts
