/*
 * Runs the waiting-room scene on a canvas, with input set by the test and art from a pack built on
 * the spot. A test loads sheets, fills the room state, for example from roomWith(), then calls
 * mouse() and frame(), or click(), and looks at pixels, cached text or sent messages. nextFrame()
 * only resets the per-frame input, while frame() only draws, so a test calls them in turn.
 */
#include "room_scene_fixture.h"

#include <filesystem>

#include "records/records.h"
#include "mkpack/mkpack.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "input/input.h"
#include "common/common.h"
#include "support/clicks.h"

namespace zt {

void RoomSceneTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open()) << SDL_GetError();
  surface = canvas.surface;
  renderer = canvas.renderer;
  platform::setTestTicks(100000);
  scene = Scene::Room;
  // The same id that roomWith() gives the first player, which makes that entry the local one.
  myPid = "me";
  myName = "Tôi";
  netSentLog.clear();
}

void RoomSceneTest::TearDown() {
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void RoomSceneTest::loadSheets(const std::vector<RoomSheet>& sheets) {
  std::vector<mkpack::Entry> entries = colourSheetEntries(sheets);
  ASSERT_TRUE(openPack(dataDir(), renderer, entries));
}

void RoomSceneTest::loadRoomArt() {
  const SDL_Color grey{90, 90, 90, 255}, blue{20, 60, 200, 255}, green{20, 200, 60, 255};
  const SDL_Color red{200, 20, 20, 255}, gold{230, 190, 30, 255};
  // Each colour is one frame, so a pixel tells which frame was drawn: PRE_Bt_Ready is grey in
  // frame 2 and green in the others, PRE_Img is gold in frames 3 and 10.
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

void RoomSceneTest::loadDemo(const std::string& without) {
  std::vector<mkpack::Entry> entries;
  for (mkpack::Entry& e : mkpack::demoEntries()) {
    // With `without` as "V/Prepare", entries starting with "sprites/V/Prepare" are left out. The
    // manifest loses the same sheets, but its keys carry no "sprites/" prefix.
    if (!without.empty() && e.name.starts_with("sprites/" + without)) continue;
    if (!without.empty() && e.name == "sprites/manifest.json") {
      json manifest = json::parse(e.bytes);
      // erase() gives the next iterator, so the loop steps on by itself only past a kept key.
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

void RoomSceneTest::nextFrame() {
  // The mouse position stays as it was, so a hover carries over into the next frame.
  in.click = in.leftPressed = in.enter = in.escape = in.rightClick = false;
  in.text.clear();
  in.keys.clear();
  uiSoundLatch = 0;
  clickTaken = false;
}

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

void RoomSceneTest::click(int x, int y) {
  // The latch and clickTaken are reset before each scene frame of the click, or what the press
  // frame set would still be set in the release frame.
  const auto pass = [this] {
    uiSoundLatch = 0;
    clickTaken = false;
    frame();
  };
  clickFrames(x, y, pass);
}

std::vector<json> RoomSceneTest::sent(const std::string& t) const {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

bool RoomSceneTest::drawn(const std::string& text, int size, Color c, bool bold) {
  return zt::textCached(text, size, c, bold);
}

json player(const std::string& id, const std::string& name, bool bot, int team, bool ready) {
  return {{"id", id}, {"name", name}, {"bot", bot}, {"team", team}, {"ready", ready}, {"cid", "C00"},
          {"slot", json::object()}, {"level", 3}, {"host", false}};
}

json roomWith(const std::string& mode, int cap, const std::vector<json>& others, bool hostIsMe) {
  json players = json::array();
  json me = player("me", "Tôi");
  me["host"] = hostIsMe;
  players.push_back(me);
  for (const json& p : others) players.push_back(p);
  // The first of `others` becomes host when the local player is not: with one guest "b", its own
  // flag is set and the room's host is "b". With no others, the host is empty and nobody is
  // flagged.
  if (!hostIsMe && !players.empty() && players.size() > 1) players[1]["host"] = true;
  const std::string host = hostIsMe ? "me" : (players.size() > 1 ? players[1]["id"].get<std::string>() : "");
  return {{"t", "room_update"},
          {"room", {{"code", "123"}, {"name", "Phòng thử"}, {"mode", mode}, {"cap", cap}, {"host", host},
                    {"closed", 0}, {"lad", 0}, {"state", "WAITING"}, {"map", "village"}}},
          {"players", players},
          {"caps", nullptr}};
}

}  // namespace zt
