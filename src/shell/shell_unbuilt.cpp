// Least bodies of the shell parts built later.
#include "shell/shell.h"

SDL_Texture* canvasTex = nullptr;
SDL_Texture* upscaleTex = nullptr;

// TODO(unbuilt): canvas sizing, high-resolution path and upscale texture.
void resetRenderScale(SDL_Renderer* r) {
  if (!canvasTex && r)
    canvasTex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 800, 600);
}
void applyWindowMode(SDL_Renderer* r, bool) { resetRenderScale(r); }  // TODO(unbuilt)
void networkStep() {}                                                  // TODO(unbuilt)
