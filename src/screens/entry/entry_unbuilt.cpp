#include "screens/entry/entry.h"

TextField loginUserField, loginPwField;

void sceneUpdate() {}      // TODO(unbuilt)
void updaterReset() {}     // TODO(unbuilt)
void tutorialOverlay() {}  // TODO(unbuilt)
void drawSlice(Sheet*, int, float, float, float, float) {}  // TODO(unbuilt)
