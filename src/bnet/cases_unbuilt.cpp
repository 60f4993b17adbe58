// Least bodies of the built-in frame cases not decoded yet: each takes its
// opcodes and adds no event, so they never reach the fallback chain.
#include "bnet/cases.h"

namespace bnet {

void lobby_frame(uint16_t, std::string_view, std::vector<json>&) {}                // TODO(unbuilt)
void room_frame(uint16_t, std::string_view, std::vector<json>&) {}                 // TODO(unbuilt)
void state_frame(std::string_view, const MatchCache&, std::vector<json>&) {}       // TODO(unbuilt)
void result_frame(uint16_t, std::string_view, std::vector<json>&) {}               // TODO(unbuilt)

}  // namespace bnet
