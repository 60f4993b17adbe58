/*
 * Gives each test a software canvas, a clock set to 100000 ticks and empty message logs, then lets
 * it steer the client through the global input snapshot and read back pixels and sent messages.
 * SetUp has to succeed before loadArt or pixel, which use the renderer taken from the canvas.
 */
#include "layouts_fixture.h"

#include <filesystem>

#include "records/records.h"
#include "mkpack/mkpack.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace zt {

void LayoutTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open()) << SDL_GetError();
  surface = canvas.surface;
  renderer = canvas.renderer;
  platform::setTestTicks(100000);
  netSentLog.clear();
  netRequestLog.clear();
  pendingCalls.clear();
  in = InputSnapshot{};
}

void LayoutTest::TearDown() {
  netSentLog.clear();
  netRequestLog.clear();
  pendingCalls.clear();
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void LayoutTest::loadArt(const std::vector<LayoutSheet>& sheets, const std::vector<std::string>& images) {
  // The coloured sheets come first and each path in images adds an 8 x 8 one-colour png, so a test
  // can name an image without supplying its art.
  std::vector<mkpack::Entry> entries = colourSheetEntries(sheets);
  for (const std::string& path : images) entries.push_back({path, plainPng(8, 8, {40, 80, 120, 255})});
  ASSERT_TRUE(openPack(dataDir(), renderer, entries));
}

uint32_t LayoutTest::pixel(int x, int y) { return readPixel(renderer, x, y); }

void LayoutTest::nextFrame() {
  // The mouse position stays as it was; only one-frame events and the latches go.
  in.click = in.leftPressed = in.enter = in.escape = in.rightClick = false;
  in.text.clear();
  in.keys.clear();
  uiSoundLatch = 0;
  clickTaken = false;
}

void LayoutTest::clickAt(int x, int y) {
  // Must come first, as nextFrame would wipe the click set below.
  nextFrame();
  in.x = x;
  in.y = y;
  in.click = true;
}

std::vector<json> LayoutTest::sent(const std::string& t) const {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

void LayoutTest::setRoom(const json& rec, const json& players) {
  room = {{"t", "room_update"}, {"room", rec}, {"players", players}};
}

LayoutSheet greySheet(const std::string& name, int w, int h, int frames) {
  return {name, w, h, std::vector<SDL_Color>(frames, SDL_Color{90, 90, 90, 255})};
}

}  // namespace zt
