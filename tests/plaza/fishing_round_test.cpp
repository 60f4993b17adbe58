// One round of fishing against the scripted plaza peer: the player joins,
// picks gear in the tool box and casts, the fish bites and is landed, then
// the basket is opened from the board and emptied one fish, then all.
#include <gtest/gtest.h>

#include "fish_fixture.h"
#include "match/match.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "input/input.h"
#include "common/common.h"
#include "support/plaza_peer.h"

namespace {

class FishingRound : public zt::FishDialogTest {
 protected:
  void SetUp() override {
    FishDialogTest::SetUp();
    netSentLog.clear();
    fishing.catalog = json();
  }
  zt::PlazaPeer peer;
};

TEST_F(FishingRound, CastCatchAndReleaseThroughThePeer) {
  holdGear({{"item:25", 1}, {"item:15", 1}, {"item:17", 6}, {"item:21", 2}});
  peer.join();
  ASSERT_TRUE(SQS.joined);
  ASSERT_EQ(W.players.size(), 2u);
  EXPECT_EQ(fishing.others["p-hoa"].st, "wait");

  // SPACE at the water opens the tool box; the second rod and bait are picked.
  fishing.boxOpen = true;
  mouse(305 + 71, 240, true);
  mouse(305 + 71, 358, true);
  enter();
  const std::vector<json> sent = peer.answer();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (json{{"t", "fish_cast"}, {"rod", "item:15"}, {"bait", "item:21"}}));
  EXPECT_FALSE(fishing.boxOpen);
  EXPECT_TRUE(fishing.active);
  EXPECT_EQ(fishing.phase, "wait");
  EXPECT_EQ(fishing.rod, 2);
  EXPECT_EQ(fishing.cellX, 6);

  peer.bite();
  EXPECT_EQ(fishing.phase, "bite");
  peer.land("map", 215);
  EXPECT_FALSE(fishing.active);
  frame();
  EXPECT_TRUE(drewWrapped("Câu được Cá mập dài 2 m 15 cm!", 12, kWhite));
  enter();
  EXPECT_TRUE(fishing.result.is_null());

  // The board's ranking, then the basket over it.
  net.send({{"t", "fish_rank"}});
  peer.answer();
  ASSERT_TRUE(fishing.rank.is_object());
  mouse(300, 460, true);
  peer.answer();
  ASSERT_TRUE(fishing.box.is_object());
  ASSERT_EQ(fishing.box["box"].size(), 4u);
  frame();
  EXPECT_TRUE(drew("4/100 con · điểm tháng này: 22"));

  // The oldest fish sits on the last row.
  mouse(500, 130 + 26 * 3, true);
  std::vector<json> release = peer.answer();
  ASSERT_EQ(release.size(), 1u);
  EXPECT_EQ(release[0], (json{{"t", "fish_release"}, {"i", 0}}));
  EXPECT_EQ(toastText, "Đã thả 1 con cá, nhận 6 vàng.");
  EXPECT_EQ(fishing.box["box"].size(), 3u);
  mouse(300, 460, true);
  release = peer.answer();
  ASSERT_EQ(release.size(), 1u);
  EXPECT_EQ(release[0], (json{{"t", "fish_release"}, {"i", nullptr}}));
  EXPECT_EQ(fishing.box["box"], json::array());
  EXPECT_EQ(toastText, "Đã thả 3 con cá, nhận 308 vàng.");
  EXPECT_EQ(PROF["coins"], 125000 + 6 + 308);
  frame();
  EXPECT_TRUE(drew("Giỏ trống. Ra ao bấm SPACE để câu nhé!"));
  escape();
  EXPECT_TRUE(fishing.box.is_null());
  EXPECT_TRUE(fishing.rank.is_object());  // the board was under the basket
  escape();
  EXPECT_TRUE(fishing.rank.is_null());
}

}  // namespace
