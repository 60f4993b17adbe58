/*
 * Gives each test an open canvas, a fixed clock and blank input, then lets it load art, move the
 * mouse and read pixels back. SetUp has to run first, since the pack loaders use the renderer it
 * takes from the canvas. Outgoing traffic is read from the net logs, while answer() stands in for
 * the server by running waiting callbacks by hand.
 */
#include "panels_fixture.h"

#include <filesystem>

#include "records/records.h"
#include "mkpack/mkpack.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace zt {

void PanelsTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open()) << SDL_GetError();
  surface = canvas.surface;
  renderer = canvas.renderer;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  platform::setTestTicks(100000);
  in = InputSnapshot{};
  scene = Scene::Room;
  clear();
}

void PanelsTest::TearDown() {
  // Calls left unanswered are dropped without running their callbacks, so none reaches the next
  // test.
  pendingCalls.clear();
  in = InputSnapshot{};
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void PanelsTest::loadDemo() {
  ASSERT_TRUE(openDemoPack(dataDir(), renderer));
}

void PanelsTest::loadSheets(const std::vector<PanelSheet>& sheets, const std::vector<std::string>& images) {
  std::vector<mkpack::Entry> entries = colourSheetEntries(sheets);
  for (const std::string& name : images) entries.push_back({name, plainPng(800, 600, {10, 200, 30, 255})});
  ASSERT_TRUE(openPack(dataDir(), renderer, entries));
}

uint32_t PanelsTest::pixel(int x, int y) { return zt::readPixel(renderer, x, y); }

void PanelsTest::clear() { canvas.clear(); }

void PanelsTest::nextFrame() {
  // The pointer position is kept, so a hover lasts into the next frame.
  in.click = in.leftPressed = in.enter = in.escape = false;
  in.wheel = 0;
  in.text.clear();
  in.keys.clear();
  uiSoundLatch = 0;
  clickTaken = false;
}

void PanelsTest::mouse(int x, int y, bool click) {
  in.x = x;
  in.y = y;
  in.click = click;
}

std::vector<json> PanelsTest::sent(const std::string& t) const {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

std::vector<json> PanelsTest::requests() const { return {netRequestLog.begin(), netRequestLog.end()}; }

void PanelsTest::answer(const json& reply) {
  ASSERT_FALSE(pendingCalls.empty());
  // Taken off the queue before its callback runs, so a callback that starts another call can
  // append to pendingCalls safely.
  PendingCall c = std::move(pendingCalls.front());
  pendingCalls.erase(pendingCalls.begin());
  if (c.callback) c.callback(reply);
}

}  // namespace zt
