/*
 * Runs the modal layer against a canvas and art painted at test time. loadSheets draws each sheet,
 * describes its frames in a manifest, writes both to a pack file and starts gfx from it, so it
 * needs the renderer SetUp obtained. Input goes through the global snapshot: keys and clickAt run
 * the passes themselves, while nextFrame only clears and leaves the pass to the test.
 */
#include "modals_fixture.h"

#include <filesystem>

#include "mkpack/mkpack.h"
#include "modals/modals.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/clicks.h"
#include "app/app.h"

namespace zt {

namespace {

const SDL_Color kButtonGrey{90, 90, 90, 255};

// Four equal frames, so the picture is 240 x 24 and a button looks the same whichever frame is
// shown.
ModalSheet buttonSheet(const char* name) { return {name, 60, 24, {kButtonGrey, kButtonGrey, kButtonGrey, kButtonGrey}}; }

}  // namespace

void ModalTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(board.open()) << SDL_GetError();
  surface = board.surface;
  renderer = board.renderer;
  platform::setTestTicks(100000);
  // Makes canvas and window coordinates coincide at 800 x 600.
  canvasRect = SDL_Rect{0, 0, 800, 600};
  scene = Scene::Lobby;
  clear();
}

void ModalTest::TearDown() {
  board.close();
  // The canvas is closed by now, so these copies must not outlive it.
  surface = nullptr;
  renderer = nullptr;
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void ModalTest::loadSheets(const std::vector<ModalSheet>& extra) {
  std::vector<ModalSheet> sheets = {buttonSheet("V/Etc/BtYes"),    buttonSheet("V/Etc/BtNo"),
                                    buttonSheet("V/Etc/BtOk"),     buttonSheet("V/Etc/BtCancel"),
                                    buttonSheet("V/Etc/BtClose"),  {"V/Etc/Dlg_Notice_Ret", 296, 250, {{20, 40, 90, 255}}}};
  // Extras come last, so one that reuses a built-in name such as "V/Etc/BtOk" replaces that
  // sheet's manifest entry.
  sheets.insert(sheets.end(), extra.begin(), extra.end());
  std::vector<mkpack::Entry> entries;
  json manifest = json::object();
  for (const ModalSheet& s : sheets) {
    const int n = static_cast<int>(s.colours.size());
    SDL_Surface* img = mkpack::newSurface(s.w * n, s.h);
    json frames = json::array();
    for (int i = 0; i < n; ++i) {
      const SDL_Color& c = s.colours[i];
      mkpack::fill(img, i * s.w, 0, s.w, s.h, c.r, c.g, c.b, c.a);
      // Right and bottom are exclusive: frame 2 of a 60 x 24 button has l 120, r 180, t 0 and b
      // 24, touching frame 3 without sharing a column.
      frames.push_back({{"l", i * s.w}, {"t", 0}, {"r", (i + 1) * s.w}, {"b", s.h}, {"ax", 0}, {"ay", 0}});
    }
    entries.push_back({"sprites/" + s.name + ".png", mkpack::png(img)});
    // The png is already encoded into the entry, so the surface can go; otherwise each sheet would
    // leak one.
    SDL_FreeSurface(img);
    manifest[s.name] = {{"frames", frames}};
  }
  entries.push_back({"sprites/manifest.json", manifest.dump()});
  std::filesystem::create_directories(dataDir());
  const std::string path = dataDir().string() + "/taffo.dat";
  ASSERT_TRUE(mkpack::writePack(path, entries));
  ASSERT_TRUE(gfx.init(renderer, path));
}

uint32_t ModalTest::pixel(int x, int y) { return zt::readPixel(renderer, x, y); }

void ModalTest::clear() {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

void ModalTest::nextFrame() {
  in.click = in.leftPressed = in.doubleClick = in.rightClick = in.enter = in.escape = false;
  in.text.clear();
  in.keys.clear();
  uiSoundLatch = 0;
  clickTaken = false;
  hoverRect = SDL_Rect{};
}

void ModalTest::frame() { modals(); }

void ModalTest::clickAt(int x, int y) {
  // The callback resets the latches before each pass, so a click taken on the press does not block
  // the release. It does not call nextFrame, which would also clear the press or release being
  // delivered.
  clickFrames(x, y, [this] {
    uiSoundLatch = 0;
    clickTaken = false;
    hoverRect = SDL_Rect{};
    frame();
  });
}

void ModalTest::keys(bool enter, bool escape) {
  nextFrame();
  in.enter = enter;
  in.escape = escape;
  modals();
}

std::vector<json> ModalTest::sent(const std::string& t) const {
  std::vector<json> out;
  for (const json& m : netSentLog)
    if (m.value("t", std::string()) == t) out.push_back(m);
  return out;
}

bool ModalTest::drawn(const std::string& text, int size, Color c, bool bold) {
  return zt::textCached(text, size, c, bold);
}

}  // namespace zt
