#include "adventure/adventure.h"
#include "shell/shell.h"

void rqCatLoad() {}  // TODO(unbuilt): the catalogue request and its 600 s refresh
// TODO(unbuilt): the adventure error texts.
std::string rpgErrText(const std::string& code) { return errText(code); }
