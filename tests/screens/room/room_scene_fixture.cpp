/*
 * Runs the whole room scene against a software renderer in memory, with the global room, input and
 * player identity standing in for a live session. A test loads either flat-coloured sheets or the
 * demo pack, fills room with a record from roomWith, then goes through nextFrame, mouse and frame
 * in that order. Results are read from the pixels, the text cache and the log of sent messages.
 */
#include "room_scene_fixture.h"

#include <filesystem>

#include "dispatch/dispatch.h"
#include "mkpack/mkpack.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "shell/input/input.h"
#include "shell/shell.h"

namespace zt {

void RoomSceneTest::SetUp() {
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
  scene = 3;
  // This is the id that roomWith gives its first player, which is how the scene recognises the
  // local player in those records.
  myPid = "me";
  myName = "Tôi";
  netSentLog.clear();
}

// Fonts are closed before SDL_ttf shuts down, and the renderer is destroyed before the surface
// that holds its pixels.
void RoomSceneTest::TearDown() {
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

// Every colour of a sheet becomes one frame of a horizontal strip, so a pixel read back tells
// which frame was drawn. With a width of 94 and four colours the strip is 376 wide, and frame 3
// starts at l = 282. The pack always goes to the same path in the data directory, so all sheets
// for a test belong in one call.
void RoomSceneTest::loadSheets(const std::vector<RoomSheet>& sheets) {
  std::vector<mkpack::Entry> entries;
  json manifest = json::object();
  for (const RoomSheet& s : sheets) {
    const int n = static_cast<int>(s.colours.size());
    SDL_Surface* img = mkpack::newSurface(s.w * n, s.h);
    json frames = json::array();
    for (int i = 0; i < n; ++i) {
      const SDL_Color& c = s.colours[static_cast<size_t>(i)];
      mkpack::fill(img, i * s.w, 0, s.w, s.h, c.r, c.g, c.b, c.a);
      frames.push_back({{"l", i * s.w}, {"t", 0}, {"r", (i + 1) * s.w}, {"b", s.h}, {"ax", 0}, {"ay", 0}});
    }
    entries.push_back({"sprites/" + s.name + ".png", mkpack::png(img)});
    SDL_FreeSurface(img);
    manifest[s.name] = {{"frames", frames}};
  }
  entries.push_back({"sprites/manifest.json", manifest.dump()});
  std::filesystem::create_directories(dataDir());
  const std::string path = dataDir().string() + "/taffo.dat";
  ASSERT_TRUE(mkpack::writePack(path, entries));
  ASSERT_TRUE(gfx.init(renderer, path));
}

// The colours tell look-alike controls apart: the ready button is green and the start button red,
// both with a grey frame 2. Check boxes have green only in frame 3 and gold only in frame 4.
void RoomSceneTest::loadRoomArt() {
  const SDL_Color grey{90, 90, 90, 255}, blue{20, 60, 200, 255}, green{20, 200, 60, 255};
  const SDL_Color red{200, 20, 20, 255}, gold{230, 190, 30, 255};
  loadSheets({{"V/Prepare/PRE_Bt_Ready", 120, 40, {green, green, grey, green}},
              {"V/Prepare/PRE_Bt_Start", 120, 40, {red, red, grey, red}},
              {"V/Prepare/PRE_Bt_Slot-Close", 94, 94, {blue, blue, grey, blue}},
              {"V/Prepare/PRE_Bt_Slot-Open", 94, 94, {grey}},
              {"V/Prepare/PRE_Bt_Roominfo", 60, 20, {blue, blue, grey, blue}},
              {"V/Prepare/PRE_Bt_CheckBox", 14, 14, {grey, grey, grey, green, gold}},
              {"V/Prepare/PRE_Img", 20, 10, {grey, green, red, gold, grey, grey, grey, grey, grey, grey, gold}},
              {"V/Etc/BtCheckBox", 14, 14, {grey, grey, grey, green, gold}},
              {"V/Prepare/AlBattle_Lev_Bt-Up", 22, 16, {blue, blue, grey, blue}},
              {"V/Prepare/AlBattle_Lev_Bt-Down", 22, 16, {blue, blue, grey, blue}},
              {"V/Prepare/PRE_Bt_Slot-AlBattle_Open", 94, 94, {red, red, grey, red}}});
}

// The prefix is written without "sprites/". Given "V/Prepare/", the pack loses the files under
// sprites/V/Prepare/ and the manifest loses the keys beginning with V/Prepare/. Both have to go,
// or the manifest would still list sheets the pack no longer holds. An empty prefix keeps
// everything.
void RoomSceneTest::loadDemo(const std::string& without) {
  std::vector<mkpack::Entry> entries;
  for (mkpack::Entry& e : mkpack::demoEntries()) {
    if (!without.empty() && e.name.starts_with("sprites/" + without)) continue;
    if (!without.empty() && e.name == "sprites/manifest.json") {
      json manifest = json::parse(e.bytes);
      // Erasing returns the iterator to the next element, so the loop header has no step of its
      // own; one there would skip entries.
      for (auto it = manifest.begin(); it != manifest.end();)
        it = it.key().starts_with(without) ? manifest.erase(it) : std::next(it);
      e.bytes = manifest.dump();
    }
    entries.push_back(std::move(e));
  }
  std::filesystem::create_directories(dataDir());
  const std::string path = dataDir().string() + "/taffo.dat";
  ASSERT_TRUE(mkpack::writePack(path, entries));
  ASSERT_TRUE(gfx.init(renderer, path));
}

uint32_t RoomSceneTest::pixel(int x, int y) { return zt::readPixel(renderer, x, y); }

// Only what lasts a single frame is cleared. The mouse position stays, so a test can hover over
// several frames without setting it again.
void RoomSceneTest::nextFrame() {
  in.click = in.leftPressed = in.enter = in.escape = in.rightClick = false;
  in.text.clear();
  in.keys.clear();
  uiSoundLatch = 0;
  clickTaken = false;
}

// Input is left as it is, so nextFrame has to come before it, or a click or key the scene did not
// consume would act a second time.
void RoomSceneTest::frame() {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  sceneRoom();
}

void RoomSceneTest::mouse(int x, int y, bool click) {
  in.x = x;
  in.y = y;
  in.click = click;
}

std::vector<json> RoomSceneTest::sent(const std::string& t) const {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

// Size, colour and weight must all match the drawn text, as the cache keeps each style apart.
bool RoomSceneTest::drawn(const std::string& text, int size, Color c, bool bold) {
  return zt::textCached(text, size, c, bold);
}

// The host flag is always false here; roomWith sets it on the one player it picks.
json player(const std::string& id, const std::string& name, bool bot, int team, bool ready) {
  return {{"id", id}, {"name", name}, {"bot", bot}, {"team", team}, {"ready", ready}, {"cid", "C00"},
          {"slot", json::object()}, {"level", 3}, {"host", false}};
}

// The local player always comes first. When he is not the host, the first of the others is: with a
// single other "p2" the host id is "p2" and that player's flag is set. With no others the host id
// is empty and nobody carries the flag. The records are copied, so the caller's own are not
// changed, and the cap is not checked against the number of players.
json roomWith(const std::string& mode, int cap, const std::vector<json>& others, bool hostIsMe) {
  json players = json::array();
  json me = player("me", "Tôi");
  me["host"] = hostIsMe;
  players.push_back(me);
  for (const json& p : others) players.push_back(p);
  if (!hostIsMe && !players.empty() && players.size() > 1) players[1]["host"] = true;
  const std::string host = hostIsMe ? "me" : (players.size() > 1 ? players[1]["id"].get<std::string>() : "");
  return {{"t", "room_update"},
          {"room", {{"code", "123"}, {"name", "Phòng thử"}, {"mode", mode}, {"cap", cap}, {"host", host},
                    {"closed", 0}, {"lad", 0}, {"state", "WAITING"}, {"map", "village"}}},
          {"players", players},
          {"caps", nullptr}};
}

}  // namespace zt
