// Fixture of the data updater's tests: a fresh pack folder, an 800 x 600
// software canvas, the loopback web server trusted as the update host, the
// test clock, and the updater's globals put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "screens/entry/entry.h"
#include "support/canvas.h"
#include "support/fixture.h"
#include "web/web.h"

namespace zt {

// The SHA-256 of `bytes` as lower-case hex.
std::string sha256Hex(const std::string& bytes);
// A manifest entry {"name", "sha256", "size"} for these file bytes.
json entryFor(const std::string& name, const std::string& bytes);
// A main pack the resource layer loads (a sprite manifest and one sheet),
// varied by `tag` so that two versions differ.
std::string mainPackBytes(const std::string& tag);

class UpdateTest : public DataDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the web server, trusts its authority and makes it the update
  // host and the default web host.
  ts::WebServer& serve();
  // `path` (relative to the pack folder) and its content.
  std::filesystem::path at(const std::string& name) const { return dataDir() / name; }
  void put(const std::string& name, const std::string& bytes) const;
  std::string get(const std::string& name) const;
  bool has(const std::string& name) const { return std::filesystem::exists(at(name)); }

  // One frame of the updater at the test clock's time.
  void frame();
  // Runs frames (the clock stepping `stepMs`, real time passing for the
  // worker threads) until `done` holds; false after `maxMs` of real time.
  bool runUntil(const std::function<bool()>& done, uint32_t stepMs = 16, int maxMs = 60000);
  // Every text drawn in this colour at this size, in cache order.
  std::vector<std::string> drawnTexts(int size, Color c, bool bold);
  bool drawn(const std::string& text, int size, Color c, bool bold);
  // The canvas pixel (x, y) as ARGB.
  uint32_t pixel(int x, int y);

  std::unique_ptr<ts::WebServer> server;
  Canvas board;                    // the shared software canvas
  SDL_Surface* surface = nullptr;  // its surface
  SDL_Renderer* canvas = nullptr;  // and renderer
  std::wstring savedHost;
  int savedPort = 0;
};

}  // namespace zt
