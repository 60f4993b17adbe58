// Client messages to frames: the message types the codec knows itself, each
// with its opcode, its link and a writer that takes every payload field from
// the message or its default. The rest go to the feature translators.
#include "bnet/dispatch/dispatch.h"
#include "bnet/codec/codec.h"
#include "text_limits.h"

namespace bnet {

namespace {

// ---- value rules ----------------------------------------------------------

// Byte fields take the low 8 bits (−1 goes out as FF).
void put_low8(std::string& b, int64_t v) { put_byte(b, static_cast<uint8_t>(v)); }
void put_bool(std::string& b, bool v) { put_byte(b, v ? 1 : 0); }

// Positions travel in tenths of a pixel.
void put_tenths(std::string& b, const json& m, std::string_view key) {
  put_zigzag(b, round_i64(10.0 * num_or_zero(m, key)));
}

// Absent or null is no stage, a number is the stage, anything else (true, a
// text) asks for the last one, 9999.
void put_stage(std::string& b, const json& m) {
  const json& v = jsonnum::at(m, "stage");
  int64_t stage = v.is_null() ? 0 : v.is_number() ? int_or(m, "stage", 0) : 9999;
  put_zigzag(b, stage);
}

// "q" and "sts" count only when the message holds them as numbers.
bool number_present(const json& m, std::string_view key) { return jsonnum::at(m, key).is_number(); }

// ---- payload writers, one per message type --------------------------------

using Writer = void (*)(std::string_view t, const json& m, std::string& b);

void w_none(std::string_view, const json&, std::string&) {}

void w_channel_join(std::string_view, const json& m, std::string& b) { put_str(b, string_or(m, "id", ""), 16); }

void w_chat(std::string_view, const json& m, std::string& b) {
  put_str(b, "lobby", 8);
  put_str(b, string_or(m, "text", ""), 400);
}

void w_maps(std::string_view t, const json&, std::string& b) { put_str(b, t, 8); }

void w_emote(std::string_view, const json& m, std::string& b) {
  put_str(b, "", 16);
  put_str(b, "", 32);
  put_str(b, string_or(m, "code", ""), 8);
  put_low8(b, int_or(m, "st", 0));
  put_str(b, "", 96);
}

void w_room_create(std::string_view, const json& m, std::string& b) {
  put_str(b, string_or(m, "name", ""), textmax::kRoomNameBytes);
  put_str(b, string_or(m, "mode", "FFA"), 12);
  put_low8(b, int_or(m, "cap", 4));
  put_str(b, string_or(m, "map", "village"), 24);
  put_str(b, string_or(m, "password", ""), 40);
  put_zigzag(b, int_or(m, "layout", -1));
  put_str(b, string_or(m, "ofam", ""), 32);
  put_str(b, string_or(m, "omap", ""), 32);
  // An explicit way wins; otherwise a manner room is way 0.
  int64_t way = has_key(m, "way") ? int_or(m, "way", 1) : bool_or(m, "manner", false) ? 0 : 1;
  put_low8(b, way);
  put_str(b, string_or(m, "vmap", ""), 64);
  put_stage(b, m);
  put_low8(b, int_or(m, "lad", 0));
  put_low8(b, int_or(m, "mob", 0));
  put_low8(b, int_or(m, "lmask", 0));
}

void w_room_join(std::string_view, const json& m, std::string& b) {
  put_str(b, string_or(m, "code", ""), 8);
  put_str(b, string_or(m, "password", ""), 40);
}

void w_room_shop(std::string_view, const json& m, std::string& b) { put_bool(b, bool_or(m, "on", false)); }
void w_room_ready(std::string_view, const json& m, std::string& b) { put_bool(b, bool_or(m, "ready", true)); }

void w_room_info(std::string_view, const json& m, std::string& b) {
  put_str(b, string_or(m, "name", ""), textmax::kRoomNameBytes);
  put_bool(b, has_key(m, "password"));
  put_str(b, string_or(m, "password", ""), 40);
  put_low8(b, int_or(m, "mob", 0));
  put_low8(b, int_or(m, "lmask", 0));
}

void w_room_mode(std::string_view, const json& m, std::string& b) {
  put_str(b, string_or(m, "mode", ""), 12);
  put_low8(b, int_or(m, "cap", 4));
}

void w_room_slot(std::string_view, const json& m, std::string& b) { put_low8(b, int_or(m, "slot", 0)); }
void w_room_team(std::string_view, const json& m, std::string& b) { put_low8(b, int_or(m, "team", 0)); }

void w_room_map(std::string_view, const json& m, std::string& b) {
  put_str(b, string_or(m, "map", ""), 24);
  put_zigzag(b, int_or(m, "layout", -1));
  put_str(b, string_or(m, "ofam", ""), 32);
  put_str(b, string_or(m, "omap", ""), 32);
  put_str(b, string_or(m, "vmap", ""), 64);
}

void w_room_monsel(std::string_view, const json& m, std::string& b) {
  put_str(b, string_or(m, "vmap", ""), 64);
  put_stage(b, m);
}

void w_room_kick(std::string_view, const json& m, std::string& b) { put_str(b, string_or(m, "pid", ""), 16); }

void w_input(std::string_view, const json& m, std::string& b) {
  put_low8(b, int_or(m, "dx", 0));
  put_low8(b, int_or(m, "dy", 0));
}

void w_pos(std::string_view t, const json& m, std::string& b) {
  put_tenths(b, m, "x");
  put_tenths(b, m, "y");
  put_low8(b, int_or(m, "dx", 0));
  put_low8(b, int_or(m, "dy", 0));
  bool q = number_present(m, "q");
  put_bool(b, q);
  if (q) put_zigzag(b, int_or(m, "q", 0));
  put_zigzag(b, int_or(m, "f", 0));
  bool sts = number_present(m, "sts");
  put_bool(b, sts);
  if (sts) put_fixed(b, round_i64(1000.0 * num_or_zero(m, "sts")));
  put_bool(b, t == "hit");
  put_byte(b, 0);
}

void w_bomb(std::string_view, const json& m, std::string& b) {
  // Position and facing only count with a sequence number; without one
  // they go out as zeros.
  bool q = number_present(m, "q");
  put_bool(b, q);
  if (q) put_zigzag(b, int_or(m, "q", 0));
  put_zigzag(b, q ? round_i64(10.0 * num_or_zero(m, "x")) : 0);
  put_zigzag(b, q ? round_i64(10.0 * num_or_zero(m, "y")) : 0);
  put_zigzag(b, q ? int_or(m, "f", 0) : 0);
}

void w_use(std::string_view, const json& m, std::string& b) {
  put_str(b, string_or(m, "cid", ""), 16);
  put_byte(b, dir_code(string_or(m, "f", "")));
}

void w_skill(std::string_view, const json& m, std::string& b) { put_low8(b, int_or(m, "n", 1)); }

struct MessageRow {
  std::string_view t;
  uint16_t opcode;
  int link;
  Writer write;
};

// The six most frequent lobby messages come first.
constexpr MessageRow kMessages[] = {
    {"channel_list", op::ChannelListAsk, kLobbyLink, w_none},
    {"channel_join", op::ChannelJoin, kLobbyLink, w_channel_join},
    {"channel_users", op::ChannelUsersAsk, kLobbyLink, w_none},
    {"room_list", op::RoomListAsk, kLobbyLink, w_none},
    {"chat", op::ChatSend, kLobbyLink, w_chat},
    {"maps", op::MapsAsk, kLobbyLink, w_maps},
    {"omaps", op::MapsAsk, kLobbyLink, w_maps},
    // Match-range opcodes, yet these two travel on the lobby link.
    {"emote", op::Emote, kLobbyLink, w_emote},
    {"room_create", op::RoomCreate, kLobbyLink, w_room_create},
    {"room_join", op::RoomJoin, kLobbyLink, w_room_join},
    {"room_leave", op::RoomLeave, kLobbyLink, w_none},
    {"room_shop", op::RoomShop, kLobbyLink, w_room_shop},
    {"room_ready", op::RoomReady, kLobbyLink, w_room_ready},
    {"room_info", op::RoomInfo, kLobbyLink, w_room_info},
    {"room_mode", op::RoomMode, kLobbyLink, w_room_mode},
    {"room_slot", op::RoomSlot, kLobbyLink, w_room_slot},
    {"room_team", op::RoomTeam, kLobbyLink, w_room_team},
    {"room_map", op::RoomMap, kLobbyLink, w_room_map},
    {"room_monsel", op::RoomMonsel, kLobbyLink, w_room_monsel},
    {"room_kick", op::RoomKick, kLobbyLink, w_room_kick},
    {"room_start", op::RoomStart, kLobbyLink, w_none},
    {"queue_join", op::QueueJoin, kLobbyLink, w_none},
    {"queue_leave", op::QueueLeave, kLobbyLink, w_none},
    {"input", op::Input, kMatchLink, w_input},
    {"pos", op::Pos, kMatchLink, w_pos},
    {"hit", op::Pos, kMatchLink, w_pos},
    {"bomb", op::Bomb, kMatchLink, w_bomb},
    {"use", op::Use, kMatchLink, w_use},
    {"mash", op::Mash, kMatchLink, w_none},
    {"skill", op::Skill, kMatchLink, w_skill},
};

// Types the protocol has but this client does not send yet; the caller
// tells the screen so instead of dropping them silently.
constexpr std::string_view kNotYet[] = {"mega", "pm", "invite", "sq_enter", "friend", "fish_cast", "gchat"};

}  // namespace

int to_frame(const json& message, std::string& frame, bool& known) {
  known = false;
  std::string t = string_or(message, "t", "");
  for (const MessageRow& row : kMessages) {
    if (row.t != t) continue;
    std::string payload;
    row.write(t, message, payload);
    frame = make_frame(row.opcode, payload);
    return row.link;
  }
  // Feature messages always travel on the lobby link.
  if (ws_any(t, message, frame)) return kLobbyLink;
  for (std::string_view n : kNotYet)
    if (n == t) known = true;
  return -1;
}

}  // namespace bnet
