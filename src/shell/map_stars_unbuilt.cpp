#include "shell/shell.h"

// TODO(unbuilt): the built-in table of 880 map ratings; a map missing from it rates 0.
std::unordered_map<std::string, int32_t> mapStars;
