// Least bodies of the game-mode translators until each mode is built: each
// claims nothing, so the dispatchers pass every block and frame on.
#include "bnet/modes.h"

namespace bnet {

// TODO(unbuilt): survival mode
bool view_survival(uint16_t, std::string_view, json&) { return false; }
// The parameters have no names because the body reads none of them. The json is left exactly as
// the caller passed it, so false never comes with a half-filled object.
bool pmx_survival(uint16_t, std::string_view, json&) { return false; }
// This one takes a vector where its two neighbours take a single json. Nothing is appended or
// cleared, so entries already in the vector are still there after the false.
bool from_survival(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): timebomb mode
bool view_timebomb(uint16_t, std::string_view, json&) { return false; }
// A real body for one of these functions must replace its line here. If the same name with the
// same parameters is also defined in another source file, the program breaks the one-definition
// rule, which normally shows up as a link error.
bool pmx_timebomb(uint16_t, std::string_view, json&) { return false; }
bool from_timebomb(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): rabbit mode
bool view_rabbit(uint16_t, std::string_view, json&) { return false; }
bool pmx_rabbit(uint16_t, std::string_view, json&) { return false; }
bool from_rabbit(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): wriggle mode
bool view_wriggle(uint16_t, std::string_view, json&) { return false; }
bool pmx_wriggle(uint16_t, std::string_view, json&) { return false; }
bool from_wriggle(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): snowfight mode
bool view_snowfight(uint16_t, std::string_view, json&) { return false; }
bool pmx_snowfight(uint16_t, std::string_view, json&) { return false; }
bool from_snowfight(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): magnest mode
bool view_magnest(uint16_t, std::string_view, json&) { return false; }
bool pmx_magnest(uint16_t, std::string_view, json&) { return false; }
bool from_magnest(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): hedgehog mode
bool view_hedgehog(uint16_t, std::string_view, json&) { return false; }
bool pmx_hedgehog(uint16_t, std::string_view, json&) { return false; }
bool from_hedgehog(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): captain mode
bool view_captain(uint16_t, std::string_view, json&) { return false; }
bool pmx_captain(uint16_t, std::string_view, json&) { return false; }
bool from_captain(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): npccaptain mode
bool view_npccaptain(uint16_t, std::string_view, json&) { return false; }
// The captain and npccaptain bodies are separate functions and neither calls the other, so giving
// one a real body changes nothing for the other.
bool pmx_npccaptain(uint16_t, std::string_view, json&) { return false; }
bool from_npccaptain(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): darkhero mode
bool view_darkhero(uint16_t, std::string_view, json&) { return false; }
bool pmx_darkhero(uint16_t, std::string_view, json&) { return false; }
bool from_darkhero(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): iamboss mode
bool view_iamboss(uint16_t, std::string_view, json&) { return false; }
bool pmx_iamboss(uint16_t, std::string_view, json&) { return false; }
bool from_iamboss(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): stage mode
bool view_stage(uint16_t, std::string_view, json&) { return false; }
bool pmx_stage(uint16_t, std::string_view, json&) { return false; }
bool from_stage(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): zombie mode
bool view_zombie(uint16_t, std::string_view, json&) { return false; }
bool pmx_zombie(uint16_t, std::string_view, json&) { return false; }
bool from_zombie(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): kart mode
bool view_kart(uint16_t, std::string_view, json&) { return false; }
// Neither the number nor the bytes are looked at, so an empty view gives the same false as a full
// one.
bool pmx_kart(uint16_t, std::string_view, json&) { return false; }
bool from_kart(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): bula mode
bool view_bula(uint16_t, std::string_view, json&) { return false; }
bool pmx_bula(uint16_t, std::string_view, json&) { return false; }
bool from_bula(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): clover mode
bool view_clover(uint16_t, std::string_view, json&) { return false; }
bool pmx_clover(uint16_t, std::string_view, json&) { return false; }
bool from_clover(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): qel mode
bool view_qel(uint16_t, std::string_view, json&) { return false; }
bool pmx_qel(uint16_t, std::string_view, json&) { return false; }
bool from_qel(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): bonuskey mode
bool view_bonuskey(uint16_t, std::string_view, json&) { return false; }
bool pmx_bonuskey(uint16_t, std::string_view, json&) { return false; }
// This mode has a fourth function, ws_bonuskey at the end of the namespace. It takes strings and a
// const json instead of a number and a view, so it is easy to miss when the three here are
// replaced.
bool from_bonuskey(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): rpg mode
bool view_rpg(uint16_t, std::string_view, json&) { return false; }
bool pmx_rpg(uint16_t, std::string_view, json&) { return false; }
bool from_rpg(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): bonus-key mode
bool ws_bonuskey(const std::string&, const json&, std::string&) { return false; }

}  // namespace bnet
