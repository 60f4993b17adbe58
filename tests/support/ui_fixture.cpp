/*
 * Puts the client's global UI state into a known condition around each widget test, and lets the
 * test act as the user and read the result back. SetUp opens the canvas before anything draws and
 * resets the globals that an earlier test in the process may have changed. A test then loads
 * sheets, sets the mouse, calls a widget and inspects pixels or cached texts. Between simulated
 * frames it calls nextFrame, because the input flags and the sound latch otherwise stay set.
 */
#include "ui_fixture.h"

#include <cstdio>
#include <filesystem>

#include "mkpack/mkpack.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace zt {

void UiTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open()) << SDL_GetError();
  surface = canvas.surface;
  renderer = canvas.renderer;
  platform::setTestTicks(100000);
  in = InputSnapshot{};
  overlayOpen = false;
  uiSoundLatch = 0;
  clickSoundOverride = nullptr;
  clickTaken = skinAltOnce = false;
  hoverRect = SDL_Rect{};
  setFocus(nullptr);
  imeRectOwner = nullptr;
  imeRectPos = SDL_Rect{};
  canvasRect = SDL_Rect{0, 0, 800, 600};
  clear();
}

void UiTest::TearDown() {
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void UiTest::loadSheets(const std::vector<TestSheet>& sheets, json manifest,
                        std::vector<std::pair<std::string, std::string>> extra) {
  std::vector<mkpack::Entry> entries = colourSheetEntries(sheets, manifest);
  for (auto& [name, bytes] : extra) entries.push_back({name, bytes});
  ASSERT_TRUE(openPack(dataDir(), renderer, entries));
}

// Later bands cover earlier ones where they overlap, so the order of the list is part of the
// picture.
std::string paintedPng(int w, int h, const std::vector<Band>& bands) {
  SDL_Surface* s = mkpack::newSurface(w, h);
  for (const Band& b : bands) mkpack::fill(s, b.x, b.y, b.w, b.h, b.c.r, b.c.g, b.c.b, b.c.a);
  std::string bytes = mkpack::png(s);
  SDL_FreeSurface(s);
  return bytes;
}

void UiTest::loadImageSheet(const std::string& name, const std::string& png, int w, int h) {
  json frame = {{"l", 0}, {"t", 0}, {"r", w}, {"b", h}, {"ax", 0}, {"ay", 0}};
  loadSheets({}, {{name, {{"frames", {frame}}}}}, {{"sprites/" + name + ".png", png}});
}

uint32_t UiTest::pixel(int x, int y) { return zt::readPixel(renderer, x, y); }

void UiTest::clear() { canvas.clear(); }

// Mouse position, leftHeld and clickTaken survive into the new frame. A test that checks
// clickTaken over several frames has to clear it itself.
void UiTest::nextFrame() {
  in.click = in.leftPressed = in.enter = in.escape = false;
  in.text.clear();
  in.keys.clear();
  uiSoundLatch = 0;
  hoverRect = SDL_Rect{};
}

// The release is what lands in in.click; a press alone sets only leftPressed.
void UiTest::mouse(int x, int y, bool pressed, bool held, bool released) {
  in.x = x;
  in.y = y;
  in.leftPressed = pressed;
  in.leftHeld = held;
  in.click = released;
}

std::vector<std::string> UiTest::drawnTexts(int size, Color c, bool bold) { return zt::cachedTexts(size, c, bold); }

bool UiTest::drawn(const std::string& text, int size, Color c, bool bold) { return zt::textCached(text, size, c, bold); }

}  // namespace zt
