/*
 * Gives the screen tests a software-rendered 800x600 canvas, a clock that stands still, and art
 * packs built on the fly from flat colours. A test loads its art, puts a room record and input
 * into the program's globals, draws a frame, then reads back pixels or the log of sent messages.
 * Because those globals are shared by the whole test program, SetUp and TearDown both reset them.
 * Art can be loaded only after SetUp, which creates the renderer.
 */
#include "layouts_fixture.h"

#include <filesystem>

#include "dispatch/dispatch.h"
#include "mkpack/mkpack.h"
#include "net/net.h"
#include "platform/platform.h"
#include "shell/input/input.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"

namespace zt {

void LayoutTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_EQ(TTF_Init(), 0);
  // ARGB8888 lets tests write expected pixels as 0xAARRGGBB.
  surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  // Starts from an empty Gfx so no sheets or fonts of an earlier test remain. The renderer is then
  // set both in gfx and in the global.
  gfx = Gfx();
  gfx.renderer = renderer;
  ::renderer = renderer;
  // Tests count from this start; a tick passes only when a test moves the clock.
  platform::setTestTicks(100000);
  netSentLog.clear();
  netRequestLog.clear();
  pendingCalls.clear();
  in = InputSnapshot{};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

void LayoutTest::TearDown() {
  // Fonts have to be closed before TTF_Quit, and before gfx is replaced, which drops the cache
  // with their pointers. Null entries are skipped.
  for (auto& [key, f] : gfx.fontCache)
    if (f) TTF_CloseFont(f);
  gfx = Gfx();
  netSentLog.clear();
  netRequestLog.clear();
  pendingCalls.clear();
  // The renderer goes before the surface, because a software renderer draws into that surface.
  SDL_DestroyRenderer(renderer);
  ::renderer = nullptr;
  SDL_FreeSurface(surface);
  TTF_Quit();
  SDL_Quit();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

// Lays out one frame per colour from left to right. A 16 px wide sheet with 5 colours becomes an
// 80 px strip, and its frame 3 spans l = 48 to r = 64, the right edge being exclusive.
void LayoutTest::loadArt(const std::vector<LayoutSheet>& sheets, const std::vector<std::string>& images) {
  std::vector<mkpack::Entry> entries;
  json manifest = json::object();
  for (const LayoutSheet& s : sheets) {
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
    manifest[s.name] = {{"frames", frames}};
  }
  for (const std::string& path : images) {
    SDL_Surface* img = mkpack::newSurface(8, 8);
    mkpack::fill(img, 0, 0, 8, 8, 40, 80, 120);
    entries.push_back({path, mkpack::png(img)});
    SDL_FreeSurface(img);
  }
  // Added after the loop, when the manifest holds the frames of all sheets.
  entries.push_back({"sprites/manifest.json", manifest.dump()});
  std::filesystem::create_directories(dataDir());
  std::string path = dataDir().string() + "/taffo.dat";
  ASSERT_TRUE(mkpack::writePack(path, entries));
  ASSERT_TRUE(gfx.init(renderer, path));
}

uint32_t LayoutTest::pixel(int x, int y) { return readPixel(renderer, x, y); }

// Clears what lasts a single frame: clicks, keys and typed text. The mouse position stays, so a
// test can draw again at the same spot.
void LayoutTest::nextFrame() {
  in.click = in.leftPressed = in.enter = in.escape = in.rightClick = false;
  in.text.clear();
  in.keys.clear();
  uiSoundLatch = 0;
  clickTaken = false;
}

void LayoutTest::clickAt(int x, int y) {
  nextFrame();
  in.x = x;
  in.y = y;
  in.click = true;
}

// Returns copies in sending order; a message without a "t" counts as type "".
std::vector<json> LayoutTest::sent(const std::string& t) const {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

// Replaces the whole record, so a key from an earlier room, such as "lstate", does not linger.
void LayoutTest::setRoom(const json& rec, const json& players) {
  room = {{"t", "room_update"}, {"room", rec}, {"players", players}};
}

// All frames share one grey, so a pixel cannot tell which frame was drawn. Tests that need that
// give their own colours.
LayoutSheet greySheet(const std::string& name, int w, int h, int frames) {
  return {name, w, h, std::vector<SDL_Color>(frames, SDL_Color{90, 90, 90, 255})};
}

}  // namespace zt
