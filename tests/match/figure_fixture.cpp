#include "figure_fixture.h"

#include <filesystem>

#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "shell/shell.h"

namespace zt {

std::vector<SDL_Color> ramp(int n) {
  std::vector<SDL_Color> out;
  for (int i = 0; i < n; ++i)
    out.push_back({Uint8(20 + 20 * i), Uint8(200 - 15 * i), Uint8(40 + 10 * i), 255});
  return out;
}

void FigureTest::SetUp() {
  MatchTest::SetUp();
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_EQ(TTF_Init(), 0);
  surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  gfx = Gfx();
  gfx.renderer = renderer;
  ::renderer = renderer;
  clear();
}

void FigureTest::TearDown() {
  for (auto& [key, f] : gfx.fontCache)
    if (f) TTF_CloseFont(f);
  gfx = Gfx();
  SDL_DestroyRenderer(renderer);
  ::renderer = nullptr;
  SDL_FreeSurface(surface);
  TTF_Quit();
  SDL_Quit();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void FigureTest::loadSheets(const std::vector<FigSheet>& sheets, const json& members,
                            const std::vector<std::pair<std::string, std::string>>& files) {
  std::vector<mkpack::Entry> entries;
  for (const auto& [name, bytes] : files) entries.push_back({name, bytes});
  json manifest = members.is_object() ? members : json::object();
  for (const FigSheet& s : sheets) {
    const int n = static_cast<int>(s.colours.size());
    SDL_Surface* img = mkpack::newSurface(s.w * n, s.h);
    json frames = json::array();
    for (int i = 0; i < n; ++i) {
      const SDL_Color& c = s.colours[static_cast<size_t>(i)];
      mkpack::fill(img, i * s.w, 0, s.w, s.h, c.r, c.g, c.b, c.a);
      frames.push_back({{"l", i * s.w}, {"t", 0}, {"r", (i + 1) * s.w}, {"b", s.h}, {"ax", s.ax}, {"ay", s.ay}});
    }
    entries.push_back({"sprites/" + s.name + ".png", mkpack::png(img)});
    SDL_FreeSurface(img);
    json entry = {{"frames", frames}};
    for (auto it = s.extra.begin(); it != s.extra.end(); ++it) entry[it.key()] = it.value();
    manifest[s.name] = entry;
  }
  entries.push_back({"sprites/manifest.json", manifest.dump()});
  std::filesystem::create_directories(dataDir());
  const std::string path = dataDir().string() + "/taffo.dat";
  ASSERT_TRUE(mkpack::writePack(path, entries));
  ASSERT_TRUE(gfx.init(renderer, path));
}

void FigureTest::setTemplates(const json& t) {
  templatesLoad();
  templates = t;
}

void FigureTest::clear() {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

uint32_t FigureTest::pixel(int x, int y) { return zt::readPixel(renderer, x, y); }

bool FigureTest::is(int x, int y, SDL_Color c) {
  const uint32_t p = pixel(x, y);
  return ((p >> 16) & 255) == c.r && ((p >> 8) & 255) == c.g && (p & 255) == c.b;
}

}  // namespace zt
