// Least bodies of the input layer until it is built.
#include <SDL2/SDL.h>

#include "shell/input/input.h"
#include "shell/shell.h"

InputSnapshot in;

// TODO(unbuilt): the rest of the per-frame resets.
void inputFrameReset() {
  in.click = in.leftPressed = in.doubleClick = in.rightClick = false;
  in.enter = in.escape = false;
  in.wheel = 0;
  in.text.clear();
  in.keys.clear();
  textFrameReset();
  padItemStep = 0;
}

// TODO(unbuilt): mouse, keys, text, window, controller and touch events.
void pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) running = false;
  }
}
