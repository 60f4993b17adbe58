/*
 * Runs the overlays on the demo pack's art with a fixed clock and empty logs. Input is set in the
 * global snapshot, frame() passes it to the friend window's upkeep and the first overlay group,
 * and the outcome is read from the canvas or from the logged messages and REST calls.
 */
#include "overlay_fixture.h"

#include <filesystem>

#include "mkpack/mkpack.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "ui/ui.h"
#include "community/community.h"
#include "support/clicks.h"

namespace zt {

void OverlayTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open()) << SDL_GetError();
  surface = canvas.surface;
  renderer = canvas.renderer;
  ASSERT_TRUE(openDemoPack(dataDir(), renderer));
  platform::setTestTicks(100000);
  netSentLog.clear();
  netRequestLog.clear();
}

void OverlayTest::TearDown() {
  pendingCalls.clear();
  netSentLog.clear();
  netRequestLog.clear();
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void OverlayTest::frame() {
  uiSoundLatch = 0;
  friendWindowUpkeep();
  drawFirstOverlays();
  // Cleared after the drawing, so input set before a pass is seen by that pass alone. The mouse
  // position and typed text are kept.
  in.click = in.leftPressed = in.enter = in.escape = false;
  in.wheel = 0;
  in.keys.clear();
}

void OverlayTest::clickAt(int x, int y) {
  pressFrame(x, y, [this] { frame(); });
  // Set after the pass above, whose clearing would have dropped it; without another frame() the
  // click stays incomplete.
  releaseInput(x, y);
}

std::vector<json> OverlayTest::sent(const std::string& t) const {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

std::vector<std::string> OverlayTest::sentTypes() const {
  std::vector<std::string> out;
  for (const json& m : netSentLog) out.push_back(m.value("t", std::string()));
  return out;
}

std::vector<std::string> OverlayTest::requested() const {
  std::vector<std::string> out;
  for (const json& r : netRequestLog) out.push_back(r.value("url", std::string()));
  return out;
}

uint32_t OverlayTest::pixel(int x, int y) { return readPixel(renderer, x, y); }

}  // namespace zt
