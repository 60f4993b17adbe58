/*
 * Gives each test a data folder of its own, and lets it fake held keys and look at what was drawn.
 * SetUp points XDG_DATA_HOME at a new temp folder, and TearDown restores the variable before
 * deleting that folder. The key helpers write straight into SDL's keyboard table or the frame's
 * snapshot, so no event is queued. The text queries read the keys of gfx.textCache and depend on
 * the format textKeyHead builds.
 */
#include "support/fixture.h"

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "gfx/gfx.h"
#include "input/input.h"
#include "platform/platform.h"
#include "common/common.h"

namespace zt {

std::filesystem::path makeTempDir(const char* tag) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (std::string("zx-") + tag + "-XXXXXX")).string();
  // mkdtemp fills in the X's in place, so tmpl then holds the name of the folder it made.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  return tmpl;
}

void DataDirTest::SetUp() {
  home = makeTempDir("home");
  const char* outer = getenv("XDG_DATA_HOME");
  hadOuterHome = outer != nullptr;
  // Copied before the setenv below, which may invalidate the pointer getenv returned. The flag
  // tells an unset variable from an empty one.
  outerHome = outer ? outer : "";
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  platform::clearTestClock();
}

void DataDirTest::TearDown() {
  platform::clearTestClock();
  if (hadOuterHome)
    setenv("XDG_DATA_HOME", outerHome.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  std::error_code ec;
  // With ec, a failed removal doesn't throw out of the teardown.
  std::filesystem::remove_all(home, ec);
}

std::filesystem::path DataDirTest::dataDir() const { return home / "Korvane" / "data"; }
std::filesystem::path DataDirTest::settingsDir() const { return dataDir() / "Korvane"; }

void holdInSnapshot(const std::set<int32_t>& scancodes) {
  in.held.reset();
  for (int32_t sc : scancodes)
    if (sc >= 0 && sc < kScancodes) in.held[static_cast<size_t>(sc)] = true;
  // The controller's and the touch stick's directions, as the input step reads them.
  for (size_t i = 0; i < in.padDir.size(); ++i) in.padDir[i] = padDirHeld[i];
  in.touchX = touchDirX;
  in.touchY = touchDirY;
}

void holdSdlKey(int scancode, bool down) { const_cast<Uint8*>(SDL_GetKeyboardState(nullptr))[scancode] = down; }

HeldKeys& HeldKeys::operator=(std::initializer_list<SDL_Scancode> keys) {
  // Letting go first keeps a key that is in both sets down: from {A, B} to {B, C}, B ends up held.
  clear();
  down_.assign(keys.begin(), keys.end());
  for (SDL_Scancode sc : down_) holdSdlKey(sc, true);
  return *this;
}

void HeldKeys::clear() {
  for (SDL_Scancode sc : down_) holdSdlKey(sc, false);
  down_.clear();
}

void endClientRun() {
  // Fonts opened by the run's first frames would otherwise be lost when the
  // next test starts from a fresh Gfx, and reported as leaks at exit.
  gfx.closeFonts();
  // Textures go before their renderer, which would free them itself and leave these pointers
  // dangling.
  if (canvasTex) SDL_DestroyTexture(canvasTex);
  if (upscaleTex) SDL_DestroyTexture(upscaleTex);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  canvasTex = upscaleTex = nullptr;
  renderer = nullptr;
  window = nullptr;
  SDL_Quit();
}

uint32_t readPixel(SDL_Renderer* r, int x, int y) {
  uint32_t p = 0;
  SDL_Rect at{x, y, 1, 1};
  SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, &p, 4);
  return p;
}

namespace {
// The text layer keys its textures by pixel size, weight and colour.
std::string textKeyHead(int size, Color c, bool bold) {
  char head[48];
  // Size 14, bold, colour (255, 128, 0) gives "14|1|ff8000|"; the text follows. Alpha is not part
  // of the key.
  std::snprintf(head, sizeof head, "%d|%d|%02x%02x%02x|", size, bold ? 1 : 0, c.r, c.g, c.b);
  return head;
}
}  // namespace

std::vector<std::string> cachedTexts(int size, Color c, bool bold) {
  const std::string head = textKeyHead(size, c, bold);
  std::vector<std::string> out;
  for (auto& [key, tex] : gfx.textCache)
    if (key.rfind(head, 0) == 0) out.push_back(key.substr(head.size()));
  return out;
}

bool textCached(const std::string& text, int size, Color c, bool bold) {
  return gfx.textCache.count(textKeyHead(size, c, bold) + text) != 0;
}

bool drawnWholeAt(const std::string& text, std::initializer_list<int> sizes) {
  for (const auto& [key, tex] : gfx.textCache)
    for (int size : sizes) {
      const std::string head = std::to_string(size) + "|";
      // The length test keeps the subtraction from wrapping below zero. The bar before the text
      // rules out longer strings: "OK" matches "14|1|ff8000|OK" but not "14|1|ff8000|NOK".
      if (key.rfind(head, 0) == 0 && key.size() > text.size() &&
          key.compare(key.size() - text.size() - 1, std::string::npos, "|" + text) == 0)
        return true;
    }
  return false;
}

void writeText(const std::filesystem::path& p, const std::string& content) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << content;
}

std::string readText(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  // An empty or unopened file inserts nothing and sets ss's fail bit; str() still gives "".
  ss << f.rdbuf();
  return ss.str();
}

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace zt
