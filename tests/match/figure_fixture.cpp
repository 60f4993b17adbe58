/*
 * Gives the drawing tests a software canvas, packs of colour sheets and a template table. SetUp
 * opens the canvas once the base class is ready, a test then loads what it draws, and is() checks
 * single pixels of the result.
 */
#include "figure_fixture.h"

#include <filesystem>

#include "gfx/gfx.h"
#include "mkpack/mkpack.h"
#include "common/common.h"

namespace zt {

std::vector<SDL_Color> ramp(int n) {
  std::vector<SDL_Color> out;
  // From i = 12 the red part no longer fits a Uint8 and wraps: 260 becomes 4.
  for (int i = 0; i < n; ++i)
    out.push_back({Uint8(20 + 20 * i), Uint8(200 - 15 * i), Uint8(40 + 10 * i), 255});
  return out;
}

void FigureTest::SetUp() {
  MatchTest::SetUp();
  // A failed assert here keeps the test body from running; TearDown still does.
  ASSERT_TRUE(canvas.open()) << SDL_GetError();
  surface = canvas.surface;
  renderer = canvas.renderer;
}

void FigureTest::TearDown() {
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void FigureTest::loadSheets(const std::vector<FigSheet>& sheets, const json& members,
                            const std::vector<std::pair<std::string, std::string>>& files) {
  std::vector<mkpack::Entry> entries;
  for (const auto& [name, bytes] : files) entries.push_back({name, bytes});
  for (mkpack::Entry& e : colourSheetEntries(sheets, members)) entries.push_back(std::move(e));
  ASSERT_TRUE(openPack(dataDir(), renderer, entries));
}

void FigureTest::setTemplates(const json& t) {
  templatesLoad();
  // Assigned after the load, so that t is what stays in the table.
  templates = t;
}

void FigureTest::clear() { canvas.clear(); }

uint32_t FigureTest::pixel(int x, int y) { return canvas.pixel(x, y); }

bool FigureTest::is(int x, int y, SDL_Color c) {
  const uint32_t p = pixel(x, y);
  return ((p >> 16) & 255) == c.r && ((p >> 8) & 255) == c.g && (p & 255) == c.b;
}

}  // namespace zt
