// Fixture of the shop scene tests: the software canvas with small coloured
// sheets, a logged-in profile, the shop scene and the calls and messages the
// scene starts.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/records.h"
#include "match/figure_fixture.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"
#include "shop/shop_scene.h"
#include "support/fixture.h"

namespace zt {

class ShopSceneTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    netRequestLog.clear();
    pendingCalls.clear();
    loggedIn = true;
    myName = "Lanvi";
    PROF = {{"coins", 5000}, {"cash", 300}, {"level", 20}, {"inventory", json::object()}};
    scene = Scene::Shop;
    in = InputSnapshot();
    toastText.clear();
  }
  void TearDown() override {
    setFocus(nullptr);
    FigureTest::TearDown();
  }
  // The mouse at (x, y), released there this frame when `click`.
  static InputSnapshot mouseAt(int x, int y, bool click = false) {
    InputSnapshot s;
    s.x = x;
    s.y = y;
    s.click = click;
    return s;
  }
  // One whole shop frame with this input: the shop, then its dialogs over it.
  static void frame(const InputSnapshot& input = {}) {
    in = input;
    sceneShop();
    shopDialogs();
  }
  // The paths of the REST calls started, oldest first.
  static std::vector<std::string> urls() {
    std::vector<std::string> out;
    for (const json& c : netRequestLog) out.push_back(c.value("url", ""));
    return out;
  }
  static bool drew(const std::string& text, int size, Color c, bool bold) { return textCached(text, size, c, bold); }
};

}  // namespace zt
