#include "event_fixture.h"

#include "modals/modals.h"
#include "net/net.h"
#include "platform/platform.h"
#include "shell/input/input.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"
#include "support/calls.h"

namespace zt {

namespace {

// Every sheet the two dialogs draw, in colours of their own; buttons of
// four frames so that a disabled one (frame 2) shows.
std::vector<ColourSheet> eventSheets() {
  const SDL_Color grey{90, 90, 90, 255}, dim{40, 40, 40, 255}, gold{250, 200, 40, 255};
  auto button = [&](const char* name, int w, int h) { return ColourSheet{name, w, h, {grey, grey, dim, gold}}; };
  std::vector<ColourSheet> sheets = {
      {"V/Shop/S_DlgBasketBg02", 504, 361, {{200, 180, 140, 255}}},
      {"V/Shop/S_DlgBasketBg03", 504, 361, {{200, 180, 140, 255}}},
      {"V/Shop/S_DlgBasketEventBg02", 504, 431, {{220, 150, 200, 255}}},
      {"V/Shop/S_DlgBasketEventBg03", 504, 431, {{220, 150, 200, 255}}},
      button("V/Shop/S_DlgBtCouponShop", 110, 36),
      button("V/Shop/S_DlgBasketBtLeft", 20, 26),
      button("V/Shop/S_DlgBasketBtRight", 20, 26),
      button("V/Shop/S_DlgBasketThrowAway", 97, 27),
      button("V/Etc/BtClose", 99, 29),
      {"V/Shop/S_DlgCouponShop", 690, 490, {{16, 44, 96, 255}}},
      {"V/Shop/S_DlgCouponShopFrontBg", 470, 176, {{60, 40, 110, 255}}},
      {"V/Shop/S_BtItemSlot03", 229, 84, {{30, 64, 128, 255}, grey, grey, {70, 130, 210, 255}}},
      {"V/Shop/S_BtItemSlot04", 229, 84, {{50, 70, 140, 255}, grey, grey, {70, 130, 210, 255}}},
      button("V/Shop/S_BtBuy", 43, 21),
      button("V/Shop/S_BtScrLeft", 24, 22),
      button("V/Shop/S_BtScrRight", 24, 22),
      button("V/Shop/S_BtUndo", 90, 20),
      button("V/Shop/S_BtHide", 90, 20),
      button("V/MyInfo/MP_BtExit", 60, 24),
  };
  // The coupon counter: digit d in colour (20 d, 200, 100), the separator blue.
  ColourSheet digits{"V/Shop/S_CouponCount", 16, 20, {}};
  for (int d = 0; d < 10; ++d) digits.colours.push_back({static_cast<Uint8>(20 * d), 200, 100, 255});
  digits.colours.push_back({0, 0, 255, 255});
  sheets.push_back(digits);
  // The egg strips: one 80 x 119 frame colour per frame index, so that the
  // frame a state picks shows; the gold eggs are 100 high.
  const char* const parts[4] = {"Appear", "Mouseover", "Break", "Die"};
  std::vector<SDL_Color> frames;
  for (int i = 0; i < 12; ++i) frames.push_back({static_cast<Uint8>(10 + 20 * i), 120, 60, 255});
  for (const char* part : parts)
    for (char colour : {'B', 'R', 'G', 'Y', 'V'})
      sheets.push_back({std::string("V/Shop/S_DlgBasketEgg") + part + colour, 80, 119, frames});
  for (const char* part : parts) sheets.push_back({std::string("V/Shop/S_DlgBasketEventEgg") + part + "Gold", 80, 100, frames});
  sheets.push_back({"V/Shop/S_DlgBasketDisplayItem", 80, 119, {frames.begin(), frames.begin() + 4}});
  return sheets;
}

}  // namespace

void EventDialogTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open());
  ::renderer = canvas.renderer;
  canvasRect = SDL_Rect{0, 0, 800, 600};
  ASSERT_TRUE(openPack(dataDir(), canvas.renderer, colourSheetEntries(eventSheets())));
  platform::setTestTicks(100000);
  scene = 2;
  loggedIn = true;
  canvas.clear();
  in.x = in.y = 0;
  nextFrame();
}

void EventDialogTest::TearDown() {
  ::renderer = nullptr;
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

void EventDialogTest::nextFrame() {
  in.click = in.leftPressed = in.doubleClick = in.rightClick = in.enter = in.escape = false;
  in.text.clear();
  in.keys.clear();
  clickTaken = false;
}

void EventDialogTest::frame() { modals(); }

void EventDialogTest::mouse(int x, int y, bool click) {
  nextFrame();
  in.x = x;
  in.y = y;
  in.click = click;
  frame();
}

void EventDialogTest::escape() {
  nextFrame();
  in.escape = true;
  frame();
}

json EventDialogTest::lastBody(const std::string& url) {
  const std::vector<json> calls = requestsTo(url);
  return calls.empty() ? json() : calls.back().value("body", json());
}

}  // namespace zt
