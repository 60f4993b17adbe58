// Fixtures of the resource-layer tests: packs written at test time into a
// fresh data folder, and a software renderer whose pixels can be read back.
#pragma once
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "support/canvas.h"
#include "support/fixture.h"
#include "support/pixel_colours.h"

namespace zt {

// A PNG of w x h filled with one colour.
std::string solidPng(int w, int h, SDL_Color c);
// A PNG of frames laid side by side, frame i filled with colours[i].
std::string stripPng(int frameW, int h, const std::vector<SDL_Color>& colours);
// A manifest frame object.
json frameJson(int l, int t, int r, int b, int ax = 0, int ay = 0);
// A sheet description whose frames are `n` cells of w x h side by side.
json stripSheet(int n, int w, int h, int ax = 0, int ay = 0);

// Fresh `gfx` on the shared 800 x 600 software canvas, and pack helpers.
class GfxTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a pack into the data folder; returns its path.
  std::string pack(const std::string& file, const std::vector<mkpack::Entry>& entries);
  // A main pack "taffo.dat" holding a sprite manifest and the entries, then
  // Gfx::init on it.
  bool initWith(const json& manifest, std::vector<mkpack::Entry> entries = {});
  // The folder of the packs, with a trailing "/".
  std::string dir() const;
  // The rendered pixel (x, y) as ARGB.
  uint32_t pixel(int x, int y);
  // Clears the surface to opaque black.
  void clear();

  Canvas canvas;
  SDL_Surface* surface = nullptr;    // the canvas's
  SDL_Renderer* renderer = nullptr;  // the canvas's
};

// The alpha channel of an ARGB pixel (the others: support/pixel_colours.h).
inline uint8_t alphaOf(uint32_t p) { return p >> 24; }

}  // namespace zt
