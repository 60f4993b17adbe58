// Least bodies of the resource layer until it is built.
#include "gfx/gfx.h"

Gfx gfx;

// TODO(unbuilt): pack set, manifests, start-up sounds.
bool Gfx::init(SDL_Renderer* r, const std::string&) {
  renderer = r;
  return false;
}
void Gfx::frameTick() { ++frameNo; }                     // TODO(unbuilt)
Sheet* Gfx::sheet(const std::string&) { return nullptr; }  // TODO(unbuilt)
void Gfx::setMusicVol(int v) { musicVol = v; }           // TODO(unbuilt)
void Gfx::setSfxVol(int v) { sfxVol = v; }               // TODO(unbuilt)
void Gfx::bgm(const std::string&) {}                     // TODO(unbuilt)
void Gfx::play(const std::string&) {}                    // TODO(unbuilt)
