// Bonus keys over the real lobby link: the test server's key count reaches
// the map picker's count, and the offer's answer reaches the server.
#include <gtest/gtest.h>

#include "app/app.h"
#include "frames/frames.h"
#include "match/link_support.h"

namespace {

class BonusKeysLink : public zt::LinkedMatchTest {};

TEST_F(BonusKeysLink, KeyCountInAndEntryOut) {
  auto job = zt::logInCall("an", "secret1");
  ASSERT_TRUE(job->done.load());
  ASSERT_EQ(job->status, 200) << job->result.dump();

  proto->toLobby(0x21F0, ts::write_bonus_key({3, std::nullopt}));
  ASSERT_TRUE(zt::pumpUntil([] { return towerInfo.is_object() && towerInfo.value("bonusKeys", 0) == 3; }));
  proto->toLobby(0x21F1, ts::write_bonus_offer({2, "b1"}));
  ASSERT_TRUE(zt::pumpUntil([] { return bonusOffer.is_object(); }));
  EXPECT_EQ(bonusOffer["vmap"], "b1");

  ASSERT_TRUE(net.send({{"t", "bonus_enter"}, {"vmap", bonusOffer["vmap"]}}));
  ASSERT_TRUE(proto->waitFor([&] { return !proto->framesOf(0x21F2).empty(); }));
  ts::Frame f = proto->framesOf(0x21F2)[0];
  std::string vmap;
  ASSERT_TRUE(ts::read_bonus_enter(f.payload, vmap));
  EXPECT_EQ(vmap, "b1");
  EXPECT_EQ(f.flag, 0);
}

}  // namespace
