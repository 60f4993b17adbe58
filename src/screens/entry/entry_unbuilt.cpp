#include "screens/entry/entry.h"

TextField loginUserField, loginPwField;

void sceneLogin() {}       // TODO(unbuilt)
void sceneChannel() {}     // TODO(unbuilt)
void tutorialOverlay() {}  // TODO(unbuilt)
void drawSlice(Sheet*, int, float, float, float, float) {}  // TODO(unbuilt)
