#include "adventure/adventure.h"

std::string rqItemIcon(int64_t) { return {}; }                                 // TODO(unbuilt)
std::vector<std::string> rpgItemInfoText(int64_t, const json&) { return {}; }  // TODO(unbuilt)
