// The match frame: the spine that runs the match scene's steps in order each
// frame, the keys that act on the match, and the match's chat block. It
// stands on every other layer of the match.
#pragma once

// Scene 4: one frame of the match, dt in seconds (at most 0.05).
void sceneMatch(float dt);
// Step 2: the background of the stage and the view size in cells.
void matchBackground();
// Step 10 and 11, the slot panel key and the key actions.
void matchSlotPanelKey();
void matchKeyActions();
// Step 14: the match's chat block (floating log and input line).
void matchChat();
