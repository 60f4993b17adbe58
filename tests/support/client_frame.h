// The whole client, headless, against an in-process test server over real
// TLS on loopback: the demo packs in the data folder, a saved session for
// one account, and input given as SDL events to whole frame-loop passes.
#pragma once
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/link.h"
#include "support/fixture.h"
#include "support/picture_misses.h"
#include "support/server_program.h"

namespace zt {

class ClientFrameTest : public DataDirTest {
 protected:
  // The test clock at a time the server is open; `opts.before` holds the
  // channel service, to which a test adds the demo services it needs.
  void SetUp() override;
  void TearDown() override;
  // Starts the server with `opts`, points the client's lobby link at it,
  // writes the demo packs and saves a session token for `user`, who must be
  // one of the server's accounts (add them with `proto->addAccount` after).
  void serve();
  void saveSession(const std::string& user);

  // The mouse moved to canvas (x, y); with `press`, a click of `button`
  // there: the press and the release in the same pass.
  static void mouseTo(int x, int y, bool press, uint8_t button = SDL_BUTTON_LEFT);
  // A left click at (x, y) pressed in one pass and released in the next;
  // `clicks` 2 is the second click of a double click, as SDL reports it.
  static void clickSlow(int x, int y, uint8_t clicks = 1);
  static void typeText(const char* text);
  static void pressKey(SDL_Keycode k);
  // The canvas pixel (RGB) at logical (x, y), as the last pass left it.
  static uint32_t canvasPixel(int x, int y);
  // With ZX_SHOT_DIR set, the canvas as the last pass left it goes to
  // <dir>/<name>.png, to look at.
  static void shot(const char* name);

  ts::ProtocolOptions opts;
  std::unique_ptr<ts::Protocol> proto;
  // At the end of the test every picture its screens asked for and did not
  // find fails it, except those a screen means (see picture_misses.h) and
  // these, which the test's own data means; a test of packs without some
  // art turns the check off.
  std::vector<MeantMiss> meantMisses;
  bool checkPictures = true;
};

// The same client against the zx_testserver program itself, started as
// ./run.sh starts it, so that what a player meets is the demo's own.
class ProgramFrameTest : public ClientFrameTest {
 protected:
  void TearDown() override;
  // Starts the program with `args` and a session `token` it takes, points
  // the client's lobby link at it (and keeps the port of its update host), writes the demo packs and saves the
  // session for the client.
  void serveProgram(std::vector<std::string> args, const std::string& token);
  // Whole frames with the test clock moving 50 ms a frame and the real
  // clock a little, so that the server's pushes keep arriving; true once
  // `pred` holds.
  static bool play(const std::function<bool()>& pred, int frames = 600);
  // The saved session's first run: the channel select, then the first
  // channel's lobby with the friends' present taken.
  void toTheLobby();

  std::unique_ptr<ServerProgram> server;
  // The program's lobby port and key pin, and its update host's port ("WEB"
  // line), 0 when it runs none.
  uint16_t lobbyPort = 0;
  std::string lobbyPin;
  int webPort = 0;
  HeldKeys held;
};

}  // namespace zt
