// Entry, update and tutorial screens.
#pragma once
#include "shell/ui/ui.h"

struct Sheet;

extern TextField loginUserField, loginPwField;

// Frame i of a sheet stretched into (x, y, w, h) at alpha 245; nothing for
// a null sheet or a missing frame.
void drawSlice(Sheet* sheet, int frame, float x, float y, float w, float h);

// Scene 0: the login screen.
void sceneLogin();
// Scene 1: channel and mode selection.
void sceneChannel();
// Scene 6: the data updater.
void sceneUpdate();
// The updater's state back to its first step (step, jobs, texts, files,
// position and counters).
void updaterReset();
// The novice course drawn over the scene.
void tutorialOverlay();
