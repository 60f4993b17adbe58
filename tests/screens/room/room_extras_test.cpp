// The waiting room's extras: the match art is queued only after half a
// second of uninterrupted stay and again only after the texture cache has
// evicted something; a game master sees the room-watch banner.
#include <gtest/gtest.h>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "screens/room/room.h"
#include "support/overlay_fixture.h"
#include "platform/platform.h"
#include "app/app.h"
#include "common/common.h"

namespace {

class RoomExtrasTest : public zt::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    scene = Scene::Room;
    gfx.trimEvictions = 0;
  }
  // A marker in the preload queue: it goes when the queue is refilled. The
  // preloader is held back meanwhile, so only a refill can take it.
  void mark() {
    preloadQueue.assign(1, PreloadItem{0, "marker", false});
    preloadDelay = 1000000;
  }
  bool marked() const { return !preloadQueue.empty() && preloadQueue.front().name == "marker"; }
  // Room frames every `step` ms for `ms` ms.
  void stay(uint32_t ms, uint32_t step = 16) {
    for (uint32_t t = 0; t < ms; t += step) {
      platform::advanceTestTicks(step);
      roomExtras();
    }
  }
};

TEST_F(RoomExtrasTest, ArtIsQueuedAfterHalfASecondAndOnlyAgainAfterAnEviction) {
  mark();
  roomExtras();  // the first frame starts the stay
  stay(480);
  EXPECT_TRUE(marked()) << "nothing is queued in the first 500 ms";
  EXPECT_EQ(stageArtEv, -1);
  stay(32);
  EXPECT_FALSE(marked());
  EXPECT_EQ(stageArtEv, 0);
  mark();
  stay(3000);
  EXPECT_TRUE(marked()) << "no eviction, no second queuing";
  gfx.trimEvictions = 3;
  stay(16);
  EXPECT_FALSE(marked());
  EXPECT_EQ(stageArtEv, 3);
}

TEST_F(RoomExtrasTest, AFrameGapOf301MsRestartsTheWait) {
  roomExtras();
  stay(600);
  ASSERT_EQ(stageArtEv, 0);
  gfx.trimEvictions = 1;
  mark();
  platform::advanceTestTicks(301);  // a stall, or a visit to another scene
  roomExtras();
  stay(480);
  EXPECT_TRUE(marked());
  EXPECT_EQ(roomSince + 480, nowTicks());
  stay(32);
  EXPECT_FALSE(marked());
  // A 300 ms frame is still one stay.
  platform::advanceTestTicks(300);
  roomExtras();
  EXPECT_EQ(roomSeenAt, nowTicks());
  EXPECT_NE(roomSince, nowTicks());
}

TEST_F(RoomExtrasTest, TheBannerShowsOnlyForAGameMasterProfile) {
  const std::string banner = "GM · ĐANG XEM PHÒNG (ẩn — người chơi không thấy bạn) · QUAY LẠI để thôi xem";
  const Color gold{255, 225, 138, 255};
  for (const json& prof : {json(nullptr), json{{"gm", false}}, json{{"gm", 0}}, json{{"gm", "true"}}, json::object()}) {
    PROF = prof;
    roomExtras();
    EXPECT_FALSE(zt::textCached(banner, 13, gold, true)) << prof.dump();
  }
  // A flag the binary link sends as a number means the same as true.
  for (const json& gm : {json(1), json(true)}) {
    PROF = {{"gm", gm}};
    roomExtras();
    EXPECT_TRUE(zt::textCached(banner, 13, gold, true)) << gm;
  }
}

}  // namespace
