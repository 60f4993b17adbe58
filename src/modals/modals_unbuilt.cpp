#include "modals/modals.h"

TextField roomPwField;

void modals() {}  // TODO(unbuilt)
