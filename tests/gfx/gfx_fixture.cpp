/*
 * Builds small pictures, sheet descriptions and packs, and runs Gfx on them over a software
 * canvas. Colour strips and sheet descriptions share one cell layout, so frame i of a sheet lies
 * on colour i of a strip with the same cell size. SetUp must have run before a pack is written or
 * init is called, since they need its folder and renderer.
 */
#include "gfx_fixture.h"

#include <filesystem>

namespace zt {

std::string solidPng(int w, int h, SDL_Color c) { return stripPng(w, h, {c}); }

std::string stripPng(int frameW, int h, const std::vector<SDL_Color>& colours) {
  SDL_Surface* s = mkpack::newSurface(frameW * static_cast<int>(colours.size()), h);
  for (size_t i = 0; i < colours.size(); ++i) {
    const SDL_Color& c = colours[i];
    mkpack::fill(s, static_cast<int>(i) * frameW, 0, frameW, h, c.r, c.g, c.b, c.a);
  }
  std::string bytes = mkpack::png(s);
  SDL_FreeSurface(s);
  return bytes;
}

json frameJson(int l, int t, int r, int b, int ax, int ay) {
  return json{{"l", l}, {"t", t}, {"r", r}, {"b", b}, {"ax", ax}, {"ay", ay}};
}

json stripSheet(int n, int w, int h, int ax, int ay) {
  json frames = json::array();
  // The right edge is exclusive: with w = 4, frame 1 runs from l = 4 to r = 8.
  for (int i = 0; i < n; ++i) frames.push_back(frameJson(i * w, 0, (i + 1) * w, h, ax, ay));
  return json{{"frames", frames}};
}

void GfxTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open()) << SDL_GetError();
  surface = canvas.surface;
  renderer = canvas.renderer;
  gfxSetMaxTexture(-1, -1);
  std::filesystem::create_directories(dataDir());
}

void GfxTest::TearDown() {
  canvas.close();
  surface = nullptr;
  renderer = nullptr;
  DataDirTest::TearDown();
}

std::string GfxTest::dir() const { return dataDir().string() + "/"; }

std::string GfxTest::pack(const std::string& file, const std::vector<mkpack::Entry>& entries) {
  std::string path = dir() + file;
  EXPECT_TRUE(mkpack::writePack(path, entries));
  return path;
}

bool GfxTest::initWith(const json& manifest, std::vector<mkpack::Entry> entries) {
  // Coming last, this record wins over one of the same name among the entries.
  entries.push_back({"sprites/manifest.json", manifest.dump()});
  return gfx.init(renderer, pack("taffo.dat", entries));
}

uint32_t GfxTest::pixel(int x, int y) { return zt::readPixel(renderer, x, y); }

void GfxTest::clear() { canvas.clear(); }

}  // namespace zt
