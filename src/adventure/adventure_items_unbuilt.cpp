#include "adventure/adventure.h"

std::vector<std::string> rpgItemInfoText(int64_t, const json&) { return {}; }  // TODO(unbuilt)
