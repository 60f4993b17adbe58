// The titles page in the demo art inside the whole personal-info screen, fed
// by the loopback test server through the real link: the server's titles
// and missions, a title put on that comes back in the next profile, and a
// claimed mission whose title joins the owned ones. With ZX_SHOT_TITLES set
// to a folder the two views are saved there as PNGs.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "community/community.h"
#include "records/records.h"
#include "match/figure_fixture.h"
#include "modals/modals.h"
#include "net/net.h"
#include "profile/profile.h"
#include "profile/title_page.h"
#include "profile_server.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

constexpr int kPageLeft = 421, kPageTop = 156;

class TitlesPicture : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    ASSERT_TRUE(zt::openDemoPack(dataDir(), renderer));
    ASSERT_TRUE(server.start(settingsDir()));
    myInfo = MyInfo();
    consNames = nullptr;
    quests = QuestsState();
    TT = TitlePageState();
    titleQuestsAskedAt = 0;
    toastText.clear();
  }
  void TearDown() override {
    server.stop();
    quests = QuestsState();
    TT = TitlePageState();
    myInfoPage = "bio";
    FigureTest::TearDown();
  }
  static void frame(int x = 0, int y = 0, bool click = false) {
    in = InputSnapshot();
    in.x = x, in.y = y, in.click = click;
    modals();
  }
  void shot(const char* name) {
    if (const char* dir = std::getenv("ZX_SHOT_TITLES")) IMG_SavePNG(surface, (std::string(dir) + "/" + name).c_str());
  }
  static bool owns(const std::string& title) {
    const json& t = PROF["titles"];
    return t.is_array() && std::find(t.begin(), t.end(), title) != t.end();
  }
  zt::ProfileServer server;
};

TEST_F(TitlesPicture, ATitleWornAndAMissionClaimedComeBackFromTheServer) {
  at(100000);
  openMyInfo(0);
  myInfoPage = "title";
  frame();  // asks for the consumable names and the quests
  ASSERT_TRUE(zt::settleCalls());
  ASSERT_TRUE(quests.data.is_object());
  ASSERT_EQ(quests.data["ach"].size(), 6u);
  clear();
  gfx.textCache.clear();
  frame();
  shot("titles.png");
  EXPECT_TRUE(zt::textCached("Tân Binh Gan Dạ", 11, kWhite, false));
  EXPECT_TRUE(zt::textCached("Vua Diều Gió", 11, {190, 205, 225, 255}, false));
  EXPECT_TRUE(zt::textCached("lanvi", 11, kWhite, true));

  // The fourth owned title, then Save.
  frame(kPageLeft + 40, kPageTop + 38 + 22 * 3 + 8, true);
  ASSERT_EQ(TT.selected, "Mắt Đại Bàng");
  frame(kPageLeft + 245 + 5, kPageTop + 181 + 5, true);
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(toastText, "Đã gắn danh hiệu «Mắt Đại Bàng»");
  EXPECT_EQ(PROF["title"], "Mắt Đại Bàng");

  // The missions view: the second mission is finished and not claimed.
  frame(kPageLeft + 224 + 5, kPageTop - 27 + 5, true);
  ASSERT_TRUE(TT.missionView);
  clear();
  frame();
  shot("missions.png");
  EXPECT_TRUE(zt::textCached("Kẻ Săn Mây", 11, {255, 252, 0, 255}, false));
  frame(kPageLeft + 100, kPageTop + 79 + 60, true);
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(toastText, "Nhận danh hiệu «Kẻ Săn Mây» — đổi ở Cá nhân");
  EXPECT_EQ(quests.data["ach"][1]["claimed"], true);

  // Reopened: the profile and the quests as the server keeps them.
  PROF = json::object();
  quests = QuestsState();
  apiRequest("GET", "/api/profile", nullptr, {});
  questsLoad();
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(PROF["title"], "Mắt Đại Bàng");
  EXPECT_TRUE(owns("Kẻ Săn Mây"));
  EXPECT_EQ(quests.data["ach"][1]["claimed"], true);
}

TEST_F(TitlesPicture, TheServerRefusesTitlesNotOwnedAndMissionsNotClaimable) {
  std::vector<json> replies;
  auto keep = [&replies](const json& r) { replies.push_back(r); };
  apiRequest("POST", "/api/title", json{{"title", "Vua Diều Gió"}}, keep);
  apiRequest("POST", "/api/quests/claim", json{{"id", "ach_win50"}}, keep);
  apiRequest("POST", "/api/quests/claim", json{{"id", "ach_fly"}}, keep);
  ASSERT_TRUE(zt::settleCalls());
  apiRequest("POST", "/api/quests/claim", json{{"id", "ach_fly"}}, keep);
  ASSERT_TRUE(zt::settleCalls());
  ASSERT_EQ(replies.size(), 4u);
  EXPECT_EQ(replies[0]["error"], "NOT_OWNED");
  EXPECT_EQ(replies[1]["error"], "QUEST_NOT_DONE");
  EXPECT_EQ(replies[2]["ok"], true);
  EXPECT_EQ(replies[3]["error"], "QUEST_CLAIMED");

  // The granted title may be worn; none at all is always allowed.
  replies.clear();
  apiRequest("POST", "/api/title", json{{"title", "Kẻ Săn Mây"}}, keep);
  ASSERT_TRUE(zt::settleCalls());
  apiRequest("POST", "/api/title", json{{"title", ""}}, keep);
  ASSERT_TRUE(zt::settleCalls());
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0]["ok"], true);
  EXPECT_EQ(replies[1]["ok"], true);
  apiRequest("GET", "/api/profile", nullptr, {});
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(PROF["title"], "");
}

}  // namespace
