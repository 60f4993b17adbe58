// Game-mode translators: the mode block of the match start and state frames,
// each player's mode bytes and the modes' own event frames, offered to one
// translator per mode in a fixed order by three dispatchers.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"

namespace bnet {

// ---- dispatchers ----------------------------------------------------------

using ModeViewFn = bool (*)(uint16_t opcode, std::string_view bytes, json& out);
using ModePlayerFn = bool (*)(uint16_t opcode, std::string_view bytes, json& player);
using ModeFrameFn = bool (*)(uint16_t opcode, std::string_view payload, std::vector<json>& events);

// The translators the dispatchers ask, each list in asking order.
struct ModeTranslators {
  std::span<const ModeViewFn> views;
  std::span<const ModePlayerFn> players;
  std::span<const ModeFrameFn> frames;
};

// The game's own translators, in the one order all three dispatchers keep.
const ModeTranslators& mode_translators();

// The dispatchers take the game's translators unless a test hands them its
// own; the rules of the dispatch itself are the same either way.

// The state view of a mode block; null for mode 0, an unclaimed mode or a
// bad block.
json mode_view(uint16_t mode, std::string_view bytes, const ModeTranslators& t = mode_translators());
// Adds a mode's per-player members to `player` (replacing what is there).
void mode_player(uint16_t mode, std::string_view bytes, json& player, const ModeTranslators& t = mode_translators());
// A frame of the mode range 0x2100-0x2FFF; true when a mode took it.
bool from_mode(uint16_t opcode, std::string_view payload, std::vector<json>& events,
               const ModeTranslators& t = mode_translators());

// The client message "bonus_enter" as its frame; false for any other type.
bool ws_bonuskey(const std::string& type, const json& message, std::string& out);

// ---- per-mode translators, in the dispatchers' order ----------------------
// Each answers false for an opcode that is not its own and touches nothing;
// for its own opcode it answers true whatever the bytes hold.

bool view_survival(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_survival(uint16_t opcode, std::string_view bytes, json& player);
bool from_survival(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_timebomb(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_timebomb(uint16_t opcode, std::string_view bytes, json& player);
bool from_timebomb(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_rabbit(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_rabbit(uint16_t opcode, std::string_view bytes, json& player);
bool from_rabbit(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_wriggle(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_wriggle(uint16_t opcode, std::string_view bytes, json& player);
bool from_wriggle(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_snowfight(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_snowfight(uint16_t opcode, std::string_view bytes, json& player);
bool from_snowfight(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_magnest(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_magnest(uint16_t opcode, std::string_view bytes, json& player);
bool from_magnest(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_hedgehog(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_hedgehog(uint16_t opcode, std::string_view bytes, json& player);
bool from_hedgehog(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_captain(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_captain(uint16_t opcode, std::string_view bytes, json& player);
bool from_captain(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_npccaptain(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_npccaptain(uint16_t opcode, std::string_view bytes, json& player);
bool from_npccaptain(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_darkhero(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_darkhero(uint16_t opcode, std::string_view bytes, json& player);
bool from_darkhero(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_iamboss(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_iamboss(uint16_t opcode, std::string_view bytes, json& player);
bool from_iamboss(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_stage(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_stage(uint16_t opcode, std::string_view bytes, json& player);
bool from_stage(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_zombie(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_zombie(uint16_t opcode, std::string_view bytes, json& player);
bool from_zombie(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_kart(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_kart(uint16_t opcode, std::string_view bytes, json& player);
bool from_kart(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_bula(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_bula(uint16_t opcode, std::string_view bytes, json& player);
bool from_bula(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_clover(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_clover(uint16_t opcode, std::string_view bytes, json& player);
bool from_clover(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_qel(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_qel(uint16_t opcode, std::string_view bytes, json& player);
bool from_qel(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_bonuskey(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_bonuskey(uint16_t opcode, std::string_view bytes, json& player);
bool from_bonuskey(uint16_t opcode, std::string_view payload, std::vector<json>& events);
bool view_rpg(uint16_t opcode, std::string_view bytes, json& out);
bool pmx_rpg(uint16_t opcode, std::string_view bytes, json& player);
bool from_rpg(uint16_t opcode, std::string_view payload, std::vector<json>& events);

}  // namespace bnet
