// Entry, update and tutorial screens.
#pragma once
#include "shell/ui/ui.h"

extern TextField loginUserField, loginPwField;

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
