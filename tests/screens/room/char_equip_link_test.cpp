// The character chooser against the loopback test server over TLS: the
// catalogue arrives, a click on an owned character equips it on the server,
// and the profile the server sends back makes it the current one.
#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "input/input.h"
#include "link/link.h"
#include "match/match.h"
#include "net/net.h"
#include "panels_fixture.h"
#include "records/records.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "shop/shop.h"
#include "support/server_link.h"
#include "ui/ui.h"

namespace {

class EquipLink : public zt::PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    ts::ProtocolOptions opts;
    ts::addDemoWardrobe(opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); });
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("an", "secret1", ts::wardrobeProfile("an", "C00"));
    zt::linkTo(*proto);
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    PanelsTest::TearDown();
  }
  // Applies events and finishes the answered calls as the frame loop does,
  // until pred holds.
  bool settle(const std::function<bool()>& pred) {
    return zt::pumpUntil([&] {
      finishCalls();
      return pred();
    });
  }
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(EquipLink, ACharacterChangeReachesTheServerAndComesBackInTheProfile) {
  ASSERT_TRUE(zt::logInAs("an", "secret1"));
  charGrid();
  ASSERT_TRUE(settle([] { return charCatalog.is_object() && !charCatalog.empty(); }));
  EXPECT_EQ(charKeyName("char:C05"), "Mít");
  // "?", C00, C01, C02, C03, C04, C05: the seventh cell.
  nextFrame();
  mouse(487 + 72 * 2 + 5, 113 + 47 + 5, true);
  charGrid();
  ASSERT_TRUE(equipBusy);
  ASSERT_TRUE(settle([] { return !equipBusy && pendingCalls.empty(); }));
  EXPECT_EQ(myCharId(), "C05");
  EXPECT_EQ(sent("look").size(), 1u);
  EXPECT_EQ(toastText, "Đã đổi sang Mít");
  // A character the account does not own is refused with the server's code.
  doEquip("character", "char:C99", [] { FAIL() << "not owned"; });
  ASSERT_TRUE(settle([] { return pendingCalls.empty(); }));
  EXPECT_EQ(toastText, errText("NOT_OWNED"));
  EXPECT_EQ(myCharId(), "C05");
}

}  // namespace
