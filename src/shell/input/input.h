// The input layer: the per-frame input snapshot and the settings files of
// keys, macros and controllers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the player did this frame, in canvas coordinates.
struct InputSnapshot {
  int x = 0, y = 0;  // mouse on the 800x600 canvas
  int wheel = 0;
  bool click = false;  // left button released this frame
  bool leftHeld = false;
  bool leftPressed = false;
  bool doubleClick = false;
  bool rightClick = false;
  bool enter = false;
  bool escape = false;
  std::string text;           // UTF-8 typed this frame, 0x08 = backspace
  std::vector<int32_t> keys;  // SDL key codes pressed this frame
};

// The input snapshot of the current frame.
extern InputSnapshot in;

// Clears the per-frame fields of `in` and of the input layer.
void inputFrameReset();
// Pumps all SDL events into `in` and the input handlers.
void pumpEvents();
// Switches the system hot keys off or on for this frame.
void updateSystemHotKeys();
// Text-input upkeep and the text pump.
void textInputFrame();

// Settings files read at start-up.
void loadMacros();
void loadPadMap();
void loadKeyMap();
void loadMacCtrl();
