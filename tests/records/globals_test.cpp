// Defaults of the global state every floor reads, before anything runs.
#include <gtest/gtest.h>

#include "records/records.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/fresh_state.h"
#include "app/app.h"
#include "demo/rooms/rooms.h"
#include "net/bnet_client_frames.h"
#include "net/tls.h"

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

// Objects that a call of their own used to put back, and the test server's
// state, which lives in every test binary too: each whole, whatever of it
// a test changed.
TEST(Globals, TheDeviceIdentityTheAuthorityAndTheTestServerArePutBack) {
  const std::string ca = tls::extraCaFile();
  tls::setExtraCaFile("elsewhere.pem");
  bnet::DeviceIdentity& id = bnet::device_identity();
  id.loginId = "mac-1";
  id.helloKnown = true;
  id.helloId = "mch-1";
  id.description = R"({"mdl":"x"})";
  ts::failNextTowerRequests(2);
  ASSERT_TRUE(ts::takeTowerFailure());
  ts::setAdventureStageSeconds(3);
  {
    std::lock_guard<std::mutex> hold(ts::advBoxesMu);
    ts::advBoxesTaken["p1"] = 2;
  }
  zt::restoreInitialState();
  EXPECT_EQ(tls::extraCaFile(), ca);
  EXPECT_TRUE(id.loginId.empty());
  EXPECT_FALSE(id.helloKnown);
  EXPECT_TRUE(id.helloId.empty());
  EXPECT_TRUE(id.description.empty());
  EXPECT_FALSE(ts::takeTowerFailure()) << "the second failure asked for stays with its test";
  EXPECT_EQ(ts::stageSeconds.load(), ts::kDemoStageSeconds);
  EXPECT_EQ(ts::bonusKeysLeft(), 1);
  EXPECT_TRUE(ts::advBoxesTaken.empty());
}

}  // namespace
