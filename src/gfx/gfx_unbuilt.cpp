// Least bodies of the resource layer's parts that are not built yet.
#include "gfx/gfx.h"

// TODO(unbuilt): team recolouring; the plain sheet stands in.
Sheet* Gfx::teamSheet(const std::string& name, int) { return sheet(name); }

// TODO(unbuilt): avatar sheet resolution.
const std::string& Gfx::resolveAvatarSheet(const std::string&) {
  static const std::string none;
  return none;
}

// TODO(unbuilt): avatar composition.
Sheet* Gfx::composeAvatar(const std::string&) { return nullptr; }

void Gfx::setMusicVol(int v) { musicVol = v; }  // TODO(unbuilt)
void Gfx::setSfxVol(int v) { sfxVol = v; }      // TODO(unbuilt)
// TODO(unbuilt): loading and playing; the name is kept, as the real one does.
void Gfx::bgm(const std::string& name) { musicName = name; }
void Gfx::play(const std::string&) {}           // TODO(unbuilt)
