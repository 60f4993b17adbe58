// Fixture of the picture game's screen tests: a fresh pack folder holding the
// demo main pack, an 800 x 600 software canvas, the test clock, the picture game scene, and
// on demand the loopback web server as the update host.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "gfx/gfx.h"
#include "json.h"
#include "support/canvas.h"
#include "support/fixture.h"
#include "web/web.h"

namespace zt {

// The SHA-256 of `bytes` in lower-case hex.
std::string pictureSha(const std::string& bytes);
// The bytes of the demo picture pack.
const std::string& picturePackBytes();

class PictureTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts the web server, trusts its authority and makes it the update host.
  ts::WebServer& serve();
  // Serves a manifest whose "lazy" list holds `entry` at "/manifest.json".
  void publishLazy(const json& entry);
  // One pass of the picture game scene at the test clock's time, in the scene's turn with
  // `held` held; the click is consumed.
  void frame();
  // Frames, the clock stepping `stepMs`, until `done`; false after 60 s.
  bool runUntil(const std::function<bool()>& done, uint32_t stepMs = 16);
  // A click at (x, y): a pass with the press, then one with the release.
  void click(int x, int y);
  bool drawn(const std::string& text, int size, Color c, bool bold);
  uint32_t pixel(int x, int y);
  // Loads the demo picture pack from the pack folder.
  void loadPicturePack();
  std::string packFile(const std::string& name) const { return (dataDir() / name).string(); }

  std::unique_ptr<ts::WebServer> server;
  std::set<int32_t> held;          // scancodes held, as the input step reads them
  Canvas board;                    // the shared software canvas
  SDL_Renderer* canvas = nullptr;  // its renderer
};

}  // namespace zt
