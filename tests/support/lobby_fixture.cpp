/*
 * Puts the lobby's many globals back to fixed values around each test, so no room list, filter,
 * dialog or login carries over. SetUp opens the canvas and fixes the clock before the reset, then
 * enters the lobby scene; a test loads art, sets input with mouse or key, and checks pixels, drawn
 * texts or the logged messages and REST calls. The logs are emptied by the reset, so sent and
 * requested report only what happened since SetUp.
 */
#include "lobby_fixture.h"

#include <cstdio>
#include <filesystem>

#include "adventure/adventure.h"
#include "community/community.h"
#include "records/records.h"
#include "mkpack/mkpack.h"
#include "support/canvas.h"
#include "modals/modals.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/lobby_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"

namespace zt {

namespace {

// Everything the lobby reads or writes, back at its start.
void resetLobbyState() {
  roomList = json::array();
  roomListPage = 0;
  roomHover = roomSel = -1;
  // Far outside the 800 x 600 canvas, so no point on the canvas equals it.
  lastMouse = {-99999, -99999};
  roomModeFilter = 0;
  waitingOnly = modeMenuOpen = false;
  modeMenuRect = {479, 99, 144, 313};
  rpgChannel = false;
  channel = nullptr;
  chTab = "free";
  loggedIn = false;
  PROF = nullptr;
  myName.clear();
  myCid.clear();
  scene = Scene::Login;
  closeDialog();
  closePanel();
  overlayOpen = false;
  setFocus(nullptr);
  in = InputSnapshot{};
  netSentLog.clear();
  netRequestLog.clear();
  pendingCalls.clear();
  toastText.clear();
  toastUntil = 0;
  joinCode.clear();
  usersPollAt = 0;
  friendsState = FriendsState{};
  towerInfo = nullptr;
  rqState = RqState{};
  charCatalog = json::object();
  charCatalogLoaded = false;
  practiceAfterJoin = false;
  myInfo = MyInfo{};
  bioField = TextField{};
  clickTaken = false;
  uiSoundLatch = 0;
  sessionPath.clear();
  showDeco = true;
}

}  // namespace

void LobbyTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open()) << SDL_GetError();
  surface = canvas.surface;
  renderer = canvas.renderer;
  platform::setTestTicks(100000);
  resetLobbyState();
  // Has to follow the reset, which leaves the scene at Login.
  scene = Scene::Lobby;
  clear();
}

void LobbyTest::TearDown() {
  stateBadgesReset();
  // The same reset as in SetUp, run while the canvas is still open, so later tests don't inherit
  // the lobby's state.
  resetLobbyState();
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void LobbyTest::loadDemo() {
  ASSERT_TRUE(openDemoPack(dataDir(), renderer));
}

void LobbyTest::loadSheets(const std::vector<LobbySheet>& sheets) {
  std::vector<mkpack::Entry> entries = colourSheetEntries(sheets);
  ASSERT_TRUE(openPack(dataDir(), renderer, entries));
}

uint32_t LobbyTest::pixel(int x, int y) { return zt::readPixel(renderer, x, y); }

void LobbyTest::clear() { canvas.clear(); }

void LobbyTest::nextFrame() {
  in.click = in.leftPressed = in.enter = in.escape = false;
  in.text.clear();
  in.keys.clear();
  uiSoundLatch = 0;
  clickTaken = false;
}

// Sets neither in.click nor any key and clears nothing: a test that wants a completed click sets
// in.click itself, and calls nextFrame first to drop older events.
void LobbyTest::mouse(int x, int y, bool pressed, bool held) {
  in.x = x;
  in.y = y;
  in.leftPressed = pressed;
  in.leftHeld = held;
}

void LobbyTest::key(int32_t code) {
  // Drops earlier keys, so the room list sees just this one. The key stays in the snapshot after
  // the draw, until the next nextFrame.
  nextFrame();
  in.keys.push_back(code);
  drawRoomList();
}

std::vector<json> LobbyTest::sent(const std::string& t) const {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

std::vector<std::string> LobbyTest::requested() const {
  std::vector<std::string> out;
  // A logged request without a "url" gives an empty string, so the result keeps one item per
  // request.
  for (const json& r : netRequestLog) out.push_back(r.value("url", std::string()));
  return out;
}

bool LobbyTest::drawn(const std::string& text, int size, Color c, bool bold) { return zt::textCached(text, size, c, bold); }

// Only the five arguments vary; the other fields are fixed, and the name follows the code: "12"
// gives "Phòng 12", with 1 of 4 places taken by default.
json roomRow(const std::string& code, const std::string& mode, int count, int cap, const std::string& state) {
  return json{{"code", code}, {"name", "Phòng " + code}, {"mode", mode}, {"count", count},
              {"cap", cap},   {"locked", false},           {"state", state}, {"map", "village"},
              {"vmap", nullptr}, {"sfam", nullptr},       {"ofam", ""},     {"omap", ""},
              {"way", 1},     {"lad", 0},                  {"svip", false},  {"mob", false},
              {"lmask", 0}};
}

}  // namespace zt
