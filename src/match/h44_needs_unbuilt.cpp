// Least bodies of what the figures read from records that other mode
// families and the use-item tables own; their owners replace them.
#include "match/player_queries.h"
#include "match/scene_helpers.h"

std::map<int32_t, int32_t> cloverScores() { return {}; }                       // TODO(unbuilt)
std::string kartLeaderId() { return {}; }                                      // TODO(unbuilt)
uint32_t magnUpdTick() { return 0; }                                           // TODO(unbuilt)
