/*
 * Draws map screens into an 800 x 600 surface in memory, so that tests can read back pixels
 * without a window. A test loads flat-coloured art through a real pack file, builds a room record
 * with frameOf, sets the mouse and calls the drawing code itself. What that code sends or requests
 * gathers in global logs, and answer plays the server for the oldest waiting call. Those globals
 * are emptied both before and after a test, so nothing carries over to the next one.
 */
#include "room_map_fixture.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>

#include "dispatch/dispatch.h"
#include "mkpack/mkpack.h"
#include "net/net.h"
#include "platform/platform.h"
#include "shell/input/input.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"

namespace zt {

// A failed ASSERT leaves this method at once and skips the test body, but GoogleTest still runs
// TearDown.
void RoomMapTest::SetUp() {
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
  netSentLog.clear();
  netRequestLog.clear();
  pendingCalls.clear();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

// The order matters: fonts must be closed while SDL_ttf is still running, and the software
// renderer must go before the surface it draws into.
void RoomMapTest::TearDown() {
  for (auto& [key, f] : gfx.fontCache)
    if (f) TTF_CloseFont(f);
  gfx = Gfx();
  pendingCalls.clear();
  netSentLog.clear();
  netRequestLog.clear();
  SDL_DestroyRenderer(renderer);
  ::renderer = nullptr;
  SDL_FreeSurface(surface);
  TTF_Quit();
  SDL_Quit();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

// Each sheet becomes one strip with a frame per colour, side by side. A sheet 10 wide with three
// colours is 30 wide, and its frame 2 runs from l = 20 to r = 30, the right edge being exclusive.
// Sheets are listed in the manifest, while plain images are stored under their own path without an
// entry there.
void RoomMapTest::loadArt(const std::vector<MapSheet>& sheets, const std::vector<MapImage>& images) {
  std::vector<mkpack::Entry> entries;
  json manifest = json::object();
  for (const MapSheet& s : sheets) {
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
  for (const MapImage& m : images) {
    SDL_Surface* img = mkpack::newSurface(m.w, m.h);
    mkpack::fill(img, 0, 0, m.w, m.h, m.colour.r, m.colour.g, m.colour.b, m.colour.a);
    entries.push_back({m.path, mkpack::png(img)});
    SDL_FreeSurface(img);
  }
  entries.push_back({"sprites/manifest.json", manifest.dump()});
  std::filesystem::create_directories(dataDir());
  std::string path = dataDir().string() + "/taffo.dat";
  ASSERT_TRUE(mkpack::writePack(path, entries));
  ASSERT_TRUE(gfx.init(renderer, path));
}

uint32_t RoomMapTest::pixel(int x, int y) { return zt::readPixel(renderer, x, y); }

// The whole input snapshot is replaced, so keys or flags a test needs must be set after this call,
// not before it.
void RoomMapTest::mouseAt(int x, int y, bool click) {
  in = InputSnapshot{};
  in.x = x;
  in.y = y;
  in.click = click;
  clickTaken = false;
  uiSoundLatch = 0;
}

std::vector<json> RoomMapTest::sent(const std::string& t) const {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

std::vector<std::string> RoomMapTest::requested() const {
  std::vector<std::string> out;
  for (const json& r : netRequestLog) out.push_back(r.value("url", std::string()));
  return out;
}

// The call is taken out of the queue before its callback runs, because the callback may queue new
// calls and so move the vector's elements.
void RoomMapTest::answer(const json& reply) {
  ASSERT_FALSE(pendingCalls.empty());
  PendingCall c = std::move(pendingCalls.front());
  pendingCalls.erase(pendingCalls.begin());
  if (c.callback) c.callback(reply);
}

// The returned frame points into the global room, so a second call or any new value for room
// leaves an earlier frame's pointers stale. Missing fields fall back to FFA and a cap of 4.
RoomFrame RoomMapTest::frameOf(const json& roomRec, const json& players) {
  room = {{"t", "room_update"}, {"room", roomRec}, {"players", players}};
  RoomFrame f;
  f.roomRec = &room["room"];
  f.players = &room["players"];
  f.mode = roomRec.value("mode", std::string("FFA"));
  f.isBoss = f.mode == "BOSS";
  f.isAIB = f.mode == "AIB";
  f.cap = roomRec.value("cap", 4);
  f.teamUi = f.mode == "TEAM";
  return f;
}

}  // namespace zt
