// Least bodies of the survival, dark-hero, time-bomb, seal, captain, hedgehog,
// NPC-captain and zombie translators until those modes are built: each claims
// nothing, so the dispatchers pass every block and frame on.
#include "bnet/modes.h"

namespace bnet {

// TODO(unbuilt): survival mode
bool view_survival(uint16_t, std::string_view, json&) { return false; }
bool pmx_survival(uint16_t, std::string_view, json&) { return false; }
bool from_survival(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): timebomb mode
bool view_timebomb(uint16_t, std::string_view, json&) { return false; }
bool pmx_timebomb(uint16_t, std::string_view, json&) { return false; }
bool from_timebomb(uint16_t, std::string_view, std::vector<json>&) { return false; }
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
// TODO(unbuilt): zombie mode
bool view_zombie(uint16_t, std::string_view, json&) { return false; }
bool pmx_zombie(uint16_t, std::string_view, json&) { return false; }
bool from_zombie(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet
