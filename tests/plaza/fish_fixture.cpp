#include "fish_fixture.h"

#include <algorithm>

#include "app/app.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace zt {

namespace {

std::vector<ColourSheet> fishSheets() {
  const SDL_Color grey{90, 90, 90, 255}, dim{40, 40, 40, 255}, gold{250, 200, 40, 255};
  auto button = [&](const std::string& name, int w, int h) { return ColourSheet{name, w, h, {grey, grey, dim, gold}}; };
  std::vector<ColourSheet> sheets = {
      {"V/FishingObjects/FishingToolBoxDlg", 332, 421, {{18, 62, 104, 255}}},
      button("V/FishingObjects/FishingToolBoxBTN_ArrowLeft", 24, 30),
      button("V/FishingObjects/FishingToolBoxBTN_ArrowRight", 24, 30),
      {"V/FishingObjects/FishingToolBox_SelectLine", 4, 4, {{255, 0, 255, 255}}},
      button("V/FishingObjects/FishingToolBoxBtn_OK", 100, 30),
      button("V/FishingObjects/FishingToolBoxBtn_Cancel", 100, 30),
      {"V/FishingObjects/FishingCatchNoticeDlg", 322, 222, {{20, 70, 110, 255}}},
      {"V/Item/CoinPocketGold", 20, 20, {{230, 180, 30, 255}}},
  };
  // Each species its own colour, so the icon a fish gets shows.
  const char* const kinds[] = {"minnow", "carp", "eel", "shark"};
  for (int k = 0; k < 4; ++k)
    sheets.push_back({std::string("V/Icon/FishItem_") + kinds[k], 20, 12, {{static_cast<Uint8>(60 * k + 10), 200, 120, 255}}});
  // Rods of level 1 and 8, six frames each: frame i of level L is (L * 20, 10 i, 200).
  for (int level : {1, 8}) {
    std::vector<SDL_Color> frames;
    for (int i = 0; i < 6; ++i) frames.push_back({static_cast<Uint8>(level * 20), static_cast<Uint8>(10 * i), 200, 255});
    sheets.push_back({"V/FishingObjects/Fishing0" + std::to_string(level) + "_Rod", 10, 10, frames});
    sheets.push_back({"V/FishingObjects/Fishing0" + std::to_string(level) + "_Cork", 4, 4, {{1, 1, 1, 255}, {2, 2, 2, 255}}});
  }
  return sheets;
}

}  // namespace

void FishDialogTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open());
  ::renderer = canvas.renderer;
  canvasRect = SDL_Rect{0, 0, 800, 600};
  ASSERT_TRUE(openPack(dataDir(), canvas.renderer, colourSheetEntries(fishSheets())));
  platform::setTestTicks(100000);
  scene = Scene::Plaza;
  SQS.joined = true;
  loggedIn = true;
  myName = "Cò Trắng";
  myPid = "p-me";
  PROF = {{"coins", 1000}, {"inventory", json::object()}};
  fishing.catalog = json::object();
  canvas.clear();
  in.x = in.y = 0;
  nextFrame();
}

void FishDialogTest::TearDown() {
  ::renderer = nullptr;
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void FishDialogTest::nextFrame() {
  in.click = in.leftPressed = in.doubleClick = in.rightClick = in.enter = in.escape = false;
  in.wheel = 0;
  in.text.clear();
  in.keys.clear();
  clickTaken = false;
}

void FishDialogTest::pass() {
  canvas.clear();
  // Each dialog in its turn, as the frame draws them over the plaza.
  plazaDialogLayers();
}

void FishDialogTest::frame() {
  nextFrame();
  pass();
}

void FishDialogTest::mouse(int x, int y, bool click) {
  nextFrame();
  in.x = x;
  in.y = y;
  in.click = in.leftPressed = click;
  pass();
}

void FishDialogTest::enter() {
  nextFrame();
  in.enter = true;
  pass();
}

void FishDialogTest::escape() {
  nextFrame();
  in.escape = true;
  pass();
}

void FishDialogTest::wheel(int x, int y, int steps) {
  nextFrame();
  in.x = x;
  in.y = y;
  in.wheel = steps;
  pass();
}

bool FishDialogTest::drewWrapped(const std::string& text, int size, Color colour) {
  std::vector<std::string> lines = cachedTexts(size, colour, false);
  std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  std::string rest = text;
  while (!rest.empty()) {
    bool found = false;
    for (const std::string& l : lines)
      if (!l.empty() && rest.starts_with(l) && (rest.size() == l.size() || rest[l.size()] == ' ')) {
        rest = rest.size() == l.size() ? std::string() : rest.substr(l.size() + 1);
        found = true;
        break;
      }
    if (!found) return false;
  }
  return true;
}

bool FishDialogTest::drew(const std::string& text) {
  for (const auto& [key, tex] : gfx.textCache)
    if (key.size() > text.size() && key.ends_with(text) && key[key.size() - text.size() - 1] == '|') return true;
  return false;
}

void FishDialogTest::holdGear(const json& inventory) { PROF["inventory"] = inventory; }

}  // namespace zt
