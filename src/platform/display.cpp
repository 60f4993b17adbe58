#include "platform/display.h"

namespace platform {

static const TestDisplay* testDisplay = nullptr;

void setTestDisplay(const TestDisplay* d) { testDisplay = d; }

static int displayOf(SDL_Window* w) {
  int i = w ? SDL_GetWindowDisplayIndex(w) : -1;
  return i < 0 ? 0 : i;
}

bool desktopSize(SDL_Window* w, int& width, int& height) {
  if (testDisplay && (testDisplay->desktop || testDisplay->desktopFails)) {
    if (testDisplay->desktopFails) return false;
    width = testDisplay->desktop->x;
    height = testDisplay->desktop->y;
    return true;
  }
  SDL_DisplayMode m;
  if (SDL_GetDesktopDisplayMode(displayOf(w), &m) != 0) return false;
  width = m.w;
  height = m.h;
  return true;
}

bool usableBounds(SDL_Window* w, SDL_Rect& bounds) {
  if (testDisplay && (testDisplay->usable || testDisplay->usableFails)) {
    if (testDisplay->usableFails) return false;
    bounds = *testDisplay->usable;
    return true;
  }
  return SDL_GetDisplayUsableBounds(displayOf(w), &bounds) == 0;
}

void borderSizes(SDL_Window* w, int& top, int& left, int& bottom, int& right) {
  top = left = bottom = right = 0;
  if (testDisplay && testDisplay->borders) {
    top = testDisplay->top;
    left = testDisplay->left;
    bottom = testDisplay->bottom;
    right = testDisplay->right;
    return;
  }
  if (w && SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
}

void outputSize(SDL_Renderer* r, int& width, int& height) {
  if (testDisplay && testDisplay->output) {
    width = testDisplay->output->x;
    height = testDisplay->output->y;
    return;
  }
  width = height = 0;
  if (r) SDL_GetRendererOutputSize(r, &width, &height);
}

// The dummy video driver never gives a window the mouse focus, so tests
// of the drawn pointer decide it here.
static std::optional<SDL_Window*> testMouseFocus;

void setTestMouseFocus(std::optional<SDL_Window*> w) { testMouseFocus = w; }

SDL_Window* mouseFocus() { return testMouseFocus ? *testMouseFocus : SDL_GetMouseFocus(); }

}  // namespace platform
