// Least bodies of the quest, gift, pet, mail-note and mini-game translators until they are built: each
// claims nothing, so REST calls answer "TEST_NOT_YET", messages are reported
// unsupported and pushes give no event.
#include "bnet/translators.h"

namespace bnet {

#define REST_ARGS const std::string&, const std::string&, const json&, uint32_t, std::string&
#define WS_ARGS const std::string&, const json&, std::string&
#define FROM_ARGS uint16_t, std::string_view, std::vector<json>&

bool rest_quest(REST_ARGS) { return false; }  // TODO(unbuilt)
bool rest_pet(REST_ARGS) { return false; }  // TODO(unbuilt)
bool rest_gacha(REST_ARGS) { return false; }  // TODO(unbuilt)
bool rest_gift(REST_ARGS) { return false; }  // TODO(unbuilt)
bool rest_note(REST_ARGS) { return false; }  // TODO(unbuilt)
bool ws_quest(WS_ARGS) { return false; }  // TODO(unbuilt)
bool ws_pet(WS_ARGS) { return false; }  // TODO(unbuilt)
bool from_quest(FROM_ARGS) { return false; }  // TODO(unbuilt)
bool from_pet(FROM_ARGS) { return false; }  // TODO(unbuilt)
bool from_gift(FROM_ARGS) { return false; }  // TODO(unbuilt)
bool from_gacha(FROM_ARGS) { return false; }  // TODO(unbuilt)
bool from_note(FROM_ARGS) { return false; }  // TODO(unbuilt)

#undef REST_ARGS
#undef WS_ARGS
#undef FROM_ARGS

}  // namespace bnet
