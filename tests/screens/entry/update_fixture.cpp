#include "update_fixture.h"

#include <openssl/sha.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "mkpack/mkpack.h"
#include "net/http.h"
#include "net/net.h"
#include "net/tls.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"

namespace zt {

std::string sha256Hex(const std::string& bytes) {
  unsigned char md[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), md);
  std::string out;
  char two[3];
  for (unsigned char b : md) {
    std::snprintf(two, sizeof two, "%02x", b);
    out += two;
  }
  return out;
}

json entryFor(const std::string& name, const std::string& bytes) {
  return {{"name", name}, {"sha256", sha256Hex(bytes)}, {"size", bytes.size()}};
}

std::string mainPackBytes(const std::string& tag) {
  json frame = {{"l", 0}, {"t", 0}, {"r", 4}, {"b", 4}, {"ax", 0}, {"ay", 0}};
  json manifest = {{"V/Etc/Tag" + tag, {{"frames", {frame}}}}};
  // The sheet's image too, so the pack that is loaded can be told by it.
  SDL_Surface* art = mkpack::newSurface(4, 4);
  std::string png = mkpack::png(art);
  SDL_FreeSurface(art);
  return mkpack::build({{"sprites/manifest.json", manifest.dump()},
                        {"sprites/V/Etc/Tag" + tag + ".png", png},
                        {"tag.txt", tag}});
}

void UpdateTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(board.open()) << SDL_GetError();
  surface = board.surface;
  canvas = board.renderer;
  std::filesystem::create_directories(dataDir());
  packDir = dataDir().string() + "/";
  platform::setTestTicks(100000);
  in = InputSnapshot{};
  overlayOpen = false;
  mainPackOk = true;
  packErrors.clear();
  scene = Scene::Update;
  updaterReset();
  savedHost = net.host;
  savedPort = net.port;
  // No request leaves the machine: until a test serves, the update host is
  // a loopback port that refuses at once.
  net.host = L"127.0.0.1";
  net.port = 1;
  HttpLimits& l = httpLimits();
  l.connectMs = 2000;
  l.handshakeMs = 2000;
  l.readMs = 2000;
}

void UpdateTest::TearDown() {
  // A file check still hashing, or a transfer still writing, must not
  // outlive the folder it works in; a loaded machine may take a while.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (updFileCheck && !updFileCheck->done && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  std::weak_ptr<DlJob> download = updDlJob;
  std::weak_ptr<HttpJob> manifest = updManifestJob;
  updaterReset();
  server.reset();
  EXPECT_TRUE(waitReleased(download));
  EXPECT_TRUE(waitReleased(manifest));
  net.host = savedHost;
  net.port = savedPort;
  HttpLimits& l = httpLimits();
  l.connectMs = 10000;
  l.handshakeMs = 15000;
  l.readMs = 30000;
  tls::setExtraCaFile("");
  // A reload of the packs sizes the shell's canvas on this renderer; the
  // renderer takes those textures with it.
  board.close();
  canvasTex = upscaleTex = nullptr;
  surface = nullptr;
  canvas = nullptr;
  packDir.clear();
  packErrors.clear();
  mainPackOk = true;
  scene = Scene::Login;
  DataDirTest::TearDown();
}

ts::WebServer& UpdateTest::serve() {
  server = std::make_unique<ts::WebServer>();
  std::string ca = (home / "ca.pem").string();
  writeText(ca, server->caPem());
  tls::setExtraCaFile(ca);
  net.host = L"127.0.0.1";
  net.port = server->port();
  return *server;
}

void UpdateTest::put(const std::string& name, const std::string& bytes) const { writeText(at(name), bytes); }

std::string UpdateTest::get(const std::string& name) const { return readText(at(name)); }

void UpdateTest::frame() {
  ::renderer = canvas;
  sceneUpdate();
  in.click = in.leftPressed = false;
}

bool UpdateTest::runUntil(const std::function<bool()>& done, uint32_t stepMs, int maxMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    frame();
    platform::advanceTestTicks(stepMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::vector<std::string> UpdateTest::drawnTexts(int size, Color c, bool bold) { return zt::cachedTexts(size, c, bold); }

bool UpdateTest::drawn(const std::string& text, int size, Color c, bool bold) { return zt::textCached(text, size, c, bold); }

uint32_t UpdateTest::pixel(int x, int y) { return zt::readPixel(canvas, x, y); }

}  // namespace zt
