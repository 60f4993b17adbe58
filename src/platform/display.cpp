#include "platform/display.h"

namespace platform {

static const TestDisplay* fakeDisplay = nullptr;

void setTestDisplay(const TestDisplay* d) { fakeDisplay = d; }

const TestDisplay* testDisplay() { return fakeDisplay; }

static int displayOf(SDL_Window* w) {
  int i = w ? SDL_GetWindowDisplayIndex(w) : -1;
  return i < 0 ? 0 : i;
}

bool desktopSize(SDL_Window* w, int& width, int& height) {
  if (fakeDisplay && (fakeDisplay->desktop || fakeDisplay->desktopFails)) {
    if (fakeDisplay->desktopFails) return false;
    width = fakeDisplay->desktop->x;
    height = fakeDisplay->desktop->y;
    return true;
  }
  SDL_DisplayMode m;
  if (SDL_GetDesktopDisplayMode(displayOf(w), &m) != 0) return false;
  width = m.w;
  height = m.h;
  return true;
}

bool usableBounds(SDL_Window* w, SDL_Rect& bounds) {
  if (fakeDisplay && (fakeDisplay->usable || fakeDisplay->usableFails)) {
    if (fakeDisplay->usableFails) return false;
    bounds = *fakeDisplay->usable;
    return true;
  }
  return SDL_GetDisplayUsableBounds(displayOf(w), &bounds) == 0;
}

void borderSizes(SDL_Window* w, int& top, int& left, int& bottom, int& right) {
  top = left = bottom = right = 0;
  if (fakeDisplay && fakeDisplay->borders) {
    top = fakeDisplay->top;
    left = fakeDisplay->left;
    bottom = fakeDisplay->bottom;
    right = fakeDisplay->right;
    return;
  }
  if (w && SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
}

void outputSize(SDL_Renderer* r, int& width, int& height) {
  if (fakeDisplay && fakeDisplay->output) {
    width = fakeDisplay->output->x;
    height = fakeDisplay->output->y;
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
