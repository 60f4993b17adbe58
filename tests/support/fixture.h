// Test support: every test gets a fresh per-user data folder, headless SDL
// drivers and the hand-driven clock.
#pragma once
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "gfx/gfx.h"

namespace zt {

// A fresh XDG_DATA_HOME, so SDL's preference folder lands in a temp folder
// that is removed afterwards. Also resets the test clock.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // XDG_DATA_HOME of this test.
  std::filesystem::path home;
  // XDG_DATA_HOME before this test, put back afterwards.
  std::string outerHome;
  bool hadOuterHome = false;
  // The client's data folder (SDL_GetPrefPath("Korvane", "data")).
  std::filesystem::path dataDir() const;
  // The settings and log folder inside it.
  std::filesystem::path settingsDir() const;
};

// Holds or lets go of a key in SDL's own keyboard state. SDL hands the table
// out read-only; a test writes it to play a key SDL believes held.
void holdSdlKey(int scancode, bool down);

// The frame's snapshot holds exactly these keys (scancodes), and the
// controller's and touch stick's directions of the shell, as the input step
// would have read them; for fixtures that draw a scene without it.
void holdInSnapshot(const std::set<int32_t>& scancodes);

// Keys held down in SDL's own keyboard state, as the keyboard holds them:
// the input step reads them into the frame's snapshot. A new set lets go of
// the old one; all are let go when this goes.
class HeldKeys {
 public:
  HeldKeys() = default;
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;
  ~HeldKeys() { clear(); }
  HeldKeys& operator=(std::initializer_list<SDL_Scancode> keys);
  void clear();

 private:
  std::vector<SDL_Scancode> down_;
};

// Frees the client's window, renderer and canvas and quits SDL, so a test
// can run start-up again in the same process (the client itself never
// frees them: the process ends).
void endClientRun();

// The pixel (x, y) of a renderer's target as ARGB.
uint32_t readPixel(SDL_Renderer* r, int x, int y);
// Every text the text layer holds drawn at this size, weight and colour,
// in cache order.
std::vector<std::string> cachedTexts(int size, Color c, bool bold);
// Whether the text layer holds this text drawn at this size, weight and colour.
bool textCached(const std::string& text, int size, Color c, bool bold);
// Whether the text layer holds the text drawn whole (not cut) at one of the
// sizes given, whatever its colour and weight.
bool drawnWholeAt(const std::string& text, std::initializer_list<int> sizes);

// Writes `content` to `p`, creating parent folders.
void writeText(const std::filesystem::path& p, const std::string& content);
// The whole content of `p`, or "" when it can't be read.
std::string readText(const std::filesystem::path& p);
// A fresh temporary folder under the system temp dir.
std::filesystem::path makeTempDir(const char* tag);

// Waits until every holder of the object `w` watches has let go of it (a
// worker thread is done with its job); false after `ms` ms. An empty `w`
// is released already.
template <class T>
bool waitReleased(const std::weak_ptr<T>& w, int ms = 60000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!w.expired()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// The processor time the calling thread has used, in ms: what a frame's
// work costs, whatever else the machine runs meanwhile (a wall clock also
// counts the time the thread waited for a core).
double threadCpuMs();

}  // namespace zt
