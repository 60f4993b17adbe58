// Another player's profile in the whole client, headless, against the
// loopback test server: the loading frame, the info page with each record,
// and both layouts of the couple page, drawn with the demo art.
#include <gtest/gtest.h>

#include "app/app.h"
#include "common/common.h"
#include "community/community.h"
#include "demo/social/social.h"
#include "link/link.h"
#include "modals/modals.h"
#include "records/records.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

// The demo art's gold rim of the profile stage, and a ring of grade 7.
constexpr uint32_t kStageRim = 0xFFD66B;

class UserProfileFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    auto exists = [this](const std::string& u) { return proto && proto->hasAccount(u); };
    auto relationOf = ts::addDemoSocial(opts, userOf, false, exists, [this](std::function<void(ts::Peer&)> step) {
      if (proto) proto->server().post(std::move(step));
    });
    ts::addDemoPlayers(opts, {userOf, exists,
                              [](const std::string& u) {
                                return json{{"username", u}, {"level", 14}, {"bio", "Thích bản đồ tuyết."},
                                            {"stats", {{"wins", 30}, {"played", 52}}},
                                            {"lad", {{"g", 4}, {"w", 20}, {"l", 11}, {"rank", 15}}}};
                              },
                              relationOf, nullptr});
    serve();
    proto->addAccount("an", "secret1", R"({"username":"an","level":7,"blockrep":true})");
    proto->addAccount("bo", "secret2", R"({"username":"bo","level":4})");
    saveSession("an");
  }
  void open(const std::string& name) {
    showPlayer(name);
    ASSERT_TRUE(zt::framesUntil([] { return userView.user.is_object(); }, 8000));
    ASSERT_TRUE(framePass());
  }
};

TEST_F(UserProfileFrame, LoadingInfoRecordsAndBothCoupleLayouts) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
  clickSlow(510, 300);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));

  // The loading frame: the stage is up before the record arrives.
  showPlayer("bo");
  userView.user = nullptr;
  ASSERT_TRUE(framePass());
  EXPECT_EQ(panel, Panel::Profile);
  EXPECT_EQ(canvasPixel(190, 16), kStageRim);
  shot("profile_loading");

  open("bo");
  EXPECT_EQ(userView.user["level"], 14);
  for (int32_t r : {0, 1, 2}) {
    recordTab = r;
    ASSERT_TRUE(framePass());
    shot(r == 0 ? "profile_info_ladder" : r == 1 ? "profile_info_streaks" : "profile_info_arena");
  }
  recordTab = 0;

  // A single player's couple page, then a couple's with the partner fetched.
  userView.tab = 1;
  ASSERT_TRUE(framePass());
  shot("profile_couple_single");
  open("Lan");
  userView.tab = 1;
  ASSERT_TRUE(zt::framesUntil([] { return partnerView.name == "Minh" && partnerView.user.is_object(); }, 8000));
  ASSERT_TRUE(framePass());
  EXPECT_NE(canvasPixel(446, 154), canvasPixel(446, 300)) << "the ring over the page";
  shot("profile_couple_pair");

  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(panel, Panel::None);
}

}  // namespace
