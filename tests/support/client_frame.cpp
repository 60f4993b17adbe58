/*
 * Runs the real client frame by frame against a server and plays it with SDL events.
 * ClientFrameTest links the client to a ts::Protocol inside the test process, while
 * ProgramFrameTest starts the server as a program and connects over the local network. Either way
 * the demo packs must be written before the client starts, and a session file holds the token it
 * logs in with. Time comes from the test clock, which TearDown() hands back.
 */
#include "support/client_frame.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "app/app.h"
#include "common/common.h"
#include "demo/entry/entry.h"
#include "gfx/gfx.h"
#include "net/bnet_client.h"
#include "net/net.h"
#include "platform/platform.h"
#include "records/records.h"
#include "screens/entry/entry.h"
#include "support/canvas.h"
#include "support/picture_misses.h"
#include "support/server_link.h"

namespace zt {

void ClientFrameTest::SetUp() {
  DataDirTest::SetUp();
  platform::setTestTicks(100000);
  platform::setTestUnix(kServerOpensAt + 3600);
  // A test's constructor may have given the server its own service.
  if (!opts.before) opts.before = ts::channelService();
  gfx.missed.findBlank = true;
}

void ClientFrameTest::serve() {
  proto = std::make_unique<ts::Protocol>(opts);
  linkTo(*proto);
  ASSERT_TRUE(writeDemoPacks(dataDir()));
  writeText(dataDir() / "BAN_THU.txt", "");
}

// Needs serve() first, since it uses `proto`. The server and the session file get the same token:
// user "an" becomes "tok-an" in both.
void ClientFrameTest::saveSession(const std::string& user) {
  const std::string token = "tok-" + user;
  proto->addToken(token, user);
  writeText(settingsDir() / "session.txt", token + "\n");
}

void ClientFrameTest::TearDown() {
  // What the test's screens drew: every picture the demo lacks is named.
  if (checkPictures && !HasFatalFailure()) expectNoPictureMisses(meantMisses);
  // The fonts are closed here because resetting `gfx` drops the only list of them.
  for (auto& [key, f] : gfx.fontCache)
    if (f) TTF_CloseFont(f);
  gfx = Gfx();
  endClientRun();
  unlink();
  if (proto) proto->stop();  // the hooks read `proto`
  proto.reset();
  autoLoginJob.reset();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void ProgramFrameTest::serveProgram(std::vector<std::string> args, const std::string& token) {
  ASSERT_NE(std::getenv("ZX_TESTSERVER"), nullptr);
  const auto tokenFile = home / "server-token.txt";
  writeText(tokenFile, token + "\n");
  args.insert(args.end(), {"--token-file", tokenFile.string()});
  server = std::make_unique<ServerProgram>(args);
  // The update host, when asked for, says its port before the lobby's.
  std::string port, pin;
  webPort = 0;
  // PORT and PIN may come in either order; the loop ends once both are known. "PORT 4000" leaves
  // "4000" in `port`.
  while (port.empty() || pin.empty()) {
    const std::string l = server->line();
    if (l.empty()) break;  // the program ended
    if (l.starts_with("WEB ")) webPort = std::atoi(l.c_str() + 4);
    if (l.starts_with("PORT ")) port = l.substr(5);
    if (l.starts_with("PIN ")) pin = l.substr(4);
  }
  // These checks also keep std::stoi() below from throwing on an empty string.
  ASSERT_FALSE(port.empty());
  ASSERT_FALSE(pin.empty());
  BNetEndpoint ep;
  ep.lobbyHost = "127.0.0.1";
  ep.lobbyPort = lobbyPort = static_cast<uint16_t>(std::stoi(port));
  ep.pin = lobbyPin = pin;
  ep.openLimit = std::chrono::milliseconds(3000);
  net.bnet = std::make_unique<BNet>(net, ep);
  net.linkUp = net.linkLost = false;
  ASSERT_TRUE(writeDemoPacks(dataDir()));
  writeText(dataDir() / "BAN_THU.txt", "");
  writeText(settingsDir() / "session.txt", token + "\n");
}

void ProgramFrameTest::TearDown() {
  held.clear();
  ClientFrameTest::TearDown();
  // Stopped last, so the program is still there while the client's run is ended.
  server.reset();
}

// Each pass moves the test clock by 50 ms but sleeps only 5 ms of real time, which gives the
// server's process a chance to answer. 20 frames are thus one second of client time. The check
// after the loop counts what the last frame brought about.
bool ProgramFrameTest::play(const std::function<bool()>& pred, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (pred()) return true;
    platform::advanceTestTicks(50);
    if (!framePass()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return pred();
}

// A failed ASSERT only leaves this function, so a caller has to check HasFatalFailure() before
// relying on the lobby.
void ProgramFrameTest::toTheLobby() {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 15000));
  clickSlow(510, 300);  // the first channel
  ASSERT_TRUE(
      framesUntil([] { return scene == Scene::Lobby && roomList.is_array() && roomList.size() >= 7; }, 15000));
  ASSERT_TRUE(framesUntil([] { return modal == Dialog::PresentReceived; }, 15000)) << "the friends' present";
  clickSlow(400, 473);  // "Nhận"
  ASSERT_TRUE(framesUntil([] { return modal == Dialog::None; }, 15000));
}

void ClientFrameTest::mouseTo(int x, int y, bool press, uint8_t button) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
  if (press) {
    // SDL_Event is a union, so it is zeroed to keep the motion's fields out of the button event.
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    // Press and release are queued together and reach the client in one frame; clickSlow() gives
    // each its own.
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
  }
  ASSERT_TRUE(framePass());
}

void ClientFrameTest::clickSlow(int x, int y, uint8_t clicks) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
  e = SDL_Event{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.clicks = clicks;
  SDL_PushEvent(&e);
  ASSERT_TRUE(framePass());
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
  ASSERT_TRUE(framePass());
}

void ClientFrameTest::typeText(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The zeroed event keeps the final null byte. Text too long for SDL's fixed buffer is cut,
  // perhaps inside a UTF-8 character.
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  SDL_PushEvent(&e);
  ASSERT_TRUE(framePass());
}

void ClientFrameTest::pressKey(SDL_Keycode k) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
  e.key.state = SDL_PRESSED;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  ASSERT_TRUE(framePass());
}

uint32_t ClientFrameTest::canvasPixel(int x, int y) {
  SDL_SetRenderTarget(renderer, canvasTex);
  // Coordinates are in unscaled canvas units: at a scale of 1.5, (100, 40) reads the pixel (150,
  // 60). A scale of 0 counts as 1.
  const float s = gfx.uiScale > 0 ? gfx.uiScale : 1.0f;
  const uint32_t p = readPixel(renderer, static_cast<int>(x * s), static_cast<int>(y * s));
  SDL_SetRenderTarget(renderer, nullptr);
  return p & 0xFFFFFF;
}

void ClientFrameTest::shot(const char* name) {
  const char* dir = std::getenv("ZX_SHOT_DIR");
  if (!dir) return;
  SDL_SetRenderTarget(renderer, canvasTex);
  int w = 0, h = 0;
  // With canvasTex as the target this gives the texture's size, not the window's, so the target
  // has to be set first.
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
  SDL_SetRenderTarget(renderer, nullptr);
  IMG_SavePNG(s, (std::string(dir) + "/" + name + ".png").c_str());
  SDL_FreeSurface(s);
}

}  // namespace zt
