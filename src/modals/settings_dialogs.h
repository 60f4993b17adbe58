// The settings dialogs: options (Dialog::Options), chat macros (Macros),
// controller (PadSettings), keyboard (KeySettings) and the Control + arrow
// notice (CtrlNotice).
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

#include "gfx/gfx.h"

// What the options dialog keeps between frames. `open` is the latch: the
// first frame it is false saves the volumes and window mode that Cancel
// puts back. F10 closes the dialog without clearing it.
struct OptionsState {
  bool open = false;
  uint8_t tab = 0;  // 0 general, 1 game
  int musicAtOpen = 100, sfxAtOpen = 100;
  int modeAtOpen = 0;
  int dragged = -1;  // slider being dragged: -1 none, 0 music, 1 effects
  int dragFrom = 0;  // that slider's volume when the press took it
};
extern OptionsState optionsState;

void optionsDraw();
void macroDraw();
void padSettingsDraw();
void keySettingsDraw();
void macCtrlArrowNotice();

// A volume slider of the options dialog at origin (ox, oy): the row's
// offset is `row`; dragging sets `value` and applies it to the music
// (index 0) or the effects (1).
void volumeSlider(int index, int row, int& value, int ox, int oy);
// The volume a slider at origin x ox gives for the mouse at mouseX.
int volumeAt(int mouseX, int ox);

// The keyboard and controller dialogs' panel with its title, and the
// rounded cell they draw a binding in (lit while it waits or is chosen).
void settingsPanel(SDL_Rect r, const char* title, int titleMaxW);
void settingsCellBox(SDL_Rect cell, bool lit);
// Inks of the keyboard and controller dialogs.
inline constexpr Color kSettingsGold{255, 225, 138, 255};    // titles, hovered texts
inline constexpr Color kSettingsBlue{159, 196, 240, 255};    // hints and heads
inline constexpr Color kSettingsWaitInk{60, 30, 0, 255};     // text on a lit cell
