// Least bodies of the egg basket, picture game, room bot and ladder translators until they are built: each
// claims nothing, so REST calls answer "TEST_NOT_YET", messages are reported
// unsupported and pushes give no event.
#include "bnet/translators.h"

namespace bnet {

#define REST_ARGS const std::string&, const std::string&, const json&, uint32_t, std::string&
#define WS_ARGS const std::string&, const json&, std::string&
#define FROM_ARGS uint16_t, std::string_view, std::vector<json>&

bool rest_basket(REST_ARGS) { return false; }  // TODO(unbuilt)
bool rest_hc(REST_ARGS) { return false; }  // TODO(unbuilt)
bool rest_ladder(REST_ARGS) { return false; }  // TODO(unbuilt)
bool ws_bot(WS_ARGS) { return false; }  // TODO(unbuilt)
bool from_ladder(FROM_ARGS) { return false; }  // TODO(unbuilt)

#undef REST_ARGS
#undef WS_ARGS
#undef FROM_ARGS

}  // namespace bnet
