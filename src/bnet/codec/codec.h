// Binary frame codec core: the links, message fields, the match cache kept
// between match frames, JSON text inside frames, and the helpers every
// decoder and writer shares.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bnet/codec/bnet.h"
#include "bnet/codec/opcodes.h"      // the one name of every message type, client and test server alike
#include "json.h"
#include "json_num.h"
#include "bnet/codec/fields.h"       // record reading step by step, for the codec and the feature translators
#include "bnet/codec/translators.h"  // URL and request-field helpers the feature translators share

namespace bnet {

// ---- client messages ------------------------------------------------------

// Link a frame of `to_frame` travels on.
constexpr int kLobbyLink = 0;
constexpr int kMatchLink = 1;


// Message fields; a message that is not an object has no keys.
// The member's text when it is a string, else `def`.
std::string string_or(const json& message, std::string_view key, std::string_view def);
// An integer member, a number cut toward zero, a bool as 0/1; else `def`.
int64_t int_or(const json& message, std::string_view key, int64_t def);
// A bool member, a number as "not 0"; else `def`.
bool bool_or(const json& message, std::string_view key, bool def);
// Whether the message holds `key`, whatever its value.
bool has_key(const json& message, std::string_view key);
// A numeric member as a double; else 0.
double num_or_zero(const json& message, std::string_view key);
// Facing as a byte: "Left" 0, "Up" 1, "Right" 2, "Down" 3, else 255.
uint8_t dir_code(std::string_view text);

// Doubles to integers without undefined behaviour: NaN gives 0 and values
// beyond the 64-bit range stick at its ends. `trunc_i64` cuts toward zero,
// `round_i64` takes the nearest integer with halves away from zero.
int64_t trunc_i64(double v);
int64_t round_i64(double v);

// ---- JSON text inside frames ----------------------------------------------

// Parses `text` without exceptions; false (and `out` null) when it is not
// valid JSON, is empty, or nests deeper than the client can safely copy.
bool parse_json(std::string_view text, json& out);
// Compact JSON text with non-ASCII characters as they are; bytes that are
// not UTF-8 become U+FFFD instead of failing.
std::string compact_text(const json& value);

// ---- server frames --------------------------------------------------------

// Match facts kept between match frames: the grid size and, per player id,
// {"name", "cid", "team"}. Written by the match start and the adventure map.
struct MatchCache {
  int w = 15;
  int h = 13;
  std::map<std::string, json> players;
};


// A JSON string of `text`, or null when it is empty.
json text_or_null(const std::string& text);

}  // namespace bnet
