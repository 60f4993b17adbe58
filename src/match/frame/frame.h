// The match frame: the spine that runs the match scene's steps in order each
// frame, the keys that act on the match, and the match's chat block. It
// stands on every other layer of the match.
#pragma once

// One frame of the match scene, dt in seconds (at most 0.05).
void sceneMatch(float dt);
// The background of the stage and the view size in cells.
void matchBackground();
// The slot panel key, and the key actions.
void matchSlotPanelKey();
void matchKeyActions();
// The match's chat block (floating log and input line).
void matchChat();
