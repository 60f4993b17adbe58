/*
 * Answers every item query with no info lines and count zero, whatever the arguments.
 */
#include "adventure/adventure.h"

std::vector<std::string> rpgItemInfoText(int64_t, const json&) { return {}; }  // TODO(unbuilt)
int64_t rqItemCount(int64_t) { return 0; }  // TODO(unbuilt)
