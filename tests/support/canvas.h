// The client's drawing on a software canvas read back pixel by pixel, and
// packs of small sheets whose frames differ in colour, so that the frame a
// routine picks shows in the pixels.
#pragma once
#include <SDL2/SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "json.h"
#include "mkpack/mkpack.h"

namespace zt {

// An 800 x 600 ARGB canvas behind a software renderer. While open, SDL video
// and fonts run and the client (`gfx`, `::renderer`) draws into it.
struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;

  // Starts SDL and fonts, makes the canvas and hands it to a fresh `gfx`;
  // false (with SDL's error) when any of it fails.
  bool open();
  // Closes the fonts `gfx` opened, resets `gfx`, frees the canvas and stops
  // fonts and SDL. Safe when nothing is open.
  void close();
  // Fills the canvas with opaque black.
  void clear();
  // The pixel (x, y) as ARGB.
  uint32_t pixel(int x, int y) const;
};

// A sheet of `colours.size()` frames of w x h side by side, frame i filled
// with colours[i], pivots at (ax, ay); `extra` members are merged into its
// manifest entry.
struct ColourSheet {
  std::string name;
  int w = 8, h = 8;
  std::vector<SDL_Color> colours;
  json extra = json::object();
  int ax = 0, ay = 0;
};

// The pack entries of `sheets`: "sprites/<name>.png" each and the sprite
// manifest that lists them, with `members` merged into the manifest itself
// (a member named like a sheet stands instead of the sheet's entry).
std::vector<mkpack::Entry> colourSheetEntries(const std::vector<ColourSheet>& sheets,
                                              const json& members = json::object());
// A w x h PNG of one colour.
std::string plainPng(int w, int h, SDL_Color c);
// Writes `entries` as the main pack "taffo.dat" in `dir` (made when
// missing) and opens it with `gfx` on `renderer`; false when either fails.
bool openPack(const std::filesystem::path& dir, SDL_Renderer* renderer, const std::vector<mkpack::Entry>& entries);
// The same with the demo art of `mkpack --demo`.
bool openDemoPack(const std::filesystem::path& dir, SDL_Renderer* renderer);
// Writes every demo pack of `mkpack --demo` into `dir` (made when missing).
// The packs are built once per test process: drawing them anew for each
// test is most of a test's time on a slow machine.
bool writeDemoPacks(const std::filesystem::path& dir);

// Sheets the sprite cache holds as if loaded (a 4 x 4 texture, one frame),
// with no pack behind them, for the routines that only ask whether a sheet
// exists. clear(), or going out of scope, empties the cache.
class CachedSheets {
 public:
  CachedSheets() = default;
  CachedSheets(const CachedSheets&) = delete;
  CachedSheets& operator=(const CachedSheets&) = delete;
  ~CachedSheets() { clear(); }
  void have(const std::string& name);
  void clear();

 private:
  SDL_Surface* surface = nullptr;
  SDL_Renderer* soft = nullptr;
};

}  // namespace zt
