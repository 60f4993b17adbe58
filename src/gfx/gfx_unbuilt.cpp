// Least bodies of the resource layer's parts that are not built yet.
#include "gfx/gfx.h"


void Gfx::setMusicVol(int v) { musicVol = v; }  // TODO(unbuilt)
void Gfx::setSfxVol(int v) { sfxVol = v; }      // TODO(unbuilt)
// TODO(unbuilt): loading and playing; the name is kept, as the real one does.
void Gfx::bgm(const std::string& name) { musicName = name; }
void Gfx::play(const std::string&) {}           // TODO(unbuilt)
