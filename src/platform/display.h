// Display and output size queries. Tests replace them with a fake display so
// that window sizing can be checked without a real desktop.
#pragma once
#include <SDL2/SDL.h>

#include <optional>

namespace platform {

// The desktop size of the window's display (index 0 when the window's own
// index is unknown); false when it can't be read.
bool desktopSize(SDL_Window* w, int& width, int& height);
// The usable bounds of the window's display; false when unknown.
bool usableBounds(SDL_Window* w, SDL_Rect& bounds);
// The window's border sizes; all 0 when unknown.
void borderSizes(SDL_Window* w, int& top, int& left, int& bottom, int& right);
// The renderer's output size in pixels.
void outputSize(SDL_Renderer* r, int& width, int& height);
// The window that has the mouse focus, or null.
SDL_Window* mouseFocus();

// A fake display for tests; unset members fall back to SDL.
struct TestDisplay {
  std::optional<SDL_Point> desktop;  // width, height; nullopt + desktopFails = unreadable
  bool desktopFails = false;
  std::optional<SDL_Rect> usable;
  bool usableFails = false;
  int top = 0, left = 0, bottom = 0, right = 0;
  bool borders = false;               // use the border sizes above
  std::optional<SDL_Point> output;   // renderer output size
  std::optional<int> refreshHz;      // refresh rate; 0 = unknown
};
// Installs (or with nullptr removes) the fake display.
void setTestDisplay(const TestDisplay* d);
// The fake display, or null.
const TestDisplay* testDisplay();
// Test hook: makes mouseFocus report `w` (null: no window has it);
// nullopt gives the question back to SDL.
void setTestMouseFocus(std::optional<SDL_Window*> w);

}  // namespace platform
