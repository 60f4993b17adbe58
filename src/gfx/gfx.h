// Resources, rendering and sound: the one facade `gfx`.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/pack.h"
#include "json.h"

// One frame of a sprite sheet, in 1x pixels, with its pivot.
struct Frame {
  int l = 0, t = 0, r = 0, b = 0;
  int ax = 0, ay = 0;
};

// A cached sprite sheet.
struct Sheet {
  SDL_Texture* tex = nullptr;
  std::vector<Frame> frames;
  int scale = 1;
};

class Gfx {
 public:
  // Opens the packs and manifests; true when the main pack serves.
  bool init(SDL_Renderer* r, const std::string& mainPackPath);
  // Advances the frame counter and trims the caches.
  void frameTick();
  // The sheet of that name, or null.
  Sheet* sheet(const std::string& name);
  void setMusicVol(int v);
  void setSfxVol(int v);
  // Starts the named music (looping).
  void bgm(const std::string& name);
  // Plays the named sound effect.
  void play(const std::string& name);

  SDL_Renderer* renderer = nullptr;
  float uiScale = 1.0f;
  int k = 1;
  std::vector<std::string> packFails;
  std::vector<Pack> hdPacks;
  bool inMatch = false;
  int frameNo = 1;
  int musicVol = 100, sfxVol = 100;
  uint8_t globalAlpha = 255;
  int thumbsThisFrame = 0;
};

// The one resource, drawing and sound facade.
extern Gfx gfx;
