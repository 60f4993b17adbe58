// The rankings board and the ladder pages in the whole client, headless,
// against the loopback test server: the board opened from the global bar
// downloads the published document over HTTPS, both tabs draw it, a row
// opens a player's page with the board's made-up record and then the
// server's, and closing that page returns to the board.
#include <gtest/gtest.h>

#include "app/app.h"
#include "common/common.h"
#include "community/community.h"
#include "demo/boards/boards.h"
#include "demo/player/player.h"
#include "demo/social/social.h"
#include "modals/modals.h"
#include "net/tls.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "screens/lobby/lobby.h"
#include "support/client_frame.h"
#include "support/server_link.h"
#include "web/web.h"

namespace {

class RankBoardFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    auto exists = [this](const std::string& u) { return proto && proto->hasAccount(u); };
    auto relationOf = ts::addDemoSocial(opts, userOf, false, exists, [this](std::function<void(ts::Peer&)> step) {
      if (proto) proto->server().post(std::move(step));
    });
    auto book = std::make_shared<ts::DemoProfiles>();
    auto profileOf = [book](const std::string& u) {
      json profile{{"username", u}, {"level", 21}, {"lad", {{"hide", false}}}};
      book->overlay(u, profile);
      return profile;
    };
    ts::addDemoLadder(opts, userOf, profileOf, book);
    ts::addDemoPlayers(opts, {userOf, exists, profileOf, relationOf, nullptr});
    serve();
    proto->addAccount("demo", "secret1", R"({"username":"demo","level":21})");
    proto->addAccount("demo2", "secret2", R"({"username":"demo2","level":9})");
    saveSession("demo");
    web = std::make_unique<ts::WebServer>();
    ts::publishRankings(*web, [](const std::string&) {});
    const std::string ca = (dataDir() / "web-ca.pem").string();
    zt::writeText(ca, web->caPem());
    tls::setExtraCaFile(ca);
    bxhHost = "127.0.0.1";
    bxhPort = web->port();
  }
  void TearDown() override {
    std::weak_ptr<BxJob> job = bxJob;
    bxJob.reset();
    web.reset();
    EXPECT_TRUE(zt::waitReleased(job));
    tls::setExtraCaFile("");
    ClientFrameTest::TearDown();
  }
  std::unique_ptr<ts::WebServer> web;
};

int rowIndex(const std::string& name) {
  const std::vector<RankRow> rows = rankRows(0);
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].name == name) return static_cast<int>(i);
  return -1;
}

TEST_F(RankBoardFrame, BoardRowsPlayerPageAndBack) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
  clickSlow(510, 300);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));

  // The global bar's rankings tab opens the board and starts the download.
  clickSlow(378, 583);
  ASSERT_EQ(panel, Panel::Rankings);
  ASSERT_TRUE(zt::framesUntil([] { return rankBoard.data.is_object() && !rankBoard.loading; }, 15000));
  platform::setTestTicks(nowTicks() + 1000);  // past the opening slide
  ASSERT_TRUE(framePass());
  EXPECT_FALSE(rankBoard.failed);
  EXPECT_EQ(rankBoard.data["sc"]["rows"].size(), 200u);
  EXPECT_EQ(rankBoard.data["lv"]["rows"].size(), 200u);
  EXPECT_EQ(rankBoard.data["sc"]["rows"][3]["n"], "Bão[31mĐỏ");  // the escape bytes are gone
  EXPECT_EQ(canvasPixel(100, 222), 0x78B4F0u);  // the panel's rim
  shot("rankings_season");
  clickSlow(305, 22 + 56);
  EXPECT_EQ(rankBoard.tab, 1);
  ASSERT_TRUE(framePass());
  shot("rankings_level");
  clickSlow(183, 22 + 56);
  EXPECT_EQ(rankBoard.tab, 0);

  // demo2's row, scrolled into view: the made-up record, then the server's.
  const int at = rowIndex("demo2");
  ASSERT_GE(at, 0);
  rankBoard.scroll[0] = rankBoard.target[0] = static_cast<float>(at * 44 - 88);
  ASSERT_TRUE(framePass());
  clickSlow(300, 22 + 102 + 88 + 20);
  ASSERT_EQ(panel, Panel::Profile);
  EXPECT_EQ(userView.name, "demo2");
  EXPECT_TRUE(rankBoard.profileFromBoard);
  EXPECT_EQ(rankBoard.fakeName, "demo2");
  ASSERT_TRUE(userView.user.is_object());
  EXPECT_EQ(userView.user["bxhFake"], true);
  ASSERT_TRUE(zt::framesUntil([] { return userView.user.is_object() && userView.user["bxhFake"] == false; }, 8000));
  EXPECT_EQ(userView.user["level"], 21);
  ASSERT_TRUE(framePass());
  shot("rankings_player");

  // Closing the player page brings the board back at once.
  pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(zt::framesUntil([] { return panel == Panel::Rankings; }, 4000));
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(100, 222), 0x78B4F0u);
  shot("rankings_back");
}

TEST_F(RankBoardFrame, SilentHostLoadsThenFallsBackToTheLadderList) {
  // A host that answers nothing after the headers: the download hangs.
  web->route("/client/bxh/data/bxh.json", [](const ts::WebRequest&) {
    ts::WebReply r = ts::WebReply::make(200, std::string(2048, ' '));
    r.stallAfter = r.bytes.size() - 2000;
    return r;
  });
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && !channels.empty(); }, 8000));
  clickSlow(510, 300);
  ASSERT_TRUE(zt::framesUntil([] { return scene == Scene::Lobby; }, 8000));
  clickSlow(378, 583);
  ASSERT_EQ(panel, Panel::Rankings);
  platform::setTestTicks(nowTicks() + 1000);
  ASSERT_TRUE(framePass());
  EXPECT_TRUE(rankBoard.loading);
  shot("rankings_loading");
  platform::setTestTicks(nowTicks() + 15000);
  ASSERT_TRUE(framePass());
  EXPECT_TRUE(rankBoard.failed);
  ASSERT_TRUE(zt::framesUntil([] { return jsonnum::at(ladder.top, "top").is_array(); }, 8000));
  ASSERT_TRUE(framePass());
  EXPECT_EQ(rankRows(0).size(), 12u);
  shot("rankings_failed_season");
  clickSlow(305, 22 + 56);
  ASSERT_TRUE(framePass());
  EXPECT_TRUE(rankRows(1).empty());
  shot("rankings_failed_level");
}

TEST_F(RankBoardFrame, LadderAndSeasonPages) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel; }, 8000));
  openMyInfo(0);
  myInfo.tab = 0;
  myInfoPage = "lad";
  ASSERT_TRUE(zt::framesUntil([] { return jsonnum::at(ladder.info, "lad").is_object(); }, 8000));
  ASSERT_TRUE(framePass());
  EXPECT_EQ(ladder.info["hist"].size(), 5u);
  shot("ladder_results");
  ladder.showTop = true;
  ASSERT_TRUE(zt::framesUntil([] { return jsonnum::at(ladder.top, "top").is_array(); }, 8000));
  ASSERT_TRUE(framePass());
  EXPECT_EQ(ladder.top["me"], 12);
  shot("ladder_top");
  myInfoPage = "lsn";
  ASSERT_TRUE(framePass());
  shot("ladder_seasons");
  // The grade switch: the server keeps it and answers with the whole record.
  myInfoPage = "lad";
  ASSERT_TRUE(framePass());
  clickSlow(650, 250);
  ASSERT_TRUE(zt::framesUntil([] { return ladder.info["lad"]["hide"] == true; }, 8000));
  EXPECT_EQ(PROF["lad"]["hide"], true);
  EXPECT_TRUE(ladder.info["hist"].is_array());
}

}  // namespace
