#include "modals/modals.h"

TextField roomPwField;
TextField roomCodeField;  // TODO(unbuilt): the join-by-number and password prompts
std::string joinCode;

void modals() {}  // TODO(unbuilt)
