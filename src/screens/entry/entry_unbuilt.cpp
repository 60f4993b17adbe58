#include "screens/entry/entry.h"

TextField loginUserField, loginPwField;

void tutorialOverlay() {}  // TODO(unbuilt)
void drawSlice(Sheet*, int, float, float, float, float) {}  // TODO(unbuilt)
