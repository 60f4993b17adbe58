/*
 * Gives the UI tests a real but windowless screen: an 800 by 600 software surface whose pixels and
 * cached texts can be read back. SetUp points the global renderer and the Gfx object at that
 * surface and resets the input and UI globals, and TearDown releases it all in reverse. A test
 * packs sheets with loadSheets, sets the input with mouse, runs the UI code, then checks pixel or
 * drawn. Between simulated frames nextFrame drops the one-frame input.
 */
#include "ui_fixture.h"

#include <cstdio>
#include <filesystem>

#include "mkpack/mkpack.h"
#include "platform/platform.h"
#include "shell/input/input.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"

namespace zt {

void UiTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_EQ(TTF_Init(), 0);
  surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  gfx = Gfx();
  gfx.renderer = renderer;
  ::renderer = renderer;
  platform::setTestTicks(100000);
  in = InputSnapshot{};
  overlayOpen = false;
  uiSoundLatch = 0;
  clickSoundOverride = nullptr;
  clickTaken = skinAltOnce = false;
  hoverRect = SDL_Rect{};
  focusField = imeRectOwner = nullptr;
  imeRectPos = SDL_Rect{};
  canvasRect = SDL_Rect{0, 0, 800, 600};
  clear();
}

void UiTest::TearDown() {
  // Fonts are closed while the cache still holds their pointers and before TTF_Quit; the fresh Gfx
  // below would otherwise lose them.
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

void UiTest::loadSheets(const std::vector<TestSheet>& sheets, json manifest,
                        std::vector<std::pair<std::string, std::string>> extra) {
  std::vector<mkpack::Entry> entries;
  for (const TestSheet& s : sheets) {
    // Each colour becomes one frame, laid side by side: three colours at s.w 40 give a strip 120
    // wide with frames starting at 0, 40 and 80.
    int n = static_cast<int>(s.colours.size());
    SDL_Surface* img = mkpack::newSurface(s.w * n, s.h);
    json frames = json::array();
    for (int i = 0; i < n; ++i) {
      const SDL_Color& c = s.colours[i];
      mkpack::fill(img, i * s.w, 0, s.w, s.h, c.r, c.g, c.b, c.a);
      frames.push_back({{"l", i * s.w}, {"t", 0}, {"r", (i + 1) * s.w}, {"b", s.h}, {"ax", 0}, {"ay", 0}});
    }
    entries.push_back({"sprites/" + s.name + ".png", mkpack::png(img)});
    SDL_FreeSurface(img);
    // A manifest entry passed in by the caller wins over the generated frames, which is how
    // loadImageSheet describes its own picture.
    if (!manifest.contains(s.name)) manifest[s.name] = {{"frames", frames}};
  }
  for (auto& [name, bytes] : extra) entries.push_back({name, bytes});
  // Written after the loop, since each sheet may still add its frames to it.
  entries.push_back({"sprites/manifest.json", manifest.dump()});
  std::filesystem::create_directories(dataDir());
  std::string path = dataDir().string() + "/taffo.dat";
  // A failed ASSERT returns from this helper only; the calling test carries on.
  ASSERT_TRUE(mkpack::writePack(path, entries));
  ASSERT_TRUE(gfx.init(renderer, path));
}

std::string paintedPng(int w, int h, const std::vector<Band>& bands) {
  SDL_Surface* s = mkpack::newSurface(w, h);
  for (const Band& b : bands) mkpack::fill(s, b.x, b.y, b.w, b.h, b.c.r, b.c.g, b.c.b, b.c.a);
  std::string bytes = mkpack::png(s);
  SDL_FreeSurface(s);
  return bytes;
}

void UiTest::loadImageSheet(const std::string& name, const std::string& png, int w, int h) {
  json frame = {{"l", 0}, {"t", 0}, {"r", w}, {"b", h}, {"ax", 0}, {"ay", 0}};
  loadSheets({}, {{name, {{"frames", {frame}}}}}, {{"sprites/" + name + ".png", png}});
}

uint32_t UiTest::pixel(int x, int y) { return zt::readPixel(renderer, x, y); }

void UiTest::clear() {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

void UiTest::nextFrame() {
  // The pointer position and leftHeld stay, so a drag can span several frames.
  in.click = in.leftPressed = in.enter = in.escape = false;
  in.text.clear();
  in.keys.clear();
  uiSoundLatch = 0;
  hoverRect = SDL_Rect{};
}

void UiTest::mouse(int x, int y, bool pressed, bool held, bool released) {
  in.x = x;
  in.y = y;
  in.leftPressed = pressed;
  in.leftHeld = held;
  // A click is the release of the button, not the press.
  in.click = released;
}

std::vector<std::string> UiTest::drawnTexts(int size, Color c, bool bold) { return zt::cachedTexts(size, c, bold); }

bool UiTest::drawn(const std::string& text, int size, Color c, bool bold) { return zt::textCached(text, size, c, bold); }

}  // namespace zt
