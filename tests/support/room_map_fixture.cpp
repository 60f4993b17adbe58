/*
 * Sets up the canvas, test clock and empty traffic logs for each room map test, then clears them
 * again. A test loads art, draws, and checks pixels, sent messages and started REST calls. Replies
 * are played by hand: a call waits in pendingCalls until answer() runs its callback.
 */
#include "room_map_fixture.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>

#include "records/records.h"
#include "mkpack/mkpack.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace zt {

void RoomMapTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open()) << SDL_GetError();
  surface = canvas.surface;
  renderer = canvas.renderer;
  platform::setTestTicks(100000);
  netSentLog.clear();
  netRequestLog.clear();
  pendingCalls.clear();
}

void RoomMapTest::TearDown() {
  pendingCalls.clear();
  netSentLog.clear();
  netRequestLog.clear();
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void RoomMapTest::loadArt(const std::vector<MapSheet>& sheets, const std::vector<MapImage>& images) {
  std::vector<mkpack::Entry> entries = colourSheetEntries(sheets);
  for (const MapImage& m : images) entries.push_back({m.path, plainPng(m.w, m.h, m.colour)});
  ASSERT_TRUE(openPack(dataDir(), renderer, entries));
}

uint32_t RoomMapTest::pixel(int x, int y) { return zt::readPixel(renderer, x, y); }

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

void RoomMapTest::answer(const json& reply) {
  // An empty list fails here and returns, so front() below is not reached.
  ASSERT_FALSE(pendingCalls.empty());
  PendingCall c = std::move(pendingCalls.front());
  // The call leaves the list before its callback runs, so a callback that starts another request
  // cannot disturb it.
  pendingCalls.erase(pendingCalls.begin());
  if (c.callback) c.callback(reply);
}

RoomFrame RoomMapTest::frameOf(const json& roomRec, const json& players) {
  // The frame points into `room`, not into the arguments, so it holds only until `room` is next
  // assigned, as by another frameOf().
  room = {{"t", "room_update"}, {"room", roomRec}, {"players", players}};
  RoomFrame f;
  f.roomRec = &room["room"];
  f.players = &room["players"];
  // A record without a mode counts as FFA, and one without a cap as 4.
  f.mode = roomRec.value("mode", std::string("FFA"));
  f.isBoss = f.mode == "BOSS";
  f.isAIB = f.mode == "AIB";
  f.cap = roomRec.value("cap", 4);
  f.teamUi = f.mode == "TEAM";
  return f;
}

}  // namespace zt
