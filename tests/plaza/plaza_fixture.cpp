/*
 * Builds a plaza that runs without a real window or server and steps it one frame at a time. SetUp
 * puts the client's globals (renderer, clock, account, input, random source) into a known state,
 * and TearDown releases those that would outlive the test. The input helpers write to the global
 * input and then call frame, which runs the scene, then the dialogs, and then drops the presses,
 * so each press lasts one frame. Results are read from the globals, the text cache and the peer's
 * queue.
 */
#include "plaza_fixture.h"

#include "app/app.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace zt {

namespace {

std::vector<ColourSheet> plazaSheets() {
  const SDL_Color grey{90, 90, 90, 255}, dim{40, 40, 40, 255}, gold{250, 200, 40, 255};
  auto button = [&](const std::string& name, int w, int h) { return ColourSheet{name, w, h, {grey, grey, dim, gold}}; };
  return {
      button("V/LobbySquare/LeftSideUI_Bt_Show", 20, 40),
      button("V/LobbySquare/LeftSideUI_Bt_Hide", 20, 40),
      button("V/Square/SQ_DlgItemGotoShop", 67, 17),
      button("V/Square/SQ_DlgItemGotoShopAll", 80, 30),
      {"V/LobbySquare/ElecDisplay1", 110, 30, {{0, 0, 120, 255}}},
  };
}

}  // namespace

void PlazaSceneTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open());
  ::renderer = canvas.renderer;
  canvasRect = SDL_Rect{0, 0, 800, 600};
  // Needs the canvas opened above, since the sheets are made for its renderer.
  ASSERT_TRUE(openPack(dataDir(), canvas.renderer, colourSheetEntries(plazaSheets())));
  platform::setTestTicks(100000);
  platform::setTestUnix(1800000000);
  netSentLog.clear();
  netRequestLog.clear();
  scene = Scene::Lobby;
  loggedIn = true;
  myName = "Cò Trắng";
  myPid = "p-me";
  channel = {{"id", "3"}, {"name", "Kênh Sóng Xanh"}};
  PROF = {{"coins", 1000}, {"inventory", json::object()}};
  // The catalogue is there, so a join asks for nothing over the link.
  fishing.catalog = json::object();
  // The scene's own random source comes back in TearDown.
  ownRand = sqRand;
  randoms = {0};
  // The answers repeat by modulo: {3, 7} gives 3, 7, 3, 7. A test may replace the list but must
  // not leave it empty, as the modulo would then divide by zero.
  sqRand = [this] { return randoms[randomAt++ % randoms.size()]; };
  in = InputSnapshot{};
  canvas.clear();
}

void PlazaSceneTest::TearDown() {
  // The test's lambda holds this fixture's pointer, so it must not stay in the global after the
  // fixture is gone.
  sqRand = ownRand;
  plazaChatField = TextField{};
  signField = TextField{};
  setFocus(nullptr);
  ::renderer = nullptr;
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void PlazaSceneTest::frame(float dt) {
  canvas.clear();
  uiSoundLatch = 0;
  // The held keys as the input step reads them, then the scene and its
  // dialogs in their turns, as the frame draws them.
  zt::holdInSnapshot(held);
  {
    LayerTurn turn(LayerId::Scene);
    scenePlaza(dt);
  }
  plazaDialogLayers();
  // Cleared only after both the scene and the dialogs have run, so both see the same press. The
  // mouse position stays, so a later frame still hovers there.
  in.click = in.leftPressed = in.doubleClick = in.rightClick = in.enter = in.escape = false;
  in.wheel = 0;
  in.text.clear();
  in.keys.clear();
  clickTaken = false;
}

void PlazaSceneTest::mouse(int x, int y, bool click) {
  in.x = x;
  in.y = y;
  in.click = in.leftPressed = click;
  frame();
}

void PlazaSceneTest::escape() {
  in.escape = true;
  frame();
}

void PlazaSceneTest::wheel(int x, int y, int steps) {
  in.x = x;
  in.y = y;
  in.wheel = steps;
  frame();
}

void PlazaSceneTest::press(int32_t key) {
  in.keys.push_back(key);
  frame();
}

void PlazaSceneTest::later(uint32_t ms) { platform::advanceTestTicks(ms); }

Pl& PlazaSceneTest::me() {
  Pl* p = findMyPl();
  if (!p) throw std::runtime_error("no local player");
  return *p;
}

json PlazaSceneTest::boxGrid(int rows, int cols) {
  json grid = json::array();
  for (int r = 0; r < rows; ++r) {
    json row = json::array();
    // A 3 x 4 grid gives 1111, 1001, 1111.
    for (int c = 0; c < cols; ++c) row.push_back(r == 0 || c == 0 || r == rows - 1 || c == cols - 1 ? 1 : 0);
    grid.push_back(row);
  }
  return grid;
}

// Looks in the text cache, not at pixels. The text must be the whole part after a bar in the key:
// "Áo" matches a key ending in "|Áo", but not one ending in "|Áo Gió".
bool PlazaSceneTest::drew(const std::string& text) {
  for (const auto& [key, tex] : gfx.textCache)
    if (key.size() > text.size() && key.ends_with(text) && key[key.size() - text.size() - 1] == '|') return true;
  return false;
}

// Takes the whole queue, so messages of other types are dropped too; a test that needs two types
// from one step has to use sent.
std::vector<json> PlazaSceneTest::sentOf(const std::string& t) {
  std::vector<json> out;
  for (const json& m : sent())
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

}  // namespace zt
