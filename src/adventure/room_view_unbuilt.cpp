#include "adventure/adventure.h"
#include "shell/shell.h"

// TODO(unbuilt): the adventure error texts.
std::string rpgErrText(const std::string& code) { return errText(code); }
