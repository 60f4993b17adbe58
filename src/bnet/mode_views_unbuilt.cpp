// Least bodies of the boss-map, wriggle, adventure, stage and bonus-key
// translators until those views are built: each claims nothing, so the
// dispatchers pass every block and frame on.
#include "bnet/modes.h"

namespace bnet {

// TODO(unbuilt): wriggle mode
bool view_wriggle(uint16_t, std::string_view, json&) { return false; }
bool pmx_wriggle(uint16_t, std::string_view, json&) { return false; }
bool from_wriggle(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): stage mode
bool view_stage(uint16_t, std::string_view, json&) { return false; }
bool pmx_stage(uint16_t, std::string_view, json&) { return false; }
bool from_stage(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): qel mode
bool view_qel(uint16_t, std::string_view, json&) { return false; }
bool pmx_qel(uint16_t, std::string_view, json&) { return false; }
bool from_qel(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): bonuskey mode
bool view_bonuskey(uint16_t, std::string_view, json&) { return false; }
bool pmx_bonuskey(uint16_t, std::string_view, json&) { return false; }
bool from_bonuskey(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): rpg mode
bool view_rpg(uint16_t, std::string_view, json&) { return false; }
bool pmx_rpg(uint16_t, std::string_view, json&) { return false; }
bool from_rpg(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): bonus-key mode
bool ws_bonuskey(const std::string&, const json&, std::string&) { return false; }

}  // namespace bnet
