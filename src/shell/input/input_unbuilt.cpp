// Least bodies of the input layer until it is built.
#include <SDL2/SDL.h>

#include "shell/input/input.h"

int32_t touchDirX = 0, touchDirY = 0;

void touchEvent(const SDL_Event&) {}  // TODO(unbuilt)
