// Least bodies of the shop, social and adventure translators until they are built: each
// claims nothing, so REST calls answer "TEST_NOT_YET", messages are reported
// unsupported and pushes give no event.
#include "bnet/translators.h"

namespace bnet {

#define REST_ARGS const std::string&, const std::string&, const json&, uint32_t, std::string&
#define WS_ARGS const std::string&, const json&, std::string&
#define FROM_ARGS uint16_t, std::string_view, std::vector<json>&

bool rest_social(REST_ARGS) { return false; }  // TODO(unbuilt)
bool rest_shop(REST_ARGS) { return false; }  // TODO(unbuilt)
bool rest_m5(REST_ARGS) { return false; }  // TODO(unbuilt)
bool ws_social(WS_ARGS) { return false; }  // TODO(unbuilt)
bool ws_shop(WS_ARGS) { return false; }  // TODO(unbuilt)
bool ws_m5(WS_ARGS) { return false; }  // TODO(unbuilt)
bool from_social(FROM_ARGS) { return false; }  // TODO(unbuilt)
bool from_shop(FROM_ARGS) { return false; }  // TODO(unbuilt)
bool from_m5(FROM_ARGS) { return false; }  // TODO(unbuilt)

#undef REST_ARGS
#undef WS_ARGS
#undef FROM_ARGS

}  // namespace bnet
