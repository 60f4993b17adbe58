// The adventure tests' set-ups: a software canvas over a pack of coloured
// sheets for the screens drawn alone, and a whole client logged in against
// the test server's wardrobe with its adventure heroes.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/common.h"
#include "demo/player/player.h"
#include "link/link.h"
#include "net/net.h"
#include "platform/platform.h"
#include "support/canvas.h"
#include "support/client_frame.h"
#include "support/fixture.h"

namespace zt {

// The canvas is open, the test clock stands at 100 s and the lobby is the
// scene; a test's SetUp adds its sheets with openSheets.
class AdventureCanvasTest : public DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    ASSERT_TRUE(canvas.open()) << SDL_GetError();
    platform::setTestTicks(100000);
    scene = Scene::Lobby;
  }
  void TearDown() override {
    pendingCalls.clear();
    canvas.close();
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
  // The pack the screen draws from: one sheet per entry.
  bool openSheets(const std::vector<ColourSheet>& sheets) {
    return openPack(dataDir(), canvas.renderer, colourSheetEntries(sheets));
  }
  Canvas canvas;
};

// The client against the test server's wardrobe, whose adventure service is
// `adventure`, with `user` saved as the session to log in with.
class AdventureClientTest : public ClientFrameTest {
 protected:
  void serveAs(const std::string& user) {
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    ts::WardrobeHooks hooks;
    hooks.adventure = adventure;
    ts::addDemoWardrobe(opts, userOf, {}, {}, hooks);
    serve();
    proto->addAccount(user, "secret1", ts::wardrobeProfile(user, "C00"));
    saveSession(user);
  }
  std::shared_ptr<ts::DemoAdventure> adventure = std::make_shared<ts::DemoAdventure>();
};

}  // namespace zt
