// The quest panel in the whole client, headless, against the loopback test
// server: opened from the global bar, the day's attendance taken on its
// board, a finished quest's reward claimed from its card, and the fruit
// board and a plain quest shown, each drawn in the demo art.
#include <gtest/gtest.h>

#include "app/app.h"
#include "common/common.h"
#include "community/community.h"
#include "community/quests/quests.h"
#include "demo/player/player.h"
#include "link/link.h"
#include "net/net.h"
#include "records/records.h"
#include "support/calls.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

class QuestFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    auto book = std::make_shared<ts::DemoProfiles>();
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    auto exists = [this](const std::string& user) { return proto && proto->hasAccount(user); };
    auto bag = std::make_shared<ts::DemoBag>();
    auto profileOf = ts::addDemoWardrobe(
        opts, userOf, exists, [book](const std::string& user, json& p) { book->overlay(user, p); },
        ts::withDemoBag({}, bag));
    ts::addDemoBag(opts, userOf, profileOf, bag);
    ts::addDemoTitles(opts, userOf, profileOf, book, std::make_shared<ts::DemoTitles>());
    serve();
    proto->addAccount("mylan", "secret1", ts::wardrobeProfile("mylan", "C00"));
    saveSession("mylan");
  }
  void TearDown() override {
    quests = QuestsState();
    ClientFrameTest::TearDown();
  }
  static const json& daily(size_t i) { return quests.data["daily"][i]; }
  // Starts the client, logs in and opens the quest panel from the bottom
  // bar, waiting for its board of eleven daily entries.
  void openBoard() {
    ASSERT_EQ(startUp(), -1);
    startFrameLoop();
    ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel && PROF.is_object(); }, 8000));
    mouseTo(551 + 30, 572 + 12, true);
    ASSERT_EQ(panel, Panel::Quests);
    ASSERT_TRUE(zt::framesUntil([] { return jsonnum::at(quests.data, "daily").size() == 11; }, 8000));
  }
  void selectRow(int i) {
    mouseTo(531 + 60, 108 + 34 * i + 21 + 15, true);
    ASSERT_EQ(quests.selected, i);
    ASSERT_TRUE(framePass());
  }
};

TEST_F(QuestFrame, AttendanceAndARewardClaimedFromThePanel) {
  ASSERT_NO_FATAL_FAILURE(openBoard());
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(110, 45), 0x1E50AAu) << "the panel's board";
  EXPECT_EQ(canvasPixel(163 + 9 + 62 * 4 + 30, 143 + 41 + 57 * 2 + 50), 0x67027Cu) << "a reward cell";
  const int32_t claimable = dailyClaimable;
  ASSERT_GT(claimable, 0);
  shot("quests_attendance");

  // The day's cell is taken with the board's own button.
  ASSERT_EQ(jsonnum::str(daily(0), "id", ""), "d_login");
  mouseTo(163 + 176 + 60, 143 + 276 + 12, true);
  ASSERT_TRUE(zt::framesUntil([] { return daily(0)["stamp"]["today"] == true; }, 8000));
  EXPECT_EQ(toastText, "Điểm danh ô 3: Vé Số Mây x3 — xem ở Túi đồ");
  EXPECT_EQ(dailyClaimable, claimable - 1);
  ASSERT_TRUE(framePass());
  shot("quests_attended");

  // A finished quest's card: its reward comes with the gold and a bag reload.
  selectRow(1);
  shot("quests_mission");
  const int64_t gold = PROF.value("gold", int64_t{0});
  const size_t bagLoads = zt::requestsTo("/api/inventory").size();
  mouseTo(163 + 12 + 43, 143 + 207 + 13, true);
  ASSERT_TRUE(zt::framesUntil([] { return daily(1)["claimed"] == true; }, 8000));
  EXPECT_EQ(toastText, "Nhận thưởng: 300 vàng — xem ở Túi đồ");
  EXPECT_GT(zt::requestsTo("/api/inventory").size(), bagLoads);
  ASSERT_TRUE(zt::framesUntil([&] { return PROF.value("gold", int64_t{0}) == gold + 300; }, 8000));

  selectRow(7);
  shot("quests_fruits");
  selectRow(10);
  shot("quests_plain");
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(panel, Panel::None);
}

// A board whose minutes and step are at the ends of the 64-bit range: the
// minutes left and the Sunday bonus cell are worked out without overflow.
TEST_F(QuestFrame, AttendanceAtTheEndsOfTheRange) {
  ASSERT_NO_FATAL_FAILURE(openBoard());
  json& stamp = quests.data["daily"][0]["stamp"];
  stamp["mins"] = -9223372036854775807.0 - 2.0;
  stamp["step"] = json(uint64_t{1} << 63);
  stamp["bonus"] = true;
  ASSERT_TRUE(framePass());
  EXPECT_EQ(canvasPixel(110, 45), 0x1E50AAu) << "the panel's board";
}

}  // namespace
