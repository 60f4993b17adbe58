// The feature translators: REST calls, client messages and server pushes of
// shop, guild, social, quest, ladder, pets, mail, gifts, mini-games and the
// adventure, each turned into frames and back. The dispatch
// (bnet/dispatch) offers them every call, message and push in order.
#pragma once
#include "bnet/features/feature_frames.h"         // request frames with an id, calls by method and path, JSON pushes
#include "bnet/features/lobby_feature_records.h"  // records of the social and adventure pushes

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"

namespace bnet {

// ---- guild message fields -------------------------------------------------

// The emblem record of the message's "mark": 0x10, then f, fc, s, sc as
// i32 (numbers cut toward zero; anything else 0).
std::string guild_mark(const json& message);
// The message's "open" by the truthiness rule, any object or array being
// true; `def` when it has none.
bool open_flag(const json& message, bool def);

// ---- shop and social value rules -----------------------------------------

// Decimal text, blanks around it, one sign, single '_' between digits;
// false when it is anything else.
bool parse_int(std::string_view text, int64_t& out);
// Bools 0/1, integers, finite numbers cut toward zero, text by `parse_int`;
// false for anything else.
bool to_int(const json& value, int64_t& out);
// Bools "True"/"False", strings as they are, anything else compact JSON.
std::string info_text(const json& value);
// At most `n` bytes, cut only where a UTF-8 character begins.
std::string utf8_cut(std::string_view text, size_t n);

// ---- the friend list kept between presence pushes (I/O threads, locked) --

// The last friend list object the server sent; null before the first.
extern json friend_cache;
// Drops the kept list so that no account sees the one before it.
void forget_friends();
// An account logged in: the kept list survives reconnects and logouts of
// the account it came for, and is dropped when another one logs in.
void friends_for(const std::string& account);
// Display order: online first, then most recently seen, then name with ASCII
// case folded.
bool friend_less(const json& a, const json& b);
// Stable sort of an array of friends by `friend_less`; other values untouched.
void sort_friends(json& list);

// ---- the feature translators, in the dispatchers' order -------------------

bool rest_social(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out);
bool rest_shop(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out);
bool rest_quest(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out);
bool rest_pet(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out);
bool rest_basket(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out);
bool rest_gacha(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out);
bool rest_hc(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out);
bool rest_gift(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out);
bool rest_note(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out);
bool rest_guild(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out);
bool rest_m5(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out);
bool rest_ladder(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out);

bool ws_social(const std::string& type, const json& message, std::string& out);
bool ws_shop(const std::string& type, const json& message, std::string& out);
bool ws_quest(const std::string& type, const json& message, std::string& out);
bool ws_pet(const std::string& type, const json& message, std::string& out);
bool ws_guild(const std::string& type, const json& message, std::string& out);
bool ws_bot(const std::string& type, const json& message, std::string& out);
bool ws_m5(const std::string& type, const json& message, std::string& out);
// (the last message translator, `ws_bonuskey`, is a game-mode one: modes.h)

bool from_social(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool from_shop(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool from_quest(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool from_pet(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool from_guild(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool from_m5(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool from_gift(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool from_gacha(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool from_note(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool from_ladder(uint16_t opcode, std::string_view payload, std::vector<json>& events);

}  // namespace bnet
