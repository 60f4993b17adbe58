// Edit-field focus.
#include "shell/ui/ui.h"

// Null at launch, so no edit box starts with focus.
TextField* focusField = nullptr;
TextField* imeRectOwner = nullptr;
