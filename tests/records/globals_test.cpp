// Defaults of the global state every floor reads, before anything runs.
#include <gtest/gtest.h>

#include "records/records.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/fresh_state.h"
#include "app/app.h"

namespace {

TEST(Globals, DefaultsBeforeLogin) {
  EXPECT_EQ(myName, "Khách");
  EXPECT_EQ(myCid, "C00");
  EXPECT_FALSE(loggedIn);
  EXPECT_EQ(scene, Scene::Login);
  EXPECT_EQ(winMode, 5);
  EXPECT_EQ(lastWindowMode, 5);
  EXPECT_EQ(canvasRect.w, 800);
  EXPECT_EQ(canvasRect.h, 600);
  EXPECT_TRUE(showNames && showMyName && showDeco);
  EXPECT_TRUE(mainPackOk);
  // Error texts work before the first frame.
  EXPECT_EQ(errText("NET_ERROR"), "Không kết nối được máy chủ.");
}

TEST(Globals, MapLevels) {
  EXPECT_EQ(mapLevels.size(), 8u);
  EXPECT_EQ(mapLevelOf("MonPen13"), 5);
  EXPECT_EQ(mapLevelOf("MonPen07"), 3);
  EXPECT_EQ(mapLevelOf("MonPen08"), 1);
  EXPECT_EQ(mapLevelOf("Village10"), 1);
}

// The test binaries run many tests in one process: what one test leaves in
// the globals is put back to the initialiser's values before the next.
TEST(Globals, StateLeftByATestIsPutBack) {
  SceneFrame matchFrame = sceneFrameOf(Scene::Match);
  scene = Scene::Match;
  myName = "An";
  loggedIn = true;
  toastText = "Đã lưu";
  toastUntil = 9000;
  sceneFrameOf(Scene::Match) = [](float) {};
  keyMap[0][0] = 0;
  scrollHeldId = 3;
  chTab = "vip";
  chatLobby.push_back({});
  net.token = "tok";
  net.connected = true;
  const size_t replyMax = net.replyMax;
  net.replyMax = replyMax + 1;
  BNet* const client = net.bnet.get();
  mapLevels["MonPen08"] = 2;
  zt::restoreInitialState();
  EXPECT_EQ(scene, Scene::Login);
  EXPECT_EQ(myName, "Khách");
  EXPECT_FALSE(loggedIn);
  EXPECT_TRUE(toastText.empty());
  EXPECT_EQ(toastUntil, 0u);
  EXPECT_EQ(sceneFrameOf(Scene::Match), matchFrame);
  EXPECT_EQ(keyMap, kDefaultKeyMap);
  EXPECT_EQ(scrollHeldId, -1);
  EXPECT_EQ(chTab, "free");
  EXPECT_TRUE(chatLobby.empty());
  EXPECT_TRUE(net.token.empty());
  EXPECT_FALSE(net.connected);
  EXPECT_EQ(net.replyMax, replyMax);
  // The protocol client a test pointed elsewhere is replaced by one of the
  // settings' endpoint.
  EXPECT_TRUE(net.bnet && net.bnet.get() != client);
  EXPECT_EQ(mapLevelOf("MonPen08"), 1);
}

}  // namespace
