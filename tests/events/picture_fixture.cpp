/*
 * Sets up a picture game scene that tests can step frame by frame, with an optional local TLS
 * server behind it. SetUp opens the canvas and demo pack and points the client at a closed port;
 * serve() or publishLazy() then puts a server there. Frames run on the test clock, while downloads
 * run in real time, and runUntil() bridges the two. TearDown has to undo the process-wide settings
 * and wait for the jobs to let go.
 */
#include "picture_fixture.h"

#include <chrono>
#include <thread>

#include "app/app.h"
#include "events/events.h"
#include "mkpack/mkpack.h"
#include "net/http.h"
#include "net/net.h"
#include "net/tls.h"
#include "platform/platform.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/canvas.h"
#include "support/clicks.h"

namespace zt {

std::string pictureSha(const std::string& bytes) { return tls::hex(tls::sha256(bytes)); }

const std::string& picturePackBytes() {
  // Built on first use and kept for the whole run, so the tests share one copy and the returned
  // reference stays valid.
  static const std::string bytes = mkpack::build(mkpack::pictureGamePackEntries());
  return bytes;
}

void PictureTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(board.open()) << SDL_GetError();
  canvas = board.renderer;
  ASSERT_TRUE(openDemoPack(dataDir(), canvas));
  packDir = dataDir().string() + "/";
  platform::setTestTicks(100000);
  in = InputSnapshot{};
  overlayOpen = false;
  scene = Scene::Picture;
  hcgSel = HcgSel{};
  net.host = L"127.0.0.1";
  net.port = 1;  // refuses at once until a test serves
  HttpLimits& l = httpLimits();
  // Short limits keep a stalled connection from holding up a test; TearDown puts the longer ones
  // back.
  l.connectMs = l.handshakeMs = l.readMs = 2000;
}

void PictureTest::TearDown() {
  // Weak pointers watch the jobs without keeping them alive, so the waits below can tell when the
  // last other holder has let go.
  std::weak_ptr<DlJob> download = hcgState.dlJob;
  std::weak_ptr<HttpJob> manifest = hcgState.manifestJob;
  releaseDownload(hcgState.dlJob);
  hcgState.manifestJob.reset();
  pendingCalls.clear();
  server.reset();
  EXPECT_TRUE(waitReleased(download));
  EXPECT_TRUE(waitReleased(manifest));
  HttpLimits& l = httpLimits();
  l.connectMs = 10000;
  l.handshakeMs = 15000;
  l.readMs = 30000;
  tls::setExtraCaFile("");
  board.close();
  canvas = nullptr;
  packDir.clear();
  scene = Scene::Login;
  DataDirTest::TearDown();
}

ts::WebServer& PictureTest::serve() {
  server = std::make_unique<ts::WebServer>();
  std::string ca = (home / "ca.pem").string();
  writeText(ca, server->caPem());
  // The client must know the server's own authority before it connects, or the TLS handshake would
  // be refused.
  tls::setExtraCaFile(ca);
  net.port = server->port();
  return *server;
}

void PictureTest::publishLazy(const json& entry) {
  // A server that is already running is kept, along with whatever it serves.
  if (!server) serve();
  server->file("/manifest.json", json{{"version", "1"}, {"files", json::array()}, {"lazy", {entry}}}.dump());
}

void PictureTest::frame() {
  ::renderer = canvas;
  clickTaken = false;
  holdInSnapshot(held);
  {
    LayerTurn turn(LayerId::Scene);
    pictureGameFrame(0.016f);
  }
  // Input is cleared after the frame, so a press or wheel turn lasts for one frame only.
  in.click = in.leftPressed = in.enter = in.escape = false;
  in.wheel = 0;
}

bool PictureTest::runUntil(const std::function<bool()>& done, uint32_t stepMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    // The deadline uses real time because the test clock moves only when told to. The short sleep
    // below gives background work a chance to run between frames.
    if (std::chrono::steady_clock::now() >= until) return false;
    frame();
    platform::advanceTestTicks(stepMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void PictureTest::click(int x, int y) { clickFrames(x, y, [this] { frame(); }); }

bool PictureTest::drawn(const std::string& text, int size, Color c, bool bold) { return textCached(text, size, c, bold); }

uint32_t PictureTest::pixel(int x, int y) { return readPixel(canvas, x, y); }

void PictureTest::loadPicturePack() {
  writeText(packFile("hc.dat"), picturePackBytes());
  ASSERT_TRUE(hcPackEnsure());
}

}  // namespace zt
