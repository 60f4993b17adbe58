// Least bodies of the rabbit, bula, clover, lava-nest, snowball and kart
// translators until those modes are built: each claims nothing, so the
// dispatchers pass every block and frame on.
#include "bnet/modes.h"

namespace bnet {

// TODO(unbuilt): rabbit mode
bool view_rabbit(uint16_t, std::string_view, json&) { return false; }
bool pmx_rabbit(uint16_t, std::string_view, json&) { return false; }
bool from_rabbit(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): snowfight mode
bool view_snowfight(uint16_t, std::string_view, json&) { return false; }
bool pmx_snowfight(uint16_t, std::string_view, json&) { return false; }
bool from_snowfight(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): magnest mode
bool view_magnest(uint16_t, std::string_view, json&) { return false; }
bool pmx_magnest(uint16_t, std::string_view, json&) { return false; }
bool from_magnest(uint16_t, std::string_view, std::vector<json>&) { return false; }
// TODO(unbuilt): kart mode
bool view_kart(uint16_t, std::string_view, json&) { return false; }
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

}  // namespace bnet
