// Payload writers for the guild and ladder pushes, so tests, the fuzz target
// and the demo server send real frames. Strings are cut to their field's
// maximum; send the result with Peer::send (or Protocol::toLobby) and the
// opcode named beside it. Kept inline: each is a few appends.
#pragma once
#include <cstdint>
#include <string>

#include "bnet/codec/bnet.h"

namespace ts {

// ---- guild ----------------------------------------------------------------

// The panel data 0x0880 (a JSON object as text).
inline std::string write_guild_panel(const std::string& jsonText) {
  std::string b;
  bnet::put_str(b, jsonText, 1040000);
  return b;
}

// A search answer 0x0881: the query and the JSON text of its list.
inline std::string write_guild_list(const std::string& q, const std::string& listJson) {
  std::string b;
  bnet::put_str(b, q, 128);
  bnet::put_str(b, listJson, 130000);
  return b;
}

// One guild's page 0x0882 (JSON text).
inline std::string write_guild_view(const std::string& jsonText) {
  std::string b;
  bnet::put_str(b, jsonText, 8000);
  return b;
}

// An operation done 0x0883: the op and the name it concerned.
inline std::string write_guild_ok(const std::string& op, const std::string& name) {
  std::string b;
  bnet::put_str(b, op, 16);
  bnet::put_str(b, name, 96);
  return b;
}

// ---- ladder ---------------------------------------------------------------

// Waiting in the ranked queue 0x0E01: state, seconds waited, text, opponent.
inline std::string write_ladder_wait(uint8_t st, uint16_t secs, const std::string& msg, const std::string& vs) {
  std::string b;
  bnet::put_byte(b, st);
  bnet::put_fixed(b, secs);
  bnet::put_str(b, msg, 256);
  bnet::put_str(b, vs, 64);
  return b;
}

// Standing after a ranked match 0x0E03.
inline std::string write_ladder_stat(uint8_t grade, int64_t wp, int64_t delta, int64_t gud, uint32_t season) {
  std::string b;
  bnet::put_byte(b, grade);
  bnet::put_zigzag(b, wp);
  bnet::put_zigzag(b, delta);
  bnet::put_zigzag(b, gud);
  bnet::put_fixed(b, season);
  return b;
}

}  // namespace ts
