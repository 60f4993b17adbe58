/*
 * Gives tests a software canvas to draw on and sprite packs to draw from, all through the global
 * `gfx`. A test opens the canvas first, then passes its renderer to openPack() or openDemoPack(),
 * which write taffo.dat and load it. writeDemoPacks() only writes files, for code that opens them
 * itself, and CachedSheets puts entries straight into the sprite cache on a tiny renderer of its
 * own.
 */
#include "support/canvas.h"

#include <SDL2/SDL_ttf.h>

#include "gfx/gfx.h"
#include "common/common.h"
#include "support/fixture.h"

namespace zt {

bool Canvas::open() {
  // A failing step returns with the earlier ones still in place; close() copes with such a
  // half-open canvas.
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return false;
  surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) return false;
  gfx = Gfx();
  gfx.renderer = renderer;
  ::renderer = renderer;
  clear();
  return true;
}

// The order matters: fonts are closed while `gfx` still lists them and before TTF_Quit(), and the
// renderer goes before the surface it draws into.
void Canvas::close() {
  for (auto& [key, f] : gfx.fontCache)
    if (f) TTF_CloseFont(f);
  gfx = Gfx();
  if (renderer) SDL_DestroyRenderer(renderer);
  // Only the address is compared, so a global renderer set to another one since is left alone.
  if (::renderer == renderer) ::renderer = nullptr;
  renderer = nullptr;
  if (surface) SDL_FreeSurface(surface);
  surface = nullptr;
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
}

void Canvas::clear() {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

uint32_t Canvas::pixel(int x, int y) const { return readPixel(renderer, x, y); }

std::vector<mkpack::Entry> colourSheetEntries(const std::vector<ColourSheet>& sheets, const json& members) {
  std::vector<mkpack::Entry> entries;
  // The caller's members go in first, which lets them win over the sheets' own entries below.
  json manifest = members.is_object() ? members : json::object();
  for (const ColourSheet& s : sheets) {
    const int n = static_cast<int>(s.colours.size());
    SDL_Surface* img = mkpack::newSurface(s.w * n, s.h);
    json frames = json::array();
    for (int i = 0; i < n; ++i) {
      const SDL_Color& c = s.colours[static_cast<size_t>(i)];
      mkpack::fill(img, i * s.w, 0, s.w, s.h, c.r, c.g, c.b, c.a);
      // With w = 8 and two colours the image is 16 wide, and frame 1 runs from l = 8 to r = 16.
      frames.push_back({{"l", i * s.w}, {"t", 0}, {"r", (i + 1) * s.w}, {"b", s.h}, {"ax", s.ax}, {"ay", s.ay}});
    }
    entries.push_back({"sprites/" + s.name + ".png", mkpack::png(img)});
    SDL_FreeSurface(img);
    json entry = {{"frames", frames}};
    // `extra` is applied after the frames, so a "frames" member in it replaces the computed list.
    for (auto it = s.extra.begin(); it != s.extra.end(); ++it) entry[it.key()] = it.value();
    // An entry the caller wrote for this name stands as written.
    if (!manifest.contains(s.name)) manifest[s.name] = entry;
  }
  entries.push_back({"sprites/manifest.json", manifest.dump()});
  return entries;
}

std::string plainPng(int w, int h, SDL_Color c) {
  SDL_Surface* img = mkpack::newSurface(w, h);
  mkpack::fill(img, 0, 0, w, h, c.r, c.g, c.b, c.a);
  std::string bytes = mkpack::png(img);
  SDL_FreeSurface(img);
  return bytes;
}

bool openPack(const std::filesystem::path& dir, SDL_Renderer* renderer, const std::vector<mkpack::Entry>& entries) {
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "taffo.dat").string();
  return mkpack::writePack(path, entries) && gfx.init(renderer, path);
}

namespace {

// (file name, bytes) of each demo pack, the main pack first. The build
// writes them once with the pack writer (drawing them costs a sanitized
// process seconds, which every test binary's shard paid again); a binary
// started without that folder draws them itself.
const std::vector<std::pair<std::string, std::string>>& demoPackFiles() {
  static const std::vector<std::pair<std::string, std::string>> files = [] {
    std::vector<std::pair<std::string, std::string>> out;
#ifdef ZX_DEMO_PACKS_DIR
    const std::vector<std::string> packs = mkpack::demoPackNames();
    for (const std::string& file : packs) {
      std::string bytes;
      // One unreadable file ends the loop with `out` too short, and then all the packs are drawn
      // afresh rather than mixed.
      if (!readWholeFile(std::string(ZX_DEMO_PACKS_DIR).append("/").append(file), bytes)) break;
      out.emplace_back(file, std::move(bytes));
    }
    if (out.size() == packs.size()) return out;
    out.clear();
#endif
    for (const auto& [file, entries] : mkpack::demoPacks()) out.emplace_back(file, mkpack::build(entries));
    return out;
  }();
  return files;
}

}  // namespace

bool openDemoPack(const std::filesystem::path& dir, SDL_Renderer* renderer) {
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "taffo.dat").string();
  // The first demo pack is the main one; it is written as taffo.dat whatever name the list gives
  // it.
  return mkpack::writeFile(path, demoPackFiles().front().second) && gfx.init(renderer, path);
}

bool writeDemoPacks(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  for (const auto& [file, bytes] : demoPackFiles())
    if (!mkpack::writeFile((dir / file).string(), bytes)) return false;
  return true;
}

void CachedSheets::have(const std::string& name) {
  if (!soft) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    soft = SDL_CreateSoftwareRenderer(surface);
  }
  Sheet s;
  s.tex = SDL_CreateTexture(soft, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
  s.frames.resize(1);
  gfx.sheetCache[name] = s;
}

// Empties the whole sprite cache, including entries have() did not add. Textures go before their
// renderer, because SDL_DestroyRenderer() frees those it still owns. The nulled pointers let the
// destructor run after an explicit clear() and let have() start again.
void CachedSheets::clear() {
  for (auto& [name, sheet] : gfx.sheetCache)
    if (sheet.tex) SDL_DestroyTexture(sheet.tex);
  gfx.sheetCache.clear();
  if (soft) SDL_DestroyRenderer(soft);
  if (surface) SDL_FreeSurface(surface);
  soft = nullptr;
  surface = nullptr;
}

}  // namespace zt
